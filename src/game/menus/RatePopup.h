#pragma once

#include "game/menus/UIPopup.h"

namespace game {

/// Asks a player who enjoys the game to rate it, and opens the game's page in the store when
/// they agree. Having opened it ends the rating prompts for good.
class RatePopup final : public UIPopup {
public:
    void Rate();
};

}  // namespace game
