#include "Driver.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/buildings/BuildingSlot.h"
#include "game/buildings/Tower.h"
#include "game/data/DataManager.h"
#include "game/wall/WallManager.h"
#include "game/waves/EnemyManager.h"
#include "game/world/GameManager.h"
#include "game/zombies/Enemy.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <memory>
#include <tuple>

namespace {

/// The first waves of a fresh game, before the wall shows: the zombies walk up to the crafter.
/// One tower stands on the slot east of it, at a time scale and frame rate of the test's choice.
class ZombiesBeforeTheWall : public ::testing::TestWithParam<std::tuple<float, int>> {
protected:
    void SetUp() override {
        engine::Log::ResetErrorCount();
        app::Options options;
        options.dataDir = dir.Path().string();
        options.seed = 5;
        driver = std::make_unique<playtest::Driver>(options);
        driver->SkipTutorial();
        for (int i = 0; i < 600 && !Loaded(); ++i) driver->Advance(0.1);
        ASSERT_TRUE(Loaded());
        game::DataManager::Instance->data.money = 1000;
        for (game::BuildingSlot* slot : Game().buildingSlots)
            if (slot && slot->index == 1) slot->BuyTower();
        driver->Advance(3);
        ASSERT_FALSE(Wall().HasActiveWallColliders());
        for (engine::Object* child : Game().buildingContainer->children())
            if (auto* built = child->GetComponent<game::Tower>(); built && built->IsActive())
                tower = built;
        ASSERT_NE(tower, nullptr);
        crafter = Game().FindCrafter()->GetComponent<engine::Collider2D>();
        ASSERT_NE(crafter, nullptr);
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        driver.reset();
        EXPECT_EQ(engine::Log::ErrorCount(), 0);
    }

    static bool Loaded() {
        const game::GameManager* game = game::GameManager::Instance.get();
        return game && game->gameLoaded && game::EnemyManager::Instance;
    }
    static game::GameManager& Game() { return *game::GameManager::Instance.get(); }
    static game::EnemyManager& Enemies() { return *game::EnemyManager::Instance.get(); }
    static game::WallManager& Wall() { return *game::WallManager::Instance.get(); }

    /// Whether the tower could fire at a zombie standing here.
    bool TowerReaches(const game::Enemy& enemy) const {
        const glm::vec3 d = enemy.object().position() - tower->object().position();
        return glm::dot(d, d) <= tower->range * tower->range && tower->IsInRange(enemy.object());
    }
    bool AtTheCrafter(const game::Enemy& enemy) const {
        const glm::vec2 at = enemy.object().position();
        return glm::distance(crafter->ClosestPoint(at), at) < Enemy::DynamicPathArrivalDistance;
    }
    using Enemy = game::Enemy;

    testsupport::TempDir dir;
    std::unique_ptr<playtest::Driver> driver;
    game::Tower* tower = nullptr;
    engine::Collider2D* crafter = nullptr;
};

// Walkers from the west reach the crafter on the side that the eastern tower cannot reach. They
// must not wait there for good: they go round the crafter into the tower's fire, and the wave ends.
TEST_P(ZombiesBeforeTheWall, WalkersOutOfEveryTowersReachGoRoundTheCrafterUntilShot) {
    constexpr int kWalkers = 3;
    game::DataManager::Instance->curLevel->wavesPlan.Insert(Enemies().wave + 1,
                                                            {{270, "z1", kWalkers}});
    Enemies().StartWave();
    ASSERT_TRUE(Enemies().waveActive);
    const int killedBefore = Enemies().enemyKilled;

    const auto [scale, fps] = GetParam();
    engine::Time::SetTimeScale(scale);
    bool strandedOnce = false;  // some walker stood at the crafter where the tower cannot fire
    const int frames = static_cast<int>(240 * static_cast<float>(fps) / scale);
    for (int i = 0; i < frames && Enemies().enemyKilled - killedBefore < kWalkers; ++i) {
        engine::World::Get().Frame(1.0 / fps);
        for (const Enemy* enemy : Enemies().enemies)
            if (enemy->IsActive() && AtTheCrafter(*enemy) && !TowerReaches(*enemy))
                strandedOnce = true;
    }
    EXPECT_TRUE(strandedOnce) << "the walkers should have come to the tower's blind side";
    EXPECT_EQ(Enemies().enemyKilled - killedBefore, kWalkers);
    EXPECT_EQ(Enemies().enemyCount, 0);
    EXPECT_TRUE(Enemies().waveWon);
}

INSTANTIATE_TEST_SUITE_P(SpeedsAndFrameRates, ZombiesBeforeTheWall,
                         ::testing::Combine(::testing::Values(1.0f, 3.0f),
                                            ::testing::Values(20, 60)));

}  // namespace
