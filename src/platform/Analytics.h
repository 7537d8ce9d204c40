#pragma once

#include "platform/Call.h"
#include "platform/EventParameter.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {

/// The analytics service: what the player does, as named events. It answers a start-up check
/// before it takes events; collection can be switched off.
class Analytics {
public:
    using Checked = std::function<void(bool available, const std::string& status)>;

    virtual ~Analytics() = default;

    virtual Call CheckAvailable(Checked done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void LogEvent(const std::string& name,
                          const std::optional<EventParameter>& parameter = std::nullopt) = 0;
    /// The service's own event for a player who has started the game.
    virtual void LogLogin() = 0;
};

}  // namespace platform
