#pragma once

#include "game/menus/UIPopup.h"

namespace game {

class UIShopAds;

/// The shop. It holds the free-gem ladder, which shows once the player has played far enough.
class ShopPopup final : public UIPopup {
public:
    UIShopAds* shopAds = nullptr;

protected:
    void OnEnable() override;
};

}  // namespace game
