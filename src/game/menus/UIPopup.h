#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace engine {
class Animator;
}

namespace game {

/// The life every popup and menu shares: it is open exactly while its own object is active.
/// Opening and closing play a sound and hold the frame rate at 60 while the motion plays; the
/// end of the closing motion hides it, which gives the frame rate back to the player's setting.
/// Popups differ only by overriding the virtual steps, which every caller goes through.
class UIPopup : public engine::Component {
public:
    /// The animator on the popup's own object, if any; taken when the object is made.
    engine::Animator* _animator = nullptr;

    /// The popup's own object is active, whatever its parents are.
    bool IsOpen() const;

    virtual void Show();
    virtual void Close();
    virtual void Hide();
    virtual void PlayOpenSound();
    virtual void PlayCloseSound();
    /// The end of the opening motion.
    void Shown();

    /// The names of the motion's events that call `Shown` and `Hide`.
    static constexpr std::string_view kShownEvent = "Shown";
    static constexpr std::string_view kHideEvent = "Hide";

protected:
    void OnCreate() override;
    void OnAnimationEvent(std::string_view name) override;
};

}  // namespace game
