#pragma once

#include "platform/EventParameter.h"

#include <string>
#include <vector>

namespace platform {

/// Where a player came from and what they earn the game: events and ad revenue under the player's
/// id. Stopping tracking stops everything it records, until it is resumed.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void SetCustomUserId(const std::string& userId) = 0;
    virtual void LogEvent(const std::string& name,
                          const std::vector<EventParameter>& parameters = {}) = 0;
    virtual void LogAdRevenue(const std::string& adPlatform, const std::string& currency,
                              double revenue, const std::string& networkName) = 0;
    virtual void StopTracking() = 0;
    virtual void ResumeTracking() = 0;
    virtual bool IsTracking() const = 0;
};

}  // namespace platform
