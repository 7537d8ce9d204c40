#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Gives the button or toggle on its object its sound: the click, or with `sideMenu` the sound
/// of a side menu opening. A toggle sounds on every change, either way.
class ButtonSoundPlayer final : public engine::Component {
public:
    bool sideMenu = false;

protected:
    void Start() override;
};

}  // namespace game
