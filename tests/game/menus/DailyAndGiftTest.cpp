/*
 * Checks two timed rewards from configuration through claim to the saved game: the daily reward
 * with its cycle of days, and the gifts that become ready after a countdown. Claims hand their
 * items to the reward popup, which gives them out one after another as it is closed. The save
 * holds the next daily date, the claimed days, the gift countdown and the claimed gifts, so tests
 * set those fields to move time and call Restart to see what lasts.
 */
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/common/Misc.h"
#include "game/data/LocalTime.h"
#include "game/menus/DailyRewardPopup.h"
#include "game/menus/UIProlonger.h"
#include "game/rewards/RewardFixture.h"

#include <fmt/format.h>

namespace {

using rewardtest::Json;

/// The reward fixture with the daily reward (seven bare cells, claim buttons, close button) and
/// the prolonger gift with its two texts, on the progression manager that runs the gift's time.
class DailyAndGiftTest : public rewardtest::RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        // The hook set by the reward fixture is copied into the lambda and run first, so its
        // objects exist before the daily popup and gift are linked to the managers. Calling the
        // member from inside would find this lambda itself and never end.
        extraScene = [rewards = extraScene](engine::Scene& scene, engine::Object& managers) {
            rewards(scene, managers);
            engine::Object& root = scene.CreateObject("Daily", &managers);
            auto& daily = root.AddComponent<game::DailyRewardPopup>();
            // Seven cells are built whatever number of days is configured; a shorter cycle leaves
            // the later ones hidden.
            for (int i = 0; i < 7; ++i) {
                engine::Object& cell = scene.CreateObject(fmt::format("Day_{}", i), &root);
                auto& day = cell.AddComponent<game::UICellDaily>();
                day.stateActive = &scene.CreateObject("Active", &cell);
                day.stateClaimed = &scene.CreateObject("Claimed", &cell);
                day.textAmount = &scene.CreateObject("Amount", &cell).AddComponent<engine::Text>();
                daily.days.push_back(&day);
            }
            daily.buttons = &scene.CreateObject("Buttons", &root);
            daily.buttonClose = &scene.CreateObject("Close", &root);
            daily.textTimer = &scene.CreateObject("Timer", &root).AddComponent<engine::Text>();
            root.SetActive(false);
            managers.GetComponent<game::PopupManager>()->popupDailyReward = &daily;

            engine::Object& widget = scene.CreateObject("Prolonger", &managers);
            auto& gift = widget.AddComponent<game::UIProlonger>();
            gift.textReward = &scene.CreateObject("Reward", &widget).AddComponent<engine::Text>();
            gift.textTimer = &scene.CreateObject("Timer", &widget).AddComponent<engine::Text>();
            widget.SetActive(false);
            managers.GetComponent<game::GameProgressionManager>()->prolonger = &gift;
        };
    }

    static void Configure(Json& json, int days = 7) {
        // Day i pays 100 * (i + 1) gold, so 100, 200, 300 and so on, and only the first day adds
        // gems. The different sums let a test tell from the balance which day was paid.
        Json list = Json::array();
        for (int i = 0; i < days; ++i)
            list.push_back({{"gems", i == 0 ? 5 : 0},
                            {"gold", 100 * (i + 1)},
                            {"icon", "gems"},
                            {"icon2", "coins"}});
        json["game_data"]["daily_rewards_v2"] = list;
        Json& settings = json["game_data"]["settings"];
        // Two gifts in order: 5 gems after 60 seconds, then 10 gems after 300, with 30 seconds
        // between a claim and the next offer.
        settings["prolonger"] =
            Json::array({{{"countdown", 60}, {"gems", 5}}, {{"countdown", 300}, {"gems", 10}}});
        settings["prolonger_start_after_wave"] = 0;
        settings["prolonger_wait_time_between"] = 30;
    }
    void StartWithDays(int days = 7) {
        Start([days](Json& json) { Configure(json, days); });
    }
    /// The player quits and starts again on the same save.
    void Restart(int days = 7) {
        End();
        SetUp();
        StartWithDays(days);
    }

    // Looked up on each call, so it finds the new popup after Restart; a reference kept across the
    // restart would not.
    game::DailyRewardPopup& Daily() {
        return *dynamic_cast<game::DailyRewardPopup*>(Popups().popupDailyReward);
    }
    game::UIProlonger& Gift() { return *Progression().prolonger; }
    /// The device's clock reaches the next claim.
    void DayPasses() {
        // dailyDate is the moment from which a claim is allowed, so one second before now makes it
        // due.
        Save().dailyDate = game::LocalNow();
        Save().dailyDate.ticks -= game::kTicksPerSecond;
    }
    // Closing one popup brings up the next waiting reward, hence the loop.
    void TakeAllRewards() {
        while (RewardPopup().IsOpen()) CloseRewardPopup();
    }
};

