#include "scenes/ads/AdScreens.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UIPopup.h"
#include "scenes/game/HudFind.h"

namespace scenes {

void BuildAdScreens(engine::Scene& scene) {
    engine::Object* canvas = nullptr;
    for (engine::Object* root : scene.roots())
        if (root->name() == "Canvas") canvas = root;
    if (!canvas) return;
    ads::BuildAdOffers(scene, *canvas);
    ads::BuildBoostMenu(scene, *canvas);
    ads::BuildShopPopup(scene, *canvas);
    // The reward popup announces what these screens pay, so it stands over them.
    if (auto* popups = hud::FindInScene<game::PopupManager>(scene); popups && popups->popupUpgrade)
        popups->popupUpgrade->object().SetAsLastSibling();
}

}  // namespace scenes
