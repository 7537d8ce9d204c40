/*
 * Finds the scene's "Canvas" root and has each upgrade screen built on it through a shared
 * Context. The row template and blessing motions are registered before any screen is built.
 */
#include "scenes/popups/UpgradeScreens.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UIPopup.h"
#include "scenes/game/HudFind.h"
#include "scenes/popups/UpgradeParts.h"

namespace scenes {

void BuildUpgradeScreens(engine::Scene& scene) {
    engine::Object* canvas = nullptr;
    // If several roots bear this name, the last one wins; if none does, nothing is registered or
    // built.
    for (engine::Object* root : scene.roots())
        if (root->name() == "Canvas") canvas = root;
    if (!canvas) return;
    // Context holds references, so it serves during this call and should not be kept.
    const upgrades::Context context{scene, *canvas};
    upgrades::RegisterRowTemplate();
    upgrades::RegisterBlessingMotions();
    upgrades::BuildPowerupBattle(context);
    upgrades::BuildUpgradeMenu(context);
    upgrades::BuildWallPopup(context);
    upgrades::BuildTowerLevelPopups(context);
    upgrades::BuildPowerupPopups(context);
    upgrades::BuildExpandPopups(context);
    upgrades::BuildBlessingOffer(context);
    // The reward popup announces what these screens buy, so it stands over them.
    if (auto* popups = hud::FindInScene<game::PopupManager>(scene); popups && popups->popupUpgrade)
        popups->popupUpgrade->object().SetAsLastSibling();
}

}  // namespace scenes
