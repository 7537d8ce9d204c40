#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

/// The battle's speed button. Each press steps through the configured speeds and remembers the
/// choice for the next battle; between waves and after the wall falls the game runs at normal
/// speed.
class ButtonTime final : public engine::Component {
public:
    engine::Text* textTimeModifier = nullptr;
    int _index = 0;  // position in the configured speed list

    /// The speed that always joins the list, so that the fastest setting is never missing.
    static constexpr float kFastestModifier = 4;

    /// Shows the button at the saved speed.
    void Show();
    /// The next speed, back to the first after the last.
    void OnClick();
    void Hide();
    /// Normal speed, leaving the saved choice for the next battle.
    void ResetTime();
    void UpdateText();
    void UpdateTimeScale();

    /// The time scale that a speed modifier stands for.
    static float TimeScaleFor(float modifier);
};

}  // namespace game
