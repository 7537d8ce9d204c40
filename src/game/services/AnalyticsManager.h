#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "platform/Call.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// The one place through which the game reports what the player does: named events go to the
/// analytics service (once it has answered its start-up check) and always to the attribution
/// service; scores and achievements go to the platform's game services while the player is
/// signed in. Nothing here ever reports a failure to its caller.
class AnalyticsManager final : public engine::Component {
public:
    static inline engine::Handle<AnalyticsManager> Instance;

    void LogEvent(const std::string& eventName);
    /// Logs a named event through the running analytics manager, if there is one.
    static void Log(const std::string& eventName);
    void LogEvent(const std::string& eventName, const std::string& parameter, double value);
    /// Reports a score to the leaderboard with the game's key `id`.
    void SendLeaderboard(const std::string& id, std::int64_t value);
    /// Unlocks every goal of the achievement `id` that `value` reaches and that was not unlocked.
    void SendAchievement(const std::string& id, float value);

    /// Right after the data manager, whose save it reads at its start.
    int CreationOrder() const override { return -990; }

private:
    void OnCreate() override;
    void Start() override;

    bool ready = false;  // the analytics service passed its start-up check
    platform::Call check;
    std::vector<platform::Call> reports;
};

}  // namespace game
