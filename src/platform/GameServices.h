#pragma once

#include "platform/Call.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

/// How a request to the game services ended. `Conflict` is a commit refused because the stored
/// copy has more play time than the one offered.
enum class CloudStatus { Success, NotSignedIn, Conflict, Failed };

/// The name of a status as the log shows it.
const char* StatusName(CloudStatus status);

/// One opened saved game, as the conflict rule chose it.
struct SavedGame {
    std::string name;
    double playTimeSeconds = 0;  // 0 for a saved game that has never been committed
};

struct LeaderboardScore {
    std::string leaderboardId;
    std::int64_t best = 0;
};

struct AchievementProgress {
    std::string achievementId;
    double percent = 0;
};

/// The player's account with the platform's game services: sign-in, the saved game that follows
/// the player between devices, leaderboards and achievements, and their own screens. Answers come
/// through the engine's frame, never inside the call.
class GameServices {
public:
    using SignedIn = std::function<void(bool success)>;
    using Opened = std::function<void(CloudStatus, const SavedGame&)>;
    using Read = std::function<void(CloudStatus, const std::string& bytes)>;
    using Done = std::function<void(CloudStatus)>;

    virtual ~GameServices() = default;

    virtual Call SignIn(SignedIn done) = 0;
    virtual std::string PlayerName() const = 0;

    /// Opens the saved game of that name; where several copies exist, the one with the most play
    /// time is the one opened.
    virtual Call OpenSavedGame(const std::string& name, Opened done) = 0;
    virtual Call ReadSavedGame(const SavedGame& game, Read done) = 0;
    /// Stores the bytes with their play time; a stored copy with more play time is kept instead.
    virtual Call CommitSavedGame(const SavedGame& game, const std::string& bytes,
                                 double playTimeSeconds, Done done) = 0;

    /// Reports a score; the leaderboard keeps the player's best.
    virtual Call ReportScore(const std::string& leaderboardId, std::int64_t score, Done done) = 0;
    virtual Call ReportAchievement(const std::string& achievementId, double percent, Done done) = 0;
    virtual std::vector<LeaderboardScore> Scores() const = 0;
    virtual std::vector<AchievementProgress> Achievements() const = 0;

    virtual void ShowLeaderboards() = 0;
    virtual void ShowAchievements() = 0;
};

}  // namespace platform
