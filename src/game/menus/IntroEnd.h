#pragma once

#include "engine/scene/Component.h"

namespace game {

class IntroController;

/// Sits on the object that the intro's motion shows as its last frame, and ends the intro.
class IntroEnd final : public engine::Component {
public:
    IntroController* introController = nullptr;

protected:
    void OnEnable() override;
};

}  // namespace game
