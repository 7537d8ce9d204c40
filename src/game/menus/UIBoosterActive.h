#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {

/// The badge of the blessing bought for this wave. Showing it grants the blessing to the battle;
/// cleaning it up takes the blessing back and lets the badge leave.
class UIBoosterActive final : public engine::Component {
public:
    static constexpr std::string_view kHideEvent = "Hide";

    // Scene references.
    engine::Image* icon = nullptr;
    engine::Animator* animator = nullptr;

    /// Grants the active blessing, if any, and shows its badge.
    void Setup();
    /// Takes the active blessing's effect back and closes the badge.
    void CleanUp();
    void Close();
    void Hide();

protected:
    void OnAnimationEvent(std::string_view name) override;
};

}  // namespace game
