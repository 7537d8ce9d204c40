#pragma once

#include "game/menus/UIPopup.h"

namespace engine {
class Text;
}

namespace game {

/// The death-mode offer: after a run of won waves the player may double the health of every
/// later zombie. One answer per offer, however often its buttons are pressed while it closes.
class DeathModePopup final : public UIPopup {
public:
    engine::Text* textDescription = nullptr;
    engine::Text* textInfo = nullptr;

    void Setup();
    void Accept();
    void Reject();

private:
    bool answered = true;  // until an offer is set up there is nothing to answer
};

}  // namespace game
