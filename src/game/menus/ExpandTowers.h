#pragma once

#include "game/menus/UIPopup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// Sells one more section of the wall, with room for towers, for gems; each section costs more
/// than the last, up to the last price of the list.
class ExpandTowers final : public UIPopup {
public:
    // Scene references.
    engine::Text* cost = nullptr;
    engine::Button* buttonBuy = nullptr;

    int wallExt = 0;  // the section on offer

    void Setup(int section);
    /// The gem price of the next section.
    static int GetCost();
    void Buy();
};

}  // namespace game
