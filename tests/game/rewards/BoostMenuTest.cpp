/*
 * Follows the boost menu from its free first purchase to gem prices, ad rewards and the bonus for
 * four ads. Each purchase or ad adds 900 s to the saved boostTimer, and each ad also adds a mark
 * to boostBonusCount. Both live in the save, so Restart shows whether they survive, while the
 * menu's texts and buttons are derived from them.
 */
#include "game/services/AdsFixture.h"

namespace {

using adstest::AdsTest;
using game::AdType;

TEST_F(AdsTest, TheFirstBoostIsFreeAndLaterOnesCostGems) {
    StartWithAds();
    Boost().Show();
    EXPECT_EQ(Boost().textPrice->text(), "Free");
    EXPECT_FALSE(Boost().buyIcon->activeSelf());
    EXPECT_EQ(Boost().textDuration->text(), "15:00 min");
    Save().gems = 3;
    Boost().Buy();
    EXPECT_EQ(Save().boostTimer, 900);
    EXPECT_EQ(Save().gems, 3) << "the first one costs nothing";
    EXPECT_TRUE(RewardPopup().IsOpen());

    EXPECT_EQ(Boost().textPrice->text(), "5");
    EXPECT_TRUE(Boost().buyIcon->activeSelf());
    EXPECT_FALSE(Boost().buttonBuy->interactable) << "3 gems do not pay for 5";
    // Pressed past the disabled button: Buy must check the price itself.
    Boost().Buy();
    EXPECT_EQ(Save().boostTimer, 900);
    Save().gems = 12;
    // The gems were set directly in the save, so the menu needs a refresh before its button
    // follows.
    Boost().UpdateData();
    EXPECT_TRUE(Boost().buttonBuy->interactable);
    Boost().Buy();
    // Added to the 900 s still running, not started afresh; 12 - 5 leaves 7 gems.
    EXPECT_EQ(Save().boostTimer, 1800);
    EXPECT_EQ(Save().gems, 7);
}

// The open menu's time left runs down with the boost, a second at a time.
TEST_F(AdsTest, AnOpenBoostMenuCountsTheBoostDown) {
    StartWithAds();
    Boost().Show();
    Boost().Buy();
    ASSERT_EQ(Save().boostTimer, 900);
    // Slightly over two seconds, so two whole ticks fall: 900 - 2 = 898 s, or 14:58.
    Run(2.05f);
    EXPECT_EQ(Save().boostTimer, 898);
    EXPECT_EQ(Boost().textRemain->text(), "14:58");
}

TEST_F(AdsTest, FourBoostAdsEarnTheBonusOnceAcrossRestarts) {
    StartWithAds();
    Watch(AdType::Boost);
    Watch(AdType::Boost);
    EXPECT_EQ(Save().boostTimer, 1800) << "each ad adds a boost, with the menu closed too";

    Restart();
    ASSERT_EQ(Save().boostBonusCount, 2);
    Boost().Show();
    // Indexes start at 0, so two ads light marks 0 and 1 and leave mark 2 dark.
    EXPECT_TRUE(Boost().progressActiveObjects[1]->activeSelf());
    EXPECT_FALSE(Boost().progressActiveObjects[2]->activeSelf());
    EXPECT_FALSE(Boost().buttonClaim->activeSelf());
    const float gems = Save().gems;
    Boost().ClaimBonus();
    EXPECT_EQ(Save().gems, gems) << "two marks are not a full row";

    Watch(AdType::Boost);
    Watch(AdType::Boost);
    EXPECT_TRUE(Boost().buttonClaim->activeSelf());
    for (engine::Object* mark : Boost().progressActiveObjects) EXPECT_TRUE(mark->activeSelf());
    Boost().ClaimBonus();
    // The first claim empties the row, so the second finds nothing and the 4 gems are paid once.
    Boost().ClaimBonus();
    EXPECT_EQ(Save().gems, gems + 4);
    EXPECT_EQ(Save().boostBonusCount, 0);
    EXPECT_FALSE(Boost().progressActiveObjects[0]->activeSelf());
    EXPECT_FALSE(Boost().buttonClaim->activeSelf());

    Restart();
    EXPECT_EQ(Save().gems, gems + 4);
    EXPECT_EQ(Save().boostBonusCount, 0);
}

TEST_F(AdsTest, TheBoostAdButtonWaitsForAReadyAd) {
    StartWithAds();
    Boost().Show();
    Step(2);
    ASSERT_FALSE(Ads().IsAvailable()) << "the first ad is still loading";
    EXPECT_FALSE(Boost().buttonAd->interactable);
    LoadAnAd();
    // LoadAnAd alone doesn't change the button; it has to reach its next look.
    Step(70);  // the button looks once a second
    EXPECT_TRUE(Boost().buttonAd->interactable);
    Boost().ShowAd();
    EXPECT_FALSE(Boost().buttonAd->interactable) << "one press starts one ad";
    Step(2);
    WatchToTheEnd();
    EXPECT_EQ(Save().boostBonusCount, 1);
}

}  // namespace
