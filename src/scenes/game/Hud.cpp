/*
 * Sets up the HUD's roots, namely its managers, the skull container and the canvas, and passes
 * canvas and managers to the layout builders in a shared Context. The camera and the GameManager
 * are looked up in the scene, so they have to exist beforehand. BindProgressionToHud runs later
 * and reaches the finished widgets by their paths under "Canvas", which ties it to the names the
 * layouts use.
 */
#include "scenes/game/Hud.h"

#include "engine/core/Assets.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "game/hud/EnemyUIManager.h"
#include "game/hud/IconManager.h"
#include "game/hud/UIMainHud.h"
#include "game/menus/PopupManager.h"
#include "game/progression/GameProgressionManager.h"
#include "game/world/CameraController.h"
#include "game/world/GameManager.h"
#include "scenes/game/HudFind.h"
#include "scenes/kit/Kit.h"
#include "scenes/templates/ZombieTemplate.h"

#include <algorithm>
#include <filesystem>

namespace scenes {
namespace {

// Every picture of the icon folder, by its file name.
void FillIcons(game::IconManager& icons) {
    // With the error code, a folder that cannot be opened gives an empty icon list instead of an
    // exception.
    std::error_code error;
    const std::filesystem::path folder = engine::Assets::Path("art/icons");
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".svg") continue;
        const std::string stem = entry.path().stem().string();
        icons.icons.push_back({stem, "icons/" + stem});
    }
    // Directory order is unspecified, so sorting by name makes the list the same on every machine.
    std::sort(icons.icons.begin(), icons.icons.end(),
              [](const auto& a, const auto& b) { return a.iconName < b.iconName; });
}

// The camera that the player drags and pinches.
void BuildCameraControl(engine::Scene& scene) {
    auto* camera = hud::FindInScene<engine::Camera>(scene);
    if (!camera) return;
    auto& pan = camera->object().AddComponent<game::PanAndZoom>();
    pan.cam = camera;
    // The link runs both ways: the control knows its camera, and the GameManager, when there is
    // one, knows the control.
    if (auto* game = hud::FindInScene<game::GameManager>(scene)) game->panAndZoom = &pan;
}

}  // namespace

void BuildHud(engine::Scene& scene) {
    kit::RegisterMotions();
    BuildCameraControl(scene);

    engine::Object& managers = scene.CreateObject("HudManagers");
    auto& ui = managers.AddComponent<game::EnemyUIManager>();
    managers.AddComponent<game::PopupManager>();
    FillIcons(managers.AddComponent<game::IconManager>());

    // The zombies' skulls lie on the field, below everything that stands.
    engine::Object& skulls = scene.CreateObject("EnemyDeathContainer");
    ui.enemyDeathContainer = &skulls;
    ui.enemySkull = {kSkullTemplate};

    engine::Object& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<game::UIMainHud>();
    canvas.AddComponent<game::UITopBar>();

    const hud::Context context{scene, canvas, managers};
    hud::BuildBattleLayout(context);
    hud::BuildIdleLayout(context);
    hud::BuildTopBar(context);
}

void BindProgressionToHud(engine::Scene& scene) {
    auto* progression = hud::FindInScene<game::GameProgressionManager>(scene);
    if (!progression) return;
    // A path that is not found stores null here, while without the boost button its four fields
    // are left untouched.
    progression->shopNotification = scene.Find("Canvas/TopBar/Gems/Alert");
    if (engine::Object* boost = scene.Find("Canvas/LeftIdle/ButtonBoost")) {
        progression->boostActive = boost->FindChild("Timer");
        progression->boostInactive = boost->FindChild("Label");
        progression->boostNotification = boost->FindChild("Alert");
        // The timer's text is one level deeper, so it takes a path from the button instead of
        // FindChild.
        if (engine::Object* text = boost->Find("Timer/Text"))
            progression->boostTimer = text->GetComponent<engine::Text>();
    }
}

}  // namespace scenes
