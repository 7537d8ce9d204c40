#include "scenes/popups/UpgradeScreens.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "scenes/popups/UpgradeParts.h"

namespace scenes {

void BuildUpgradeScreens(engine::Scene& scene) {
    engine::Object* canvas = nullptr;
    for (engine::Object* root : scene.roots())
        if (root->name() == "Canvas") canvas = root;
    if (!canvas) return;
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
}

}  // namespace scenes
