/*
 * Drives the live analytics manager of a booted install and reads the outcome from that install's
 * fake services. A test calls `Start` first, because `manager()`, `Unlocked()` and `install` have
 * nothing to work on until the game has booted. Events are checked in the fakes' lists right after
 * the call, while achievements and scores go through a platform that needs frames to answer. The
 * save read through `Data()` is the second witness: it holds the achievement ids already reported.
 */
#include "../data/DataFixture.h"

#include <fstream>

namespace datatest {
namespace {

using game::AnalyticsManager;

class Analytics : public DataTest {
protected:
    // An edited configuration has to be on disk before `Boot`, which is why the cached file is
    // written first; without an edit no file is written.
    void Start(const std::function<void(nlohmann::ordered_json&)>& edit = {}) {
        install = &NewInstall("a");
        if (edit) std::ofstream(install->CachedConfig()) << Document(edit);
        Boot(*install);
        ASSERT_TRUE(Loaded());
    }
    AnalyticsManager& manager() { return *AnalyticsManager::Instance.get(); }
    std::vector<std::string> Unlocked() {
        Step(2);  // the platform answers in a later frame
        std::vector<std::string> ids;
        for (const auto& progress : install->gameServices->Achievements())
            if (progress.percent >= 100) ids.push_back(progress.achievementId);
        return ids;
    }

    Install* install = nullptr;
};

TEST_F(Analytics, EventsReachAnalyticsOnlyOnceItsCheckPassed) {
    Start();
    const std::string id = *Data().data.user_id;
    EXPECT_EQ(install->attribution->userId, id);
    // Sent before the check is answered, this event reaches the attribution service only. It is
    // not replayed later: the analytics list below starts with "login" and goes straight on to the
    // second event.
    manager().LogEvent("tutorial_begin");
    install->analytics->AnswerCheck(true);
    Step();
    manager().LogEvent("tutorial", "begin", 1);
    EXPECT_EQ(install->analytics->events, (std::vector<std::string>{"login", "tutorial:begin"}));
    EXPECT_EQ(install->analytics->userId, "User: " + id);
    EXPECT_TRUE(install->analytics->collecting);
    EXPECT_EQ(install->attribution->events,
              (std::vector<std::string>{"tutorial_begin", "tutorial:begin"}));
}

TEST_F(Analytics, UnavailableAnalyticsLeaveTheAttributionServiceAlone) {
    Start();
    install->analytics->AnswerCheck(false);
    Step();
    expectedErrors = 1;
    manager().LogEvent("popup_inapp");
    EXPECT_TRUE(install->analytics->events.empty());
    EXPECT_EQ(install->attribution->events, (std::vector<std::string>{"popup_inapp"}));
}

TEST_F(Analytics, AchievementGoalsUnlockOnceEachWhenReached) {
    Start();  // "merge_master" has goals of 10, 100 and 1000
    manager().SendAchievement("merge_master", 9.99f);
    EXPECT_TRUE(Unlocked().empty());
    manager().SendAchievement("merge_master", 10);
    EXPECT_EQ(Unlocked(), (std::vector<std::string>{"scrapwall.merge_master.10"}));
    EXPECT_EQ(*Data().data.achievements, (std::vector<game::Text>{"scrapwall.merge_master.10"}));

    // 150 passes the goals of 10 and 100 but not 1000. The goal of 10 is already in the save, so
    // just one id is added.
    manager().SendAchievement("merge_master", 150);
    EXPECT_EQ(Unlocked().size(), 2u);
    EXPECT_EQ(*Data().data.achievements,
              (std::vector<game::Text>{"scrapwall.merge_master.10", "scrapwall.merge_master.100"}));
    manager().SendAchievement("no_such_key", 1e9f);
    EXPECT_EQ(Unlocked().size(), 2u);
}

TEST_F(Analytics, AchievementAlreadyRecordedIsNotReportedAgain) {
    Start();
    // Only the save knows of this unlock and the platform list is still empty, so an empty result
    // shows that the saved ids decide.
    Data().data.achievements = std::vector<game::Text>{"scrapwall.merge_master.10"};
    manager().SendAchievement("merge_master", 10);
    EXPECT_TRUE(Unlocked().empty());
}

TEST_F(Analytics, GoalOfZeroIsReachedByAnyPositiveValue) {
    Start([](nlohmann::ordered_json& json) {
        // The goal drops from 10 to 0 while its id keeps the ending ".10", so the id does not
        // follow the goal's number.
        json["game_data"]["achievements"][0]["goals"][0]["goal"] = 0;
    });
    manager().SendAchievement("merge_master", 0.5f);
    EXPECT_EQ(Unlocked(), (std::vector<std::string>{"scrapwall.merge_master.10"}));
}

TEST_F(Analytics, LeaderboardScoresGoByTheConfiguredIds) {
    Start();
    manager().SendLeaderboard("total_waves", 12);
    manager().SendLeaderboard("unknown", 5);
    Step(2);
    const auto scores = install->gameServices->Scores();
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].leaderboardId, "scrapwall.total_waves");
    EXPECT_EQ(scores[0].best, 12);
}

}  // namespace
}  // namespace datatest
