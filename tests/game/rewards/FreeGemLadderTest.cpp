/*
 * Walks the shop's ladder of gem rewards: a free first step, then steps paid for by ads, then a
 * lock until a saved reset time. The place on the ladder is shopAdIndex, and an index at or beyond
 * the number of configured steps means the ladder is finished. Time comes from clockNow, which the
 * tests move by hand, so the lock can be passed without waiting. The last test covers the badge
 * that points to a free step.
 */
#include "game/services/AdsFixture.h"

namespace {

using adstest::AdsTest;
using adstest::Json;
using game::AdType;

// An hour in the ticks that Date counts in.
constexpr std::int64_t kHour = 3600 * game::kTicksPerSecond;

TEST_F(AdsTest, TheLadderPaysItsStepsThenLocksAndStartsOverWhenItsTimeHasCome) {
    StartWithAds();
    Shop().Show();
    ASSERT_TRUE(Ladder().object().activeSelf());
    const float gems = Save().gems;
    Ladder().OnClick();
    EXPECT_EQ(Save().gems, gems + 5) << "the first step needs no ad";
    EXPECT_TRUE(Ladder().cells[0]->stateCompleted->activeSelf());
    EXPECT_TRUE(Ladder().cells[1]->stateActive->activeSelf());
    // Index 3 is the fourth cell, one more than the steps there are.
    EXPECT_FALSE(Ladder().cells[3]->object().activeSelf()) << "three steps configured";

    Watch(AdType::Shop);
    Watch(AdType::Shop);
    // 5 from the free step and 30 from the two ads.
    EXPECT_EQ(Save().gems, gems + 35);
    ASSERT_EQ(Save().shopAdIndex, 3);
    EXPECT_EQ(Save().shopAdReset.ticks, clockNow.ticks + kHour);

    // Locked: the button says how long, and neither a press nor a late reward pays.
    Step(20);
    // Still the full hour after 20 frames, because clockNow stands still until the test moves it.
    EXPECT_EQ(Ladder().textButton->text(), "01:00:00");
    EXPECT_FALSE(Ladder().button->interactable);
    // With an ad ready, the lock is the one thing that can stop the press.
    LoadAnAd();
    Ladder().OnClick();
    Step(2);
    EXPECT_FALSE(Card().Showing());
    Ladder().GiveReward();
    EXPECT_EQ(Save().shopAdIndex, 3);
    EXPECT_EQ(Save().gems, gems + 35);

    // The clock passes the reset time: the ladder starts again at its free step.
    clockNow.ticks += kHour + game::kTicksPerSecond;
    Step(20);
    EXPECT_EQ(Save().shopAdIndex, 0);
    EXPECT_TRUE(Ladder().button->interactable);
    EXPECT_TRUE(Ladder().cells[0]->stateActive->activeSelf());
}

TEST_F(AdsTest, TheLadderKeepsItsPlaceAcrossRestarts) {
    StartWithAds();
    Shop().Show();
    Ladder().OnClick();
    Ladder().OnClick();  // the next step needs an ad, and none is ready yet
    Step(2);
    EXPECT_FALSE(Card().Showing());
    ASSERT_EQ(Save().shopAdIndex, 1);
    const float gems = Save().gems;

    Restart();
    EXPECT_EQ(Save().shopAdIndex, 1);
    EXPECT_FALSE(Ladder().CanClaimFreeReward());
    Watch(AdType::Shop);
    Watch(AdType::Shop);
    const game::Date reset = Save().shopAdReset;

    Restart();
    EXPECT_EQ(Save().gems, gems + 30);
    EXPECT_EQ(Save().shopAdIndex, 3);
    EXPECT_EQ(Save().shopAdReset, reset);
    EXPECT_FALSE(Ladder().CanClaimReward());
}

TEST_F(AdsTest, TheLadderFollowsTheConfiguredStepsWhateverItsCells) {
    // Seven steps for five cells, and a saved place beyond a shorter list.
    StartWithAds([](Json& json) {
        // The amounts count up, so the gems paid tell which step was taken: index 6 pays 7.
        json["game_data"]["settings"]["shop_ads_rewards"] = Json::array({1, 2, 3, 4, 5, 6, 7});
    });
    Save().shopAdIndex = 6;
    Shop().Show();
    const float gems = Save().gems;
    Ladder().GiveReward();  // the last step's ad was watched
    EXPECT_EQ(Save().gems, gems + 7);
    // An index equal to the list's size marks the ladder as finished.
    EXPECT_EQ(Save().shopAdIndex, 7);

    Data().gm()->settings.shopAdsRewards = {5};
    Save().shopAdIndex = 9;
    // One tick in the past is enough for the lock to have run out.
    Save().shopAdReset = {clockNow.ticks - 1, game::DateKind::Local};
    // The question itself starts the ladder over: CanClaimReward sets the saved index back to 0
    // once the time has passed.
    EXPECT_TRUE(Ladder().CanClaimReward()) << "its time has come: the free step again";
    EXPECT_EQ(Save().shopAdIndex, 0);

    // With no steps at all there is nothing to claim and no cell to show.
    Data().gm()->settings.shopAdsRewards.clear();
    Ladder().UpdateData();
    EXPECT_FALSE(Ladder().CanClaimReward());
    for (game::UIShopCellAd* cell : Ladder().cells) EXPECT_FALSE(cell->object().activeSelf());
}

TEST_F(AdsTest, TheShopBadgeShowsTheFreeStepWhileTheShopIsClosed) {
    StartWithAds();
    Progression().RefreshShopNotification();
    EXPECT_TRUE(shopBadge->activeSelf());
    Shop().Show();
    EXPECT_FALSE(shopBadge->activeSelf());
    Ladder().OnClick();
    Shop().Hide();
    Progression().RefreshShopNotification();
    EXPECT_FALSE(shopBadge->activeSelf()) << "the next step needs an ad";

    // Below the ladder's wave the shop opens without it.
    Save().totalWaves = 2;
    // Back at the free step, so the badge can stay dark only because of the low wave count.
    Save().shopAdIndex = 0;
    Progression().RefreshShopNotification();
    EXPECT_FALSE(shopBadge->activeSelf());
    Shop().Show();
    EXPECT_FALSE(Ladder().object().activeSelf());
}

}  // namespace