TEST_F(DailyAndGiftTest, ADoubledFirstClaimPaysOnceAndTheNextWaitsADayAcrossRestarts) {
    StartWithDays();
    DayPasses();
    const float gems = Save().gems;
    const float coins = Save().money;
    Daily().Setup(false);
    ASSERT_TRUE(Daily().buttons->activeSelf());
    EXPECT_TRUE(Daily().days[0]->stateActive->activeSelf());

    // The first day's 5 gems and 100 gold are doubled to 10 and 200. The second call finds the day
    // already claimed and adds nothing.
    Daily().ClaimDaily(2);
    Daily().ClaimDaily(2);  // the ad's reward arriving after the plain claim
    ASSERT_EQ(Popups().rewards.size(), 2U);
    EXPECT_EQ(Popups().rewards[0].id, "gems");
    EXPECT_EQ(Popups().rewards[0].amount, 10);
    EXPECT_EQ(Popups().rewards[1].id, "coins_buy");
    EXPECT_EQ(Popups().rewards[1].amount, 200);
    TakeAllRewards();
    EXPECT_EQ(Save().gems, gems + 10);
    EXPECT_EQ(Save().money, coins + 200);
    const std::int64_t wait = Save().dailyDate.ticks - game::LocalNow().ticks;
    // A day has 86400 seconds; the tolerance of two covers the time the test itself takes.
    EXPECT_NEAR(static_cast<double>(wait) / game::kTicksPerSecond, 86399, 2);
    EXPECT_TRUE(Daily().IsOpen()) << "opened by the player, it stays for the countdown";
    EXPECT_FALSE(Daily().buttons->activeSelf());
    EXPECT_TRUE(Daily().days[0]->stateClaimed->activeSelf());

    Restart();
    EXPECT_EQ(Save().dailyClaimed, std::vector<std::int32_t>{0});
    const float coinsAfterRestart = Save().money;
    Daily().Setup(false);
    Daily().ClaimDaily(1);
    EXPECT_TRUE(Popups().rewards.empty()) << "not before the day has passed";

    // Two days late: the cycle goes on at the second day.
    DayPasses();
    Daily().UpdateData();
    EXPECT_TRUE(Daily().days[1]->stateActive->activeSelf());
    // The second day pays 200 gold and no gems; a late claim neither skips a day nor starts the
    // cycle over.
    Daily().ClaimDaily(1);
    TakeAllRewards();
    EXPECT_EQ(Save().money, coinsAfterRestart + 200);
    EXPECT_EQ(Save().dailyClaimed, (std::vector<std::int32_t>{0, 1}));
}

// A daily claim made while the victory rewards are still being handed out queues behind them.
TEST_F(DailyAndGiftTest, ADailyClaimWaitsBehindTheRewardsStillToCome) {
    StartWithDays();
    DayPasses();
    const float gems = Save().gems;
    const float coins = Save().money;
    Give({Item("gems", 1), Item("coins_buy", 40)});
    Daily().Setup(false);
    Daily().ClaimDaily(1);
    // The order is 1 gem, 40 coins, then the daily 5 gems and 100 coins. The first is already
    // credited while its popup shows; the daily 5 are not.
    EXPECT_EQ(Save().gems, gems + 1) << "the gem popup is still on screen";
    TakeAllRewards();
    EXPECT_EQ(Save().gems, gems + 1 + 5);
    EXPECT_EQ(Save().money, coins + 40 + 100);
}

