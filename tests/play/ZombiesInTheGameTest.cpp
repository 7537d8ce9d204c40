#include "PlayedGame.h"
#include "engine/core/Time.h"
#include "engine/navigation/PathAgent.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/buildings/BuildingSlot.h"
#include "game/data/DataManager.h"
#include "game/wall/WallManager.h"
#include "game/waves/EnemyManager.h"
#include "game/world/GameManager.h"
#include "game/zombies/Enemy.h"
#include "game/zombies/EnemyTypeUtility.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <set>

namespace {

using game::enemyTypes;

/// The whole game in the scene "Game" on a fresh save, with the wall standing and one tower
/// built, at a time scale and a frame rate of the test's choice.
class ZombiesInTheGame : public playing::PlayedAtSpeed {
protected:
    void SetUp() override {
        PlayedGame::SetUp();
        ASSERT_NO_FATAL_FAILURE(Boot(11));
        ASSERT_NO_FATAL_FAILURE(RaiseTheWall());
        Save().money = 1000;
        Game().buildingSlots.front()->BuyTower();
        driver->Advance(3);
    }

    /// Well inside the oval that the wall's sections draw.
    static bool InsideTheRing(const engine::Aabb& ring, glm::vec3 at) {
        const glm::vec2 radii = ring.Extents() - glm::vec2(kWallDepth);
        const glm::vec2 offset = (glm::vec2(at) - ring.Center()) / radii;
        return offset.x * offset.x + offset.y * offset.y < 1;
    }
    static constexpr float kWallDepth = 1;

    /// The next wave brings every kind; the insects come from the queen.
    static void PlanEveryKind() {
        game::DataManager& data = *game::DataManager::Instance.get();
        const std::vector<game::WaveData> plan{{0, "z1", 4},   {60, "z2", 3},  {120, "z3", 2},
                                               {180, "b1", 1}, {240, "z4", 2}, {300, "z5", 2},
                                               {30, "z6", 2},  {90, "z7", 1}};
        data.curLevel->wavesPlan.Insert(Enemies().wave + 1, plan);
    }
};

TEST_P(ZombiesInTheGame, EveryKindDoesItsOwnThingAndNoneWalksThroughTheWall) {
    PlanEveryKind();
    Enemies().StartWave();
    ASSERT_TRUE(Enemies().waveActive);
    engine::Aabb ring;
    ASSERT_TRUE(Wall().TryGetActiveWallBounds(ring));
    ASSERT_TRUE(InsideTheRing(ring, Enemies().crafterPosition));
    const float fullWall = Wall().wallHealth;
    std::set<enemyTypes> seen, atWall;
    bool throughWall = false;
    int facings = 0, wrongFacings = 0;
    Run(45, [&] {
        for (game::Enemy* enemy : Enemies().enemies) {
            if (!enemy->IsActive()) continue;
            const glm::vec3 at = enemy->object().position();
            if (InsideTheRing(ring, at)) throughWall = true;
            seen.insert(enemy->enemyType);
            // Pictures face the way they walk; four kinds are drawn the other way round.
            const glm::vec2 velocity = enemy->ai->agent().velocity;
            if (enemy->ai->agent().canMove && std::fabs(velocity.x) > 0.2f &&
                std::fabs(velocity.x) > std::fabs(velocity.y)) {
                const bool reversed = game::EnemyTypeUtility::UsesReversedFacing(enemy->enemyType);
                const bool facesRight = enemy->object().localScale().x > 0;
                ++facings;
                if (facesRight != ((velocity.x > 0) != reversed)) ++wrongFacings;
            }
            if (enemy->atTargetState) atWall.insert(enemy->enemyType);
        }
        // Keep the wall up: the test watches the zombies, not the game over.
        if (Wall().wallHealth < fullWall * 0.5f) Wall().DamageWall(-fullWall);
    });
    EXPECT_FALSE(throughWall);
    EXPECT_GT(facings, 100);
    EXPECT_LT(wrongFacings, facings / 20) << "a turn may lag a frame behind the walk";
    EXPECT_EQ(seen.size(), 9u) << "the queen's insects join the eight planned kinds";
    EXPECT_TRUE(atWall.contains(enemyTypes::big)) << "crushers go for the wall";
    EXPECT_TRUE(atWall.contains(enemyTypes::shooter)) << "shooters stop in range of the wall";
    EXPECT_FALSE(atWall.contains(enemyTypes::walk)) << "walkers circle the wall";
    EXPECT_GT(Enemies().enemyKilled, 0);
}

// The shooter stops within its range of the wall, and only there, whatever its path says.
using ZombiesAtTheWall = ZombiesInTheGame;

TEST_F(ZombiesAtTheWall, TheShooterStopsWithinItsRange) {
    game::DataManager::Instance->gm()->wavesData.z6Range = 2.5f;
    Enemies().GetBaseStats();
    for (const auto& [distance, stops] : {std::pair{2.0f, true}, std::pair{2.6f, false}}) {
        SCOPED_TRACE(distance);
        Enemies().SpawnEnemyObject({.enemyType = enemyTypes::shooter, .position = {20, -0.6f, 0}},
                                   nullptr);
        game::Enemy& enemy = *Enemies().enemies.back();
        const glm::vec3 onWall = Wall().FindClosestWallNoOffset(enemy.object());
        const glm::vec3 outwards = glm::normalize(enemy.object().position() - onWall);
        enemy.ai->Teleport(onWall + outwards * distance, true);
        ASSERT_NEAR(
            glm::length(Wall().FindClosestWallNoOffset(enemy.object()) - enemy.object().position()),
            distance, 0.05f);
        engine::World::Get().Frame(1.0 / 60);
        EXPECT_EQ(enemy.atTargetState, stops);
        enemy.KillEnemy();
    }
}

INSTANTIATE_TEST_SUITE_P(SpeedsAndFrameRates, ZombiesInTheGame,
                         ::testing::Combine(::testing::Values(1.0f, 3.0f),
                                            ::testing::Values(20, 60)));

}  // namespace
