#include "scenes/game/HudProgression.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/progression/GameProgressionManager.h"
#include "game/wall/WallManager.h"
#include "scenes/game/HudFind.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

constexpr glm::vec2 kCountSize{104, 34};

// A red dot on a button's corner, off until there is something to see behind it.
engine::Object* Badge(engine::Object* button) {
    if (!button) return nullptr;
    engine::Object& dot = kit::AlertDot(*button, {1, 0});
    dot.SetActive(false);
    return &dot;
}

// A glow over a button's face, under its icon and caption, off until there is something to see
// behind it.
engine::Object* Glow(engine::Object* button) {
    if (!button) return nullptr;
    engine::Object& glow = kit::Fill(*button, "Glow", -12);
    kit::Picture(glow, "ui/glow").alpha = 0.8f;
    glow.SetSiblingIndex(0);
    glow.SetActive(false);
    return &glow;
}

// With merges left the button counts them in place of its caption; without, the caption stays
// and a press offers more.
void BindAutoMerge(game::GameProgressionManager& progression, engine::Object* button) {
    if (!button) return;
    engine::Object& count = kit::Box(*button, "Count", {0.5f, 1}, kCountSize, {0.5f, 1}, {0, -4});
    kit::Picture(count, "ui/capsule");
    progression.textAutoMergesCount =
        &kit::Label(kit::Fill(count, "Text", 4), "", 20, engine::TextAlign::Center,
                    engine::Color::Rgb(0xffd23f), 2);
    count.SetActive(false);
    progression.autoMergeObject = button;
    progression.autoMergeActive = &count;
    progression.autoMergeInactive = button->FindChild("Label");
}

}  // namespace

void BuildProgression(engine::Scene& scene, engine::Object& managers) {
    auto& progression = managers.AddComponent<game::GameProgressionManager>();
    progression.buttonQuest = scene.Find("Canvas/LeftIdle/ButtonQuests");
    progression.boostButton = scene.Find("Canvas/LeftIdle/ButtonBoost");
    progression.buttonMap = scene.Find("Canvas/LeftIdle/ButtonMap");
    progression.buttonDaily = scene.Find("Canvas/LeftIdle/ButtonDaily");
    progression.buttonTowerLevel = scene.Find("Canvas/LeftMenu/ButtonTowerLevel");
    progression.questNotification = Badge(progression.buttonQuest);
    progression.mapNotification = Badge(progression.buttonMap);
    progression.dailyNotification = Badge(progression.buttonDaily);
    progression.towerLevelNotification = Badge(progression.buttonTowerLevel);
    BindAutoMerge(progression, scene.Find("Canvas/LeftMenu/ButtonAutoMerge"));
    if (auto* wall = hud::FindInScene<game::WallManager>(scene)) {
        wall->wallUpgradeBadge = Badge(scene.Find("Canvas/LeftMenu/ButtonUpgradeWall"));
        wall->wallUpgradeGlow = Glow(progression.buttonTowerLevel);
    }
}

}  // namespace scenes
