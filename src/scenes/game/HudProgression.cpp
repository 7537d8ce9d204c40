#include "scenes/game/HudProgression.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/menus/UIProlonger.h"
#include "game/progression/GameProgressionManager.h"
#include "scenes/game/HudFind.h"

namespace scenes {

void AddProgression(engine::Scene& scene, engine::Object& managers) {
    auto& progression = managers.AddComponent<game::GameProgressionManager>();
    progression.buttonMap = scene.Find("Canvas/LeftIdle/ButtonMap");
    progression.buttonQuest = scene.Find("Canvas/LeftIdle/ButtonQuests");
    progression.boostButton = scene.Find("Canvas/LeftIdle/ButtonBoost");
    progression.buttonTowerLevel = scene.Find("Canvas/LeftMenu/ButtonTowerLevel");
    progression.autoMergeObject = scene.Find("Canvas/LeftMenu/ButtonAutoMerge");
    progression.prolonger = hud::FindInScene<game::UIProlonger>(scene);
}

}  // namespace scenes
