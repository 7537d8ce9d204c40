/*
 * Checks how the progression manager records quest steps, moves the wave counter, grants the free
 * auto merges and opens the daily reward. Quest progress goes straight into the save's counters,
 * while reached steps are recorded separately and only between waves. The daily reward test adds
 * its own popup to the scene and then blocks it first with another popup and then with a running
 * wave.
 */
#include "game/menus/UIPopup.h"
#include "game/rewards/RewardFixture.h"

namespace {

using rewardtest::Json;
using rewardtest::RewardTest;

class ProgressionTest : public RewardTest {
protected:
    void StartWithQuests() {
        Start([](Json& json) {
            Json& data = json["game_data"];
            // Replaces the whole quest table, so Records() can only grow through these two goals,
            // 10 and 20.
            data["quests"] = Json::object(
                {{"diamonds_spent",
                  {{"description", ""},
                   {"steps", Json::array({{{"goal", 10}, {"gems", 1}, {"gold", 0}},
                                          {{"goal", 20}, {"gems", 1}, {"gold", 0}}})}}}});
            data["settings"]["menu_daily_show_after_wave"] = 2;
        });
    }
    std::size_t Records() { return Data().data.questData.size(); }
};

TEST_F(ProgressionTest, QuestStepsAreRecordedBetweenWavesOneAtATime) {
    StartWithQuests();
    // Taken as a base, so the test doesn't depend on what a new save starts with.
    const float spent = Save().spentGems;
    Progression().IncreaseQuestProgress("diamonds_spent", 0);
    Progression().IncreaseQuestProgress("diamonds_spent", -5);
    EXPECT_EQ(Save().spentGems, spent);

    Enemies().waveActive = true;
    // 25 passes both goals in one go, which is what makes the recording order visible.
    Progression().IncreaseQuestProgress("diamonds_spent", 25);
    EXPECT_EQ(Save().spentGems, spent + 25);
    EXPECT_EQ(Records(), 0U) << "nothing is recorded during a wave";

    Enemies().waveActive = false;
    // Any further progress between waves also triggers a check, and a check records one step at
    // most.
    Progression().IncreaseQuestProgress("diamonds_spent", 1);
    ASSERT_EQ(Records(), 1U);
    EXPECT_EQ(Save().questData[0].step, 0);
    Progression().CheckAllQuests();
    ASSERT_EQ(Records(), 2U) << "the second goal, passed at the same time, at the next check";
    EXPECT_EQ(Save().questData[1].step, 1);
    // Both steps are already recorded, so a third check must not repeat one.
    Progression().CheckAllQuests();
    EXPECT_EQ(Records(), 2U);
}

TEST_F(ProgressionTest, AWonWaveMovesTheWaveCounterOn) {
    StartWithQuests();
    const int wave = Enemies().wave;
    // The amount doesn't count here: 1.7 moves the counter by one, neither by a fraction nor by
    // two.
    Progression().IncreaseQuestProgress("wave_reached", 1.7f);
    EXPECT_EQ(Enemies().wave, wave + 1);
    // An id without a quest is ignored and reads as zero progress.
    Progression().IncreaseQuestProgress("mystery", 3);
    EXPECT_EQ(Progression().GetCurrentQuestProgress("mystery"), 0);
}

TEST_F(ProgressionTest, TheFreeAutoMergesAreGrantedOnce) {
    StartWithQuests();
    Save().autoMerges = 0;
    Save().autoMergesFreeClaimed = false;
    Progression().UpdateAutoMerges();
    const int granted = Save().autoMerges;
    EXPECT_GT(granted, 0);
    // Emptied again, so that a second grant would show; the claimed flag must prevent it.
    Save().autoMerges = 0;
    Progression().UpdateAutoMerges();
    EXPECT_EQ(Save().autoMerges, 0);
}

// The daily reward opens by itself only when the player is between waves with no popup open:
// either one alone holds it back.
TEST_F(ProgressionTest, TheDailyRewardWaitsForTheWaveAndForEveryPopup) {
    // Captures a copy of the earlier builder, because the assignment replaces it. It has to run
    // first: it adds the PopupManager that is fetched below.
    extraScene = [scene = extraScene](engine::Scene& s, engine::Object& managers) {
        scene(s, managers);
        engine::Object& daily = s.CreateObject("Daily", &managers);
        managers.GetComponent<game::PopupManager>()->popupDailyReward =
            &daily.AddComponent<game::UIPopup>();
        daily.SetActive(false);
    };
    StartWithQuests();
    Step(2);  // the register collects its popups at its start
    // An empty date stands for a reward not yet taken, as the assertion below confirms.
    Save().dailyDate = {};
    Enemies().wave = 5;
    ASSERT_TRUE(Data().CanClaimDaily());
    ASSERT_GE(Data().GetTotalWaveProgress(), 3);
    game::UIPopup& daily = *Popups().popupDailyReward;

    RewardPopup().Show();  // between waves, but a popup is open
    Progression().ShowDaily();
    Run(3);
    EXPECT_FALSE(daily.IsOpen());
    RewardPopup().Hide();
    Enemies().waveActive = true;  // no popup, but a wave runs
    Run(1);
    EXPECT_FALSE(daily.IsOpen());
    Enemies().waveActive = false;
    // ShowDaily is not called again: the request made under the open popup is still waiting, and
    // two frames after the wave it opens.
    Step(2);
    EXPECT_TRUE(daily.IsOpen());
    EXPECT_TRUE(Data().dailyAutoOpened);

    daily.Hide();
    // dailyAutoOpened is set by now, so this request must come to nothing.
    Progression().ShowDaily();
    Run(3);
    EXPECT_FALSE(daily.IsOpen()) << "once per start of the app";
}

}  // namespace
