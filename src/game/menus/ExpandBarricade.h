#pragma once

#include "game/menus/UIPopup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// Sells a barricade for the field, for a fixed price in gems. It stands as decoration.
class ExpandBarricade final : public UIPopup {
public:
    // Scene references.
    engine::Text* cost = nullptr;
    engine::Button* buttonBuy = nullptr;

    int barricadeExt = 0;      // the barricade on offer
    float hardcodeCost = 100;  // gems, whatever the configuration lists

    void Setup(int barricade);
    void Buy();
};

}  // namespace game