// The cycle is as long as the configured days, whatever the save remembers.
TEST_F(DailyAndGiftTest, TheCycleStartsAgainAfterTheLastConfiguredDay) {
    StartWithDays(3);
    for (int day = 0; day < 3; ++day) {
        DayPasses();
        Daily().Setup(false);
        Daily().ClaimDaily(1);
        TakeAllRewards();
    }
    // The third claim completes the cycle of three, which empties the list and makes the first day
    // active again.
    EXPECT_TRUE(Save().dailyClaimed.empty());
    EXPECT_TRUE(Daily().days[0]->stateActive->activeSelf());
    EXPECT_FALSE(Daily().days[3]->object().activeSelf()) << "no fourth day is configured";

    // A save from a longer cycle than the configuration has now.
    Save().dailyClaimed = {0, 1, 2, 3, 4};
    // Five remembered days against three configured count as a finished cycle, so the claim pays
    // the first day's 100 and the list then holds just that day.
    DayPasses();
    const float coins = Save().money;
    Daily().UpdateData();
    Daily().ClaimDaily(1);
    TakeAllRewards();
    EXPECT_EQ(Save().dailyClaimed, std::vector<std::int32_t>{0});
    EXPECT_EQ(Save().money, coins + 100);
}

TEST_F(DailyAndGiftTest, OpenedByTheGameItCannotBeClosedUnclaimed) {
    StartWithDays();
    DayPasses();
    Daily().Setup(true);
    EXPECT_FALSE(Daily().buttonClose->activeSelf());
    Daily().Close();
    // Gives a closing motion time to finish, had Close started one.
    Step(30);
    EXPECT_TRUE(Daily().IsOpen());
    Daily().ClaimDaily(1);
    EXPECT_FALSE(Daily().IsOpen()) << "the reward popup shows alone";
    EXPECT_TRUE(RewardPopup().IsOpen());
    TakeAllRewards();
    Daily().Setup(false);
    EXPECT_TRUE(Daily().buttonClose->activeSelf());
}

TEST_F(DailyAndGiftTest, EachGiftPaysOnceInOrderAndItsTimeSurvivesARestart) {
    StartWithDays();
    Gift().Show();  // the idle interface has already offered it
    ASSERT_TRUE(Gift().object().activeSelf());
    EXPECT_EQ(Gift().textReward->text(), "5");
    EXPECT_NEAR(Save().prolongerTimer, 60, 1);
    const float gems = Save().gems;
    Gift().Claim();
    EXPECT_FALSE(RewardPopup().IsOpen()) << "not ready yet";

    Step(60 * 20);  // twenty seconds of real time run the gift's time down
    EXPECT_NEAR(Save().prolongerTimer, 40, 1);
    // The shown time follows within its one-second refresh.
    const std::string shown = Gift().textTimer->text();
    EXPECT_TRUE(shown == game::Misc::toTime(static_cast<float>(Save().prolongerTimer)) ||
                shown == game::Misc::toTime(static_cast<float>(Save().prolongerTimer + 1)))
        << shown;
    Restart();
    EXPECT_NEAR(Save().prolongerTimer, 40, 1) << "a saved countdown goes on where it stood";

    Gift().Show();
    // A countdown below zero still means ready, and so does exactly zero further down. The second
    // Claim right after the first must not pay again, and prolongerData then lists gift 0 as
    // taken.
    Save().prolongerTimer = -5;  // it ran out during a wave
    Gift().Claim();
    Gift().Claim();
    TakeAllRewards();
    EXPECT_EQ(Save().gems, gems + 5);
    EXPECT_FALSE(Gift().object().activeSelf());
    EXPECT_EQ(Save().prolongerData, std::vector<std::int32_t>{0});

    // 31 seconds pass against the configured 30, and the second gift appears without a call to
    // Show.
    Step(60 * 31);  // the wait between gifts
    ASSERT_TRUE(Gift().object().activeSelf());
    EXPECT_EQ(Gift().textReward->text(), "10");
    EXPECT_NEAR(Save().prolongerTimer, 300, 1);

    Save().prolongerTimer = 0;
    Gift().Claim();
    TakeAllRewards();
    EXPECT_EQ(Save().gems, gems + 15);
    Restart();
    EXPECT_EQ(Save().prolongerData, (std::vector<std::int32_t>{0, 1}));
    Gift().Show();
    EXPECT_FALSE(Gift().object().activeSelf()) << "every gift is claimed";
    EXPECT_EQ(Save().gems, gems + 15);
}

TEST_F(DailyAndGiftTest, NoGiftIsOfferedBeforeItsWave) {
    Start([](Json& json) {
        Configure(json);
        // Overrides the 0 from Configure, so it has to come after that call.
        json["game_data"]["settings"]["prolonger_start_after_wave"] = 50;
    });
    Gift().Show();
    EXPECT_FALSE(Gift().object().activeSelf());
}

}  // namespace
