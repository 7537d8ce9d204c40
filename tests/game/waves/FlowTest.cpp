/*
 * Checks what surrounds a wave: how many zombies it plans, how streak and death mode change their
 * health, and what a finished wave writes to the save. SetUp boots the game, so the tests change
 * settings and save data on the running game and then call the manager concerned.
 */
#include "game/zombies/ZombieFixture.h"

#include <set>

namespace {

using game::enemyTypes;

class FlowTest : public zombietest::ZombieTest {
protected:
    void SetUp() override {
        ZombieTest::SetUp();
        Start();
    }
    game::Settings& Settings() { return Data().gm()->settings; }
};

TEST_F(FlowTest, BeyondThePlanAWaveRepeatsALateOneMadeLarger) {
    Settings().waveIncreasePercent = 0.25f;
    Enemies().wave = 5;  // the sixth wave of a plan of two: factor 1 + 0.25 × (5 - 2 + 1)
    std::set<std::size_t> sizes;
    // The wave to repeat is drawn at random, so many draws collect the sizes that occur. The
    // factor is 2, which makes 400 and 6 out of 200 and 3.
    for (int draw = 0; draw < 20; ++draw) {
        Enemies().GetNumberOfEnemies();
        sizes.insert(Enemies().zombiesList->size());
    }
    EXPECT_EQ(sizes, (std::set<std::size_t>{400, 6}));
}

TEST_F(FlowTest, StreakAndDeathModeMakeZombiesTougher) {
    Settings().undefeated = true;
    Settings().deathMode = true;
    Data().gm()->wavesData.z1Base = 20;
    Data().gm()->wavesModifiers.clear();
    Enemies().GetBaseStats();
    Data().data.bonusHealth = 0.5f;
    // Both bonuses multiply: 20 × 1.5 × 1 = 30 and 20 × 1.5 × 2 = 60. Each case spawns a new
    // zombie to pick up its modifier.
    for (const auto& [modifier, health] : {std::pair{1.0f, 30.0f}, std::pair{2.0f, 60.0f}}) {
        Data().data.currentDeathModifier = modifier;
        const game::Enemy& walker = Spawn(enemyTypes::walk, {10, 10, 0});
        EXPECT_FLOAT_EQ(walker.maxHealth, health) << "base 20 at the first wave";
    }
}

TEST_F(FlowTest, StreakBonusesGrowUpToTheirCaps) {
    Settings().undefeated = true;
    Settings().undefeatedMaxHealth = 0.5f;
    Data().gm()->undefeatedModifiers = {{.wavesWon = 3, .health = 0.2f}};
    Data().data.bonusHealth = 0;
    // Each cycle adds 0.2, and the third sum of 0.6 is cut to the cap of 0.5.
    for (const float expected : {0.2f, 0.4f, 0.5f}) {
        Data().data.undefeatedCount = 3;  // each cycle is a new streak after a retry
        Flow().ApplyUndefeatedModifiers();
        EXPECT_FLOAT_EQ(Data().data.bonusHealth, expected);
    }
    Data().data.undefeatedCount = 2;
    Flow().ApplyUndefeatedModifiers();
    EXPECT_FLOAT_EQ(Data().data.bonusHealth, 0.5f);
}

TEST_F(FlowTest, AWinCountsForTheStreakOnlyWithoutAnAdContinue) {
    Settings().undefeated = true;
    Settings().undefeatedStartsAtWave = 1;
    for (const bool watchedAd : {true, false}) {
        const int streak = Data().data.undefeatedCount;
        Enemies().StartWave();
        Enemies().watchedAd = watchedAd;
        // Pending spawns go first, so that no later pass puts zombies on the field after
        // KillEnemies.
        Enemies().CancelPendingSpawns();
        Enemies().KillEnemies();
        Flow().StartFinishedWave(true);
        Run(4);
        EXPECT_EQ(Data().data.undefeatedCount, streak + (watchedAd ? 0 : 1)) << watchedAd;
    }
}

TEST_F(FlowTest, TheNextWavesNewKindsAreIntroducedOnce) {
    Data().data.enemyNotifications = {std::string("z1")};
    Enemies().StartWave();
    Enemies().CancelPendingSpawns();
    Enemies().KillEnemies();
    Flow().StartFinishedWave(true);
    Run(4);
    ASSERT_EQ(Enemies().wave, 1);
    // z1 was already known, so only z2 is appended.
    EXPECT_EQ(Data().data.enemyNotifications,
              (std::vector<game::Text>{std::string("z1"), std::string("z2")}))
        << "the second wave brings crawlers";
    EXPECT_TRUE(Flow().newEnemies.empty());
}

}  // namespace
