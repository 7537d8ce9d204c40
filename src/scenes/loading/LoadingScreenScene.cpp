#include "scenes/loading/LoadingScreenScene.h"

#include "engine/drawing/Camera.h"
#include "engine/drawing/Renderers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace scenes {

void BuildLoadingScreen(engine::Scene& scene) {
    engine::Object& camera = scene.CreateObject("Main Camera");
    camera.AddComponent<engine::Camera>();

    engine::Object& logo = scene.CreateObject("Logo");
    logo.SetLocalPosition({0, 4, 0});
    logo.AddComponent<engine::SpriteRenderer>().SetSprite("logo/logo");
}

}  // namespace scenes
