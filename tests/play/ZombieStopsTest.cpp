#include "Driver.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/navigation/PathAgent.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/data/DataManager.h"
#include "game/powerups/GamePowerupManager.h"
#include "game/wall/WallManager.h"
#include "game/waves/EnemyManager.h"
#include "game/world/GameManager.h"
#include "game/zombies/Enemy.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <memory>
#include <vector>

namespace {

using game::Enemy;

/// The whole game on a fresh save with the wall standing and no tower, so that nothing shoots:
/// walkers put on the field go round the wall from route point to route point.
class ZombiesRoundTheWall : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::ResetErrorCount();
        app::Options options;
        options.dataDir = dir.Path().string();
        options.seed = 7;
        driver = std::make_unique<playtest::Driver>(options);
        driver->SkipTutorial();
        for (int i = 0; i < 600 && !Loaded(); ++i) driver->Advance(0.1);
        ASSERT_TRUE(Loaded());
        Enemies().wave = 4;  // the wall shows from the fourth wave on
        Wall().ShowWall();
        Wall().FindActiveWallColliders();
        ASSERT_TRUE(Wall().HasActiveWallColliders());
        Enemies().GetBaseStats();
    }
    void TearDown() override {
        driver.reset();
        EXPECT_EQ(engine::Log::ErrorCount(), 0);
    }

    static bool Loaded() {
        const game::GameManager* game = game::GameManager::Instance.get();
        return game && game->gameLoaded && game::EnemyManager::Instance;
    }
    static game::EnemyManager& Enemies() { return *game::EnemyManager::Instance.get(); }
    static game::WallManager& Wall() { return *game::WallManager::Instance.get(); }
    static game::GamePowerupManager& Powerups() {
        return *game::GamePowerupManager::Instance.get();
    }

    static Enemy& Walker(glm::vec3 at) {
        Enemies().SpawnEnemyObject({.enemyType = game::enemyTypes::walk, .position = at}, nullptr);
        return *Enemies().enemies.back();
    }
    static glm::vec3 At(const Enemy& enemy) { return enemy.object().position(); }
    static bool Moves(const Enemy& enemy) { return enemy.ai->agent().canMove; }
    void Play(double seconds) { driver->Advance(seconds); }

    /// A seed whose first roll of [0, 1] is above one half, or not.
    static std::uint64_t SeedRolling(bool aboveHalf) {
        for (std::uint64_t seed = 1;; ++seed) {
            engine::Random::Seed(seed);
            if ((engine::Random::Range(0.0f, 1.0f) > 0.5f) == aboveHalf) return seed;
        }
    }

    testsupport::TempDir dir;
    std::unique_ptr<playtest::Driver> driver;
};

// The clip event that may send a zombie elsewhere: on a roll above one half the walker takes a
// new route point round the wall and walks again; otherwise it is left as it was.
TEST_F(ZombiesRoundTheWall, AClipEventSendsAWalkerToANewRoutePointOnHalfTheRolls) {
    for (const bool passes : {true, false}) {
        SCOPED_TRACE(passes ? "roll above one half" : "roll of one half or less");
        Enemy& walker = Walker({18, 4, 0});
        Play(1);
        ASSERT_EQ(walker.currentTargetMode, Enemy::TargetMode::Dynamic);
        ASSERT_TRUE(walker.dynamicRoutePointActive);
        walker.SetMovementEnabled(false, false);
        const glm::vec3 before = walker.lockedTargetPosition;

        engine::Random::Seed(SeedRolling(passes));
        walker.MaybeFindNewTarget();
        EXPECT_EQ(Moves(walker), passes);
        EXPECT_EQ(walker.movementEnabled, passes);
        const float moved = glm::distance(walker.lockedTargetPosition, before);
        if (passes) {
            EXPECT_GE(moved, 1.0f) << "another route point round the wall";
            EXPECT_GE(Wall().GetDistanceToClosestActiveWall(walker.lockedTargetPosition),
                      Enemy::RoutePointMinWallDistance - 0.01f);
        } else {
            EXPECT_EQ(moved, 0.0f);
        }
        walker.KillEnemy();
    }
}

// Holding the zombies stops every one in play, and the behaviour refreshes that run meanwhile do
// not set them walking again; letting go moves them on. A zombie that is dying stays still.
TEST_F(ZombiesRoundTheWall, HeldZombiesStandUntilLetGoAndTheDyingNeverWalkAgain) {
    std::vector<Enemy*> walkers{&Walker({18, 4, 0}), &Walker({-18, 2, 0}), &Walker({4, 18, 0})};
    Play(1);
    Enemy& dying = *walkers.back();
    walkers.pop_back();
    dying.Hit(dying.health + 1, false, false);
    ASSERT_TRUE(dying.isDeleting);
    ASSERT_TRUE(dying.object().activeInHierarchy()) << "its death clip still plays";

    Powerups().StopEnemies();
    std::vector<glm::vec3> held;
    held.reserve(walkers.size());
    for (const Enemy* walker : walkers) held.push_back(At(*walker));
    Play(2);
    for (std::size_t i = 0; i < walkers.size(); ++i) {
        EXPECT_FALSE(Moves(*walkers[i]));
        EXPECT_LT(glm::distance(At(*walkers[i]), held[i]), 1e-4f) << i;
    }

    Powerups().ResumeEnemies();
    EXPECT_FALSE(Moves(dying));
    Play(2);
    for (std::size_t i = 0; i < walkers.size(); ++i)
        EXPECT_GT(glm::distance(At(*walkers[i]), held[i]), 0.5f) << i;
}

}  // namespace
