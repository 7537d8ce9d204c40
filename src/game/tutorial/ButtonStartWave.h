#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The start-wave button's hook into the tutorial: whenever the button comes up, it may bring
/// up the lesson that teaches starting a wave.
class ButtonStartWave final : public engine::Component {
public:
    static constexpr float kDelay = 0.1f;

    void CheckForNextTutorialStep();

protected:
    void OnEnable() override;
};

}  // namespace game
