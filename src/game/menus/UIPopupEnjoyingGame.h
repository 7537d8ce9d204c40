#pragma once

#include "game/menus/UIPopup.h"

namespace game {

/// The question after a run of won waves: does the player enjoy the game? The answer is kept in
/// the save, so the question is asked once; a yes leads on to the rating popup, a no to the
/// feedback form.
class UIPopupEnjoyingGame final : public UIPopup {
public:
    void ButtonYes();
    /// The feedback form opens at once, without the popups' opening sound.
    void ButtonNo();
};

}  // namespace game
