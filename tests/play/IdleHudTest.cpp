#include "PlayedGame.h"
#include "engine/widgets/RectTransform.h"
#include "game/buildings/BuildingSlot.h"
#include "game/config/Settings.h"

#include <gtest/gtest.h>

#include <array>

namespace {

/// What the between-wave screen says and where a finger may press it.
class IdleHud : public playing::PlayedGame {
protected:
    /// A finger on the middle of an object's box.
    void TapMiddleOf(const std::string& path) {
        engine::Object* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        const std::array<glm::vec2, 4> corners =
            object->GetComponent<engine::RectTransform>()->ScreenCorners();
        driver->Tap((corners[0] + corners[2]) / 2.f);
        driver->Advance(0.5);
    }
};

TEST_F(IdleHud, TheCapsuleNamesTheWaveToComeAlsoAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(Boot(11));
    driver->Advance(2);
    EXPECT_EQ(TextAt("Canvas/ButtonStartContainer/NextWave/Number"), "1");

    // Five waves won on this level, with a tower standing, as a player who quits between waves.
    Save().money = 1000;
    Game().buildingSlots.front()->BuyTower();
    driver->Advance(2);
    Enemies().wave = 5;
    ASSERT_NO_FATAL_FAILURE(Restart());
    driver->Advance(2);

    ASSERT_EQ(Enemies().wave, 5);
    EXPECT_EQ(TextAt("Canvas/ButtonStartContainer/NextWave/Number"), "6");
}

TEST_F(IdleHud, AReadyGiftIsClaimedThroughEachOfItsParts) {
    // A gift that is ready at once, on the first screen between waves, one after another.
    ASSERT_NO_FATAL_FAILURE(Boot(12, [](game::GameData& data) {
        data.settings.prolongerStartAfterWave = 0;
        data.settings.prolongerWaitTimeBetween = 0;
        data.settings.prolonger = {{0, 3}, {0, 3}, {0, 3}};
    }));
    driver->Advance(2);
    // The word under the gift, the gems on it and the gift itself each claim it.
    for (const char* part :
         {"Canvas/Prolonger/Ready", "Canvas/Prolonger/Reward/Gem", "Canvas/Prolonger/Gift"}) {
        ASSERT_TRUE(Shown("Canvas/Prolonger")) << part;
        const auto gems = Save().gems;
        ASSERT_NO_FATAL_FAILURE(TapMiddleOf(part));
        ASSERT_TRUE(Tap("ButtonClaim")) << part << "\n" << Paths();
        driver->Advance(2);
        EXPECT_EQ(Save().gems, gems + 3) << part;
    }
}

TEST_F(IdleHud, AGiftShowsItsTimeLeftUntilItIsReady) {
    ASSERT_NO_FATAL_FAILURE(Boot(13, [](game::GameData& data) {
        data.settings.prolongerStartAfterWave = 0;
        data.settings.prolongerWaitTimeBetween = 0;
        data.settings.prolonger = {{0, 3}, {30, 3}};
    }));
    driver->Advance(2);
    EXPECT_TRUE(Shown("Canvas/Prolonger/Ready"));
    EXPECT_FALSE(Shown("Canvas/Prolonger/Timer"));

    // The next gift counts down under the gift, and nothing claims it before its time.
    ASSERT_TRUE(Tap("Prolonger"));
    ASSERT_TRUE(Tap("ButtonClaim"));
    driver->Advance(2);
    ASSERT_TRUE(Shown("Canvas/Prolonger"));
    EXPECT_FALSE(Shown("Canvas/Prolonger/Ready"));
    EXPECT_TRUE(Shown("Canvas/Prolonger/Timer"));
    const auto gems = Save().gems;
    ASSERT_TRUE(Tap("Prolonger"));
    EXPECT_EQ(Save().gems, gems);
}

}  // namespace
