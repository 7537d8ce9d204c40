/*
 * Plays waves at two time scales and two frame rates and checks spawning, victory, retry and
 * payout. Of the first wave's 200 zombies at most 150 live at once and the rest follow about 5 s
 * later, so a win takes a kill, a wait for that pass and another kill. The fixture's own Run hides
 * the inherited one and takes its scale and frame rate from the parameter.
 */
#include "game/zombies/ZombieFixture.h"

namespace {

class WaveTest : public zombietest::ZombieTest,
                 public ::testing::WithParamInterface<std::tuple<float, int>> {
protected:
    void SetUp() override {
        ZombieTest::SetUp();
        Start();
    }
    void Run(float seconds) {
        const auto [scale, fps] = GetParam();
        ZombieTest::Run(seconds, scale, fps);
    }
};

TEST_P(WaveTest, AWaveOf200SpawnsInPassesOfAtMost150Alive) {
    Enemies().StartWave();
    ASSERT_TRUE(Enemies().waveActive);
    EXPECT_EQ(Enemies().TotalZombies(), 200);
    EXPECT_EQ(Enemies().enemyCount, 150);
    EXPECT_EQ(Enemies().EnemyCounterText(), "200");

    // Leaves 90 alive. The 50 still to come fit under the limit of 150, so the next pass brings
    // the count to 140.
    KillAlive(60);
    EXPECT_EQ(Enemies().EnemyCounterText(), "140");  // planned minus removed while spawning
    Run(4.8f);
    EXPECT_EQ(Enemies().enemyCount, 90) << "the next pass comes 5 s after the first";
    Run(0.4f);
    EXPECT_EQ(Enemies().enemyCount, 140);
    EXPECT_FALSE(Enemies().spawning);
    EXPECT_EQ(Enemies().EnemyCounterText(), "140");

    KillAlive(140);
    EXPECT_EQ(Enemies().enemyKilled, 200);
    EXPECT_TRUE(game::EnemyFlowManager::Instance->finishWaveRunning);
    Run(4);
    EXPECT_FALSE(Enemies().waveActive);
    EXPECT_EQ(Enemies().wave, 1);
    EXPECT_TRUE(game::EnemyFlowManager::Instance->lastWaveWin);
}

TEST_P(WaveTest, AWaveCannotBeWonWhileTheWallIsDown) {
    Enemies().StartWave();
    KillAlive(60);
    Run(5.2f);
    ASSERT_FALSE(Enemies().spawning);
    Game().gameOver = true;
    KillAlive(200);
    EXPECT_FALSE(game::EnemyFlowManager::Instance->finishWaveRunning);
    Run(4);
    EXPECT_TRUE(Enemies().waveActive) << "not won behind the game-over screen";

    // The player continues with nothing left on the field: the wave is won by the next look of
    // the spawner at the latest.
    Game().gameOver = false;
    // Up to 5 s until the spawner looks again, then 4 s for the victory to run its course.
    Run(5 + 4);
    EXPECT_FALSE(Enemies().waveActive);
    EXPECT_TRUE(game::EnemyFlowManager::Instance->lastWaveWin);
    EXPECT_EQ(Enemies().wave, 1);
}

TEST_P(WaveTest, AWaveIsWonOnceWhileItsVictoryMenuIsOpen) {
    Enemies().StartWave();
    KillAlive(60);
    Run(5.2f);
    KillAlive(200);
    Run(4);
    ASSERT_EQ(Enemies().wave, 1);
    Enemies().waveActive = true;  // as while the victory menu waits for the claim
    // Long enough for at least two more looks of the spawner, either of which could win the empty
    // wave a second time.
    Run(12);
    EXPECT_EQ(Enemies().wave, 1);
    EXPECT_FALSE(Flow().finishWaveRunning);
}

TEST_P(WaveTest, ARetryRemovesTheZombiesWithoutWinning) {
    Enemies().StartWave();
    Game().gameOver = true;
    game::EnemyFlowManager::Instance->WaveFailed();
    EXPECT_TRUE(Enemies().enemies.empty());
    // Only the first pass had spawned, so 150 count as removed rather than 200.
    EXPECT_EQ(Enemies().enemyKilled, 150);
    Run(1);
    EXPECT_FALSE(Enemies().waveActive);
    EXPECT_FALSE(game::EnemyFlowManager::Instance->lastWaveWin);
    EXPECT_EQ(Enemies().wave, 0);
    EXPECT_FALSE(Game().gameOver);
}

TEST_P(WaveTest, ADeathPaysItsHealthInCoins) {
    Enemies().StartWave();
    game::Enemy& zombie = *Enemies().enemies.front();
    const float before = Save().money;
    const float reward = zombie.maxHealth;
    zombie.damageOnWay = 30;
    // The hit exceeds the health by 5, but the reward is maxHealth and the excess pays nothing.
    zombie.Hit(zombie.health + 5, false, false);
    EXPECT_FLOAT_EQ(Save().money, before + reward);
    EXPECT_FLOAT_EQ(Enemies().waveGoldCollected, reward);
    EXPECT_TRUE(zombie.isDeleting);
    EXPECT_EQ(Enemies().enemies.size(), 149u);
    // A shot landing on the dead changes its bookkeeping only.
    zombie.Hit(10, false, false);
    EXPECT_FLOAT_EQ(Save().money, before + reward);
    EXPECT_EQ(Enemies().enemyKilled, 1);
}

INSTANTIATE_TEST_SUITE_P(SpeedsAndFrameRates, WaveTest,
                         ::testing::Combine(::testing::Values(1.0f, 3.0f),
                                            ::testing::Values(20, 60)));

}  // namespace
