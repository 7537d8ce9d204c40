#include "PlayedGame.h"
#include "engine/core/Time.h"
#include "game/config/GameData.h"

#include <gtest/gtest.h>

namespace {

/// The whole game on a fresh save, with the desktop's stand-in ads, played by taps.
class AdsInTheGame : public playing::PlayedGame {
protected:
    void SetUp() override {
        PlayedGame::SetUp();
        // The boost menu from the first wave on.
        ASSERT_NO_FATAL_FAILURE(
            Boot(7, [](game::GameData& config) { config.settings.boostWave = 0; }));
        driver->Advance(2);
    }
};

TEST_F(AdsInTheGame, ABoostIsBoughtAndABoostAdWatchedOnTheCardByTaps) {
    Tap("LeftIdle/ButtonBoost");
    ASSERT_TRUE(Shown("Canvas/PopupBoost"));
    Tap("PopupBoost/Frame/Content/ButtonBuy");
    EXPECT_TRUE(Save().boostFreeClaimed);
    EXPECT_GT(Save().boostTimer, 0);
    Tap("UpgradePopup/Frame/Content/ButtonClaim");
    const int marks = Save().boostBonusCount;

    // The first ad is closed before its end: nothing is paid, and the game goes on.
    ASSERT_TRUE(WaitForAdButtons());
    Tap("PopupBoost/Frame/Content/ButtonWatch");
    ASSERT_TRUE(AdCardShown());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(Item("LeftIdle/ButtonBoost")) << "the card covers the interface";
    Tap("AdCard/Frame/ButtonClose");
    EXPECT_FALSE(AdCardShown());
    EXPECT_GT(engine::Time::timeScale(), 0);
    EXPECT_EQ(Save().boostBonusCount, marks);

    // The second is watched to its end.
    ASSERT_TRUE(WaitForAdButtons());
    Tap("PopupBoost/Frame/Content/ButtonWatch");
    ASSERT_TRUE(AdCardShown());
    EXPECT_FALSE(Item("AdCard/Frame/ButtonFinish")) << "not before the countdown";
    ASSERT_TRUE(WatchTheAdToItsEnd());
    EXPECT_FALSE(AdCardShown());
    EXPECT_EQ(Save().boostBonusCount, marks + 1);
}

}  // namespace
