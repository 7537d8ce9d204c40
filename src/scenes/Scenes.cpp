/*
 * Gives the world the builders of the loading screen and the intro by name, then calls the
 * functions that register the game scene and the templates.
 */
#include "scenes/Scenes.h"

#include "engine/scene/World.h"
#include "scenes/game/GameScene.h"
#include "scenes/intro/IntroScene.h"
#include "scenes/loading/LoadingScreenScene.h"
#include "scenes/templates/CrafterTemplate.h"
#include "scenes/templates/DroneTemplate.h"
#include "scenes/templates/WallTemplate.h"
#include "scenes/templates/WorkerTemplate.h"
#include "scenes/templates/ZombieTemplate.h"

namespace scenes {

void RegisterAll() {
    engine::World& world = engine::World::Get();
    // The builder is handed over, not called, so nothing is built at this point.
    world.RegisterScene("LoadingScreen", BuildLoadingScreen);
    world.RegisterScene("Intro", BuildIntroScene);
    RegisterGameScene();
    RegisterCrafterTemplate();
    RegisterWallTemplate();
    RegisterWorkerTemplates();
    RegisterDroneTemplates();
    RegisterZombieTemplates();
}

}  // namespace scenes
