#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace scenes::kit {

/// Shows a coloured button in the grey of what cannot be pressed while it is locked (a price the
/// player cannot pay, an ad that is not ready), and in its own colour again once it can be
/// pressed. A colour the game gives the button while it is locked is the one it comes back to.
class LockedLook final : public engine::Component {
public:
    std::string lockedSprite = "ui/button_grey";

protected:
    void Update() override;

private:
    std::string ownSprite;
};

}  // namespace scenes::kit
