#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace game {

/// Hides its object when the closing motion of a panel reaches its end event "Close".
class CloseAnimation final : public engine::Component {
public:
    static constexpr std::string_view kCloseEvent = "Close";

    void Close();

protected:
    void OnAnimationEvent(std::string_view name) override;
};

/// Hides a power-up bar when its hiding motion reaches its end event "Hide".
class PowerupAnimationHelper final : public engine::Component {
public:
    static constexpr std::string_view kHideEvent = "Hide";

    void Hide();

protected:
    void OnAnimationEvent(std::string_view name) override;
};

/// The side menu's end-of-motion hook. The menu stays where its motion leaves it, so the event
/// changes nothing.
class LeftMenuHelper final : public engine::Component {
public:
    void Close() {}
};

/// A panel that a button opens by showing its own object.
class InfoPopup final : public engine::Component {
public:
    void OpenPopup();
};

}  // namespace game
