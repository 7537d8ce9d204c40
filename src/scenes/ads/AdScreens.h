#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace scenes {

/// The ad manager on its own canvas over every scene, with the card that an ad plays on where
/// the ad network needs the game to draw one. Built once, in the first scene; it stays.
void BuildAdsManager(engine::Scene& scene);

/// What ads pay for in the battle: the offers on the field, the boost menu and the shop with its
/// free-gem ladder, registered with the popup manager. Call it once the interface's canvas and
/// its popup register exist.
void BuildAdScreens(engine::Scene& scene);

namespace ads {

void BuildAdOffers(engine::Scene& scene, engine::Object& canvas);
void BuildBoostMenu(engine::Scene& scene, engine::Object& canvas);
void BuildShopPopup(engine::Scene& scene, engine::Object& canvas);

}  // namespace ads
}  // namespace scenes
