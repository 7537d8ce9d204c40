/*
 * Hooks one sound-playing function to whichever of button and toggle its object carries.
 */
#include "game/services/ButtonSoundPlayer.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Toggle.h"
#include "game/services/SoundManager.h"

namespace game {

void ButtonSoundPlayer::Start() {
    // The choice of sound is copied here, so changing sideMenu after Start has no effect, while
    // the sound manager is looked up at each press.
    const auto play = [side = sideMenu] {
        SoundManager* sound = SoundManager::Instance.get();
        if (!sound) return;
        if (side)
            sound->PlaySideMenuOpenSound();
        else
            sound->PlaySimpleClick();
    };
    if (auto* button = object().GetComponent<engine::Button>()) button->onClick.push_back(play);
    if (auto* toggle = object().GetComponent<engine::Toggle>())
        toggle->onValueChanged.push_back([play](bool) { play(); });
}

}  // namespace game
