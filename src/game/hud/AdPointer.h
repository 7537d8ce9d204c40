#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace engine {
class Animator;
}

namespace game {

/// The needle of a multiplier wheel. Its spin swings it across the wheel's segments, and the spin
/// itself tells it, segment by segment, which multiplier and which segment lie under it; where it
/// stops when the player watches the ad is what the wheel pays.
class AdPointer final : public engine::Component {
public:
    engine::Animator* animator = nullptr;
    float multiplier = 1;
    int multiplierIndex = 0;

    /// The spin's events: "SetMultiplier:<value>" and "SetMultiplierIndex:<index>".
    static constexpr std::string_view kMultiplierEvent = "SetMultiplier:";
    static constexpr std::string_view kIndexEvent = "SetMultiplierIndex:";
    static constexpr float kSpinSpeed = 0.8f;

    void SetMultiplier(float value);
    /// Also shows the gem wheel's reward for the segment now under the needle.
    void SetMultiplierIndex(int index);
    float GetMultiplier() const { return multiplier; }
    int GetMultiplierIndex() const { return multiplierIndex; }
    void StartAnimation();
    void StopAnimation();

    void OnAnimationEvent(std::string_view name) override;
};

}  // namespace game
