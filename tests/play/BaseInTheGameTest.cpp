/*
 * Plays the booted game through its own objects instead of taps, and checks that workers, wall,
 * waves and drones work together over long stretches. The fixture raises the wall and hands out
 * money; each test then arranges towers, damage or a planned wave, lets the game run, and samples
 * the state through a callback on the way. What is seen in passing is latched in flags and sums,
 * since the end state alone would not show it. The wave plan has to be in place before the wave is
 * started.
 */
#include "PlayedGame.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/buildings/BuildingSlot.h"
#include "game/buildings/Node.h"
#include "game/buildings/Tower.h"
#include "game/data/DataManager.h"
#include "game/drones/Crafter.h"
#include "game/drones/Drone.h"
#include "game/drones/DronesManager.h"
#include "game/upgrades/UpgradeHelper.h"
#include "game/wall/WallManager.h"
#include "game/waves/EnemyManager.h"
#include "game/workers/Worker.h"
#include "game/workers/WorkerManager.h"
#include "game/world/GameManager.h"
#include "game/zombies/Enemy.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <map>
#include <vector>

namespace {

/// The whole game in the scene "Game" on a fresh save with the wall standing, at a time scale
/// and a frame rate of the test's choice.
class BaseInTheGame : public playing::PlayedAtSpeed {
protected:
    void SetUp() override {
        PlayedGame::SetUp();
        // An ASSERT in a helper leaves only that helper, so the wrapper is what stops the set-up
        // when the boot or the wall fails.
        ASSERT_NO_FATAL_FAILURE(Boot(17));
        ASSERT_NO_FATAL_FAILURE(RaiseTheWall());
        Data().data.money = 100000;
    }

    static game::WorkerManager& Workers() { return *game::WorkerManager::Instance.get(); }

    /// Towers on every slot, all of them out of ammunition.
    std::vector<game::Tower*> EmptyTowers() {
        for (game::BuildingSlot* slot : Game().buildingSlots) {
            Game().buildingSlot = slot;
            slot->BuyTower();
        }
        driver->Advance(3);
        std::vector<game::Tower*> towers;
        // Children without a tower and inactive ones are skipped, so the result can be compared
        // with the number of slots.
        for (engine::Object* child : Game().buildingContainer->children())
            if (auto* tower = child->GetComponent<game::Tower>(); tower && child->activeSelf()) {
                tower->bullets = 0;
                tower->UpdateBullets();
                towers.push_back(tower);
            }
        // The demand is announced once, after the last tower has been emptied, so the workers are
        // assigned with all the empty towers in view.
        Game().NotifyTowerDemandChanged();
        Workers().RequestAssignmentRefresh(0.1f);
        return towers;
    }

    /// The next wave: one kind from four sides.
    void Plan(const char* kind, int each) {
        const std::vector<game::WaveData> plan{
            {0, kind, each}, {90, kind, each}, {180, kind, each}, {270, kind, each}};
        // The key comes from the wave number at the time of the call: with wave 0 the plan is
        // stored under 1. Four entries of `each` make four times that many zombies, so 3 gives 12.
        Data().curLevel->wavesPlan.Insert(Enemies().wave + 1, plan);
    }

    /// Watches the workers: a worker on a run that has not moved a tenth of a unit for the
    /// given game seconds is stuck.
    class StuckWatch {
    public:
        explicit StuckWatch(float limit) : limit(limit) {}
        void Check() {
            const double now = engine::Time::time();
            for (game::Worker* worker : game::WorkerManager::Instance->workers) {
                if (!worker || !worker->object().activeInHierarchy()) continue;
                Seen& seen = last[worker];
                const glm::vec2 at = worker->object().position();
                // The anchor moves only when the worker stops running or gets more than 0.1 away
                // from it, not at each check. Slow progress therefore adds up: at 0.03 a check,
                // the fourth check reaches 0.12 and restarts the clock.
                if (worker->workerState != game::WorkerState::Run ||
                    glm::distance(at, seen.at) > 0.1f) {
                    seen = {at, now};
                } else if (now - seen.since > limit) {
                    // Stays set for the life of the watch, so a worker that frees itself later
                    // still fails the test.
                    stuck = true;
                }
            }
        }
        bool stuck = false;

    private:
        struct Seen {
            glm::vec2 at{0, 0};
            double since = 0;
        };
        float limit;
        std::map<const game::Worker*, Seen> last;
    };

