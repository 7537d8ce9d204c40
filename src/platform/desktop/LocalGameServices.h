#pragma once

#include "platform/Files.h"
#include "platform/GameServices.h"
#include "platform/Mailbox.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform::desktop {

/// One copy of a saved game as the cloud folder holds it.
struct StoredSavedGame {
    double playTimeSeconds = 0;
    std::string bytes;
};

/// The game services of a desktop: a local profile that is always signed in, and a cloud folder
/// that holds the saved games, scores and achievements. When that folder is synced between
/// machines, the saved game follows the player; a sync tool's conflicting copies are settled by
/// play time when the saved game is opened.
class LocalGameServices final : public GameServices {
public:
    enum class Screen { Leaderboards, Achievements };

    LocalGameServices(Mailbox& mailbox, std::shared_ptr<Files> files,
                      std::filesystem::path cloudFolder, std::string playerName);

    Call SignIn(SignedIn done) override;
    std::string PlayerName() const override { return playerName; }

    Call OpenSavedGame(const std::string& name, Opened done) override;
    Call ReadSavedGame(const SavedGame& game, Read done) override;
    Call CommitSavedGame(const SavedGame& game, const std::string& bytes, double playTimeSeconds,
                         Done done) override;

    Call ReportScore(const std::string& leaderboardId, std::int64_t score, Done done) override;
    Call ReportAchievement(const std::string& achievementId, double percent, Done done) override;
    std::vector<LeaderboardScore> Scores() const override;
    std::vector<AchievementProgress> Achievements() const override;

    void ShowLeaderboards() override { Open(Screen::Leaderboards); }
    void ShowAchievements() override { Open(Screen::Achievements); }

    /// Set by whoever draws the two screens.
    std::function<void(Screen)> openScreen;

private:
    std::optional<StoredSavedGame> BestCopy(const std::string& name) const;
    std::filesystem::path SavedGameFile(const std::string& name) const;
    std::filesystem::path ScoresFile() const { return cloudFolder / "scores.json"; }
    void LoadScores();
    Status StoreScores();
    Status EnsureFolder();
    void Open(Screen screen);
    Call Answer(std::function<void()> answer);

    Mailbox& mailbox;
    std::shared_ptr<Files> files;
    std::filesystem::path cloudFolder;
    std::string playerName;
    bool signedIn = false;
    std::map<std::string, std::int64_t> bestScores;
    std::map<std::string, double> achievementPercents;
};

}  // namespace platform::desktop
