#include "scenes/Scenes.h"

#include "engine/scene/World.h"
#include "scenes/game/GameScene.h"
#include "scenes/loading/LoadingScreenScene.h"

namespace scenes {

void RegisterAll() {
    engine::World& world = engine::World::Get();
    world.RegisterScene("LoadingScreen", BuildLoadingScreen);
    RegisterGameScene();
}

}  // namespace scenes