    bool AllIdleByTheCrafter() const {
        const glm::vec3 crafter = Game().FindCrafter()->position();
        for (const game::Worker* worker : Workers().workers) {
            if (!worker->object().activeInHierarchy()) continue;
            // Both points are cut to x and y, so a difference in depth does not count as distance.
            if (worker->workerState != game::WorkerState::Idle ||
                glm::distance(glm::vec2(worker->object().position()), glm::vec2(crafter)) > 2.5f)
                return false;
        }
        return true;
    }
};

TEST_P(BaseInTheGame, WorkersSupplyEveryTowerAndMendTheWallWithoutGettingStuck) {
    Workers().SpawnWorker(4, false);  // as if four more were bought
    // The two workers of a fresh save plus the four new ones.
    ASSERT_EQ(Workers().workers.size(), 6u);
    const std::vector<game::Tower*> towers = EmptyTowers();
    ASSERT_EQ(towers.size(), Game().buildingSlots.size());
    Wall().UpdateWallLevel(false);
    // The maximum is read after the level update, and serves both as the measure of the damage and
    // as the health expected after the repair.
    const float full = Wall().maxWallHealth;
    Wall().DamageWall(full / 4);
    StuckWatch watch(3);
    Run(200, [&] { watch.Check(); });
    EXPECT_FALSE(watch.stuck);
    for (const game::Tower* tower : towers) EXPECT_GE(tower->bullets, tower->maxBullets);
    EXPECT_FLOAT_EQ(Wall().wallHealth, full);
    Run(15);
    EXPECT_TRUE(AllIdleByTheCrafter());
}

TEST_P(BaseInTheGame, TheWallFallsAndTheWorkersStop) {
    Game().buildingSlots.front()->BuyTower();  // a wave needs a tower
    Run(3);
    Plan("z3", 2);  // crushers go for the wall
    Wall().UpdateWallLevel(false);
    // Taken from a full wall, this leaves 40 points, little enough for eight zombies to bring down
    // during the run.
    Wall().DamageWall(Wall().maxWallHealth - 40);
    Enemies().StartWave();
    ASSERT_TRUE(Enemies().waveActive);
    StuckWatch watch(3);
    Run(90, [&] { watch.Check(); });
    ASSERT_TRUE(Game().gameOver);
    EXPECT_TRUE(Game().preventAttack);
    EXPECT_FLOAT_EQ(Wall().wallHealth, 0);
    EXPECT_FALSE(watch.stuck);
    // Nobody takes a new job once the wall is down; whoever carried a load brings it back idle.
    Run(20);
    for (const game::Worker* worker : Workers().workers)
        if (worker->object().activeInHierarchy()) {
            EXPECT_FALSE(worker->loaded);
        }
    // Read a second time after the extra run: no returning worker may have mended the fallen wall.
    EXPECT_FLOAT_EQ(Wall().wallHealth, 0);
}

TEST_P(BaseInTheGame, DronesHuntTheZombiesInsideTheirRange) {
    game::UpgradeData* drones = game::UpgradeHelper::FindEntry(Data().data.upgradeData, "drones");
    ASSERT_NE(drones, nullptr);
    drones->level = 2;
    game::UpgradeData* range =
        game::UpgradeHelper::FindEntry(Data().data.upgradeData, "drones_range");
    ASSERT_NE(range, nullptr);
    range->level = 14;  // a range of 15 reaches past the wall
    game::DronesManager& manager = *game::DronesManager::Instance.get();
    // The levels are written straight into the save, so the set-up has to follow them; level 2
    // must then give two drones.
    manager.Setup();
    Run(8);
    ASSERT_EQ(manager.drones.size(), 2u);
    Game().buildingSlots.front()->BuyTower();  // a wave needs a tower
    Run(3);
    Plan("z1", 3);
    Enemies().StartWave();
    ASSERT_TRUE(Enemies().waveActive);
    const float fullWall = Wall().wallHealth;
    bool attacked = false;
    float shots = 0;
    const std::size_t spawned = 12;
    std::map<const game::Drone*, float> ammo;
    Run(90, [&] {
        for (const game::Drone* drone : manager.drones) {
            attacked = attacked || drone->_state == game::DroneState::Attack;
            // Only drops count, a rise being a reload: readings of 5, 3, 5, 4 add 2 and 1. A
            // drone's first reading adds nothing, because the map starts it at 0.
            if (drone->ammo < ammo[drone]) shots += ammo[drone] - drone->ammo;
            ammo[drone] = drone->ammo;
        }
        // Negative damage gives health back, which keeps the wall from falling and ending the
        // fight before the drones have had their time.
        if (Wall().wallHealth < fullWall * 0.5f) Wall().DamageWall(-fullWall);
    });
    EXPECT_TRUE(attacked);
    EXPECT_GT(shots, manager.maxAmmo);  // at least one reload
    EXPECT_LT(Enemies().enemies.size(), spawned);
}

// Two speeds times two frame rates run each test four times. The coarsest pair, speed 3 at 20
// frames, covers 0.15 game seconds a frame.
INSTANTIATE_TEST_SUITE_P(SpeedsAndFrameRates, BaseInTheGame,
                         ::testing::Combine(::testing::Values(1.0f, 3.0f),
                                            ::testing::Values(20, 60)));

}  // namespace
