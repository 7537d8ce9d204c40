/*
 * Follows workers through their round: idle by the crafter, out with a load to a tower short of
 * bullets or a damaged wall, and home again. Tests start the workers they need, create a demand,
 * advance the frames and check stock, health or worker state. Loads already on their way count
 * against a demand, so workers share jobs instead of all taking the same one. With the wall up, a
 * tower outside is reached by a link from kLinkStart to kLinkEnd.
 */
#include "game/powerups/GamePowerupManager.h"
#include "game/wall/BaseFixture.h"

#include <algorithm>

namespace basetest {
namespace {

class WorkersTest : public BaseTest {
protected:
    /// Boots with a number of workers (the upgrade "workers" at that value).
    void StartWith(float workers, const std::function<void(Json&)>& edit = {}) {
        // The edit runs after the worker count is written, so it may override it. The check is
        // needed because calling an empty std::function throws.
        Start([&](Json& json) {
            json["game_data"]["upgrades_v2"]["workers"]["start"] = workers;
            if (edit) edit(json);
        });
        Step(2);
    }

    // Skips null entries and inactive workers, so the size of the result is the number of workers
    // in play, not the length of the manager's list.
    std::vector<game::Worker*> Active() {
        std::vector<game::Worker*> active;
        for (game::Worker* worker : Workers().workers)
            if (worker && worker->object().activeInHierarchy()) active.push_back(worker);
        return active;
    }

    /// An empty tower on a slot.
    game::Tower& EmptyTower(int slot) {
        // Draining the field alone tells nobody. The display update, the dirty mark and the
        // refresh request follow it, so that workers learn of the demand about 0.1 s later.
        game::Tower& tower = *Buy(slot).tower;
        tower.bullets = 0;
        tower.UpdateBullets();
        Game().MarkTowerAssignmentsDirty();
        Workers().RequestAssignmentRefresh(0.1f);
        return tower;
    }

    // Requires both the idle state and a place within 2 units of the crafter, measured in x and y.
    // It is also true when no worker is active, so the caller has to know that there are some.
    bool AllIdleByTheCrafter() {
        const glm::vec3 crafter = Game().FindCrafter()->position();
        for (game::Worker* worker : Active()) {
            if (worker->workerState != game::WorkerState::Idle) return false;
            if (glm::distance(glm::vec2(worker->object().position()), glm::vec2(crafter)) > 2)
                return false;
        }
        return true;
    }
};

TEST_F(WorkersTest, SpawnsTheWholeNumberOfWorkersAroundTheCrafter) {
    // The fraction is cut off, not rounded: 2.7 gives two workers, not three.
    StartWith(2.7f);
    ASSERT_EQ(Active().size(), 2u);
    for (game::Worker* worker : Active()) {
        EXPECT_EQ(worker->workerType, game::WorkerType::Normal);
        const float distance = glm::length(glm::vec2(worker->object().position()));
        EXPECT_LE(distance, 1.1f + 1e-4f);
    }
    // A bought worker joins at once; a new set-up starts over from the upgrade.
    Workers().SpawnWorker(1, false);
    EXPECT_EQ(Active().size(), 3u);
    Workers().Setup();
    Step(2);
    EXPECT_EQ(Active().size(), 2u);
}

TEST_F(WorkersTest, ManyRequestsMakeOneRefreshAndEveryIdleWorkerSearchesOnce) {
    StartWith(3);
    Run(3);
    ASSERT_TRUE(AllIdleByTheCrafter());
    // Ends any refresh left over from the start and clears its handle, so that the next request
    // has to start a new routine.
    Workers().StopRoutine(Workers().assignmentRefreshRoutine);
    Workers().assignmentRefreshRoutine.Reset();
    Workers().RequestAssignmentRefresh(0.1f);
    const engine::RoutineHandle first = Workers().assignmentRefreshRoutine;
    // This request and the notification below must join the pending refresh. If either replaced
    // it, the handle kept in first would no longer be running.
    Workers().RequestAssignmentRefresh(0.1f);
    Workers().NotifyWorkerStateChanged(true);
    EXPECT_TRUE(first.IsRunning());
    // One tower of six loads' deficit: each worker takes its share, counting those on their way.
    game::Tower& tower = *Buy(0).tower;
    // Exactly two loads are missing, so two of the three workers go and the third finds the demand
    // covered.
    tower.bullets = tower.maxBullets - 2 * Game().maxLoad;
    Game().MarkTowerAssignmentsDirty();
    Run(0.15f);
    int carrying = 0;
    for (game::Worker* worker : Active())
        if (worker->targetTower == &tower) ++carrying;
    EXPECT_EQ(carrying, 2);
}

// Time scale and frames per second of one run. Scale 3 at 20 fps is the coarsest: each frame
// advances the game by 3 / 20 = 0.15 s.
struct Pace {
    float scale;
    int fps;
};

// Pace{3, 20} becomes "x3_at_20fps". GoogleTest accepts only letters, digits and underscores in
// such names, so the scale has to be a whole number; 1.5 would bring in a dot.
std::string PaceName(const ::testing::TestParamInfo<Pace>& info) {
    return fmt::format("x{}_at_{}fps", info.param.scale, info.param.fps);
}

class WorkersAtPace : public WorkersTest, public ::testing::WithParamInterface<Pace> {};

INSTANTIATE_TEST_SUITE_P(Paces, WorkersAtPace,
                         ::testing::Values(Pace{1, 60}, Pace{3, 60}, Pace{1, 20}, Pace{3, 20}),
                         PaceName);

TEST_P(WorkersAtPace, SupplyTowersAndNeverStayStuck) {
    const Pace pace = GetParam();
    StartWith(3);
    RaiseWall();
    game::Tower& near = EmptyTower(0);
    game::Tower& other = EmptyTower(1);
    ASSERT_GT(near.maxBullets, 0);
    Run(60, pace.scale, pace.fps);
    EXPECT_GE(near.bullets, near.maxBullets);
    EXPECT_GE(other.bullets, other.maxBullets);
    // With both towers full there is nothing left to carry, so anyone not home by the end of this
    // is stuck.
    Run(10, pace.scale, pace.fps);
    EXPECT_TRUE(AllIdleByTheCrafter());
}

TEST_P(WorkersAtPace, MendTheWallAndStopAtFullHealth) {
    const Pace pace = GetParam();
    StartWith(2);
    RaiseWall();
    Wall().UpdateWallLevel(false);
    const float full = Wall().maxWallHealth;
    Wall().DamageWall(100);
    Run(45, pace.scale, pace.fps);
    // Equality checks both ends: the whole 100 is mended, and the last load does not lift the wall
    // above its maximum.
    EXPECT_FLOAT_EQ(Wall().wallHealth, full);
    Run(10, pace.scale, pace.fps);
    EXPECT_TRUE(AllIdleByTheCrafter());
}

TEST_P(WorkersAtPace, CrossesTheWallByItsLinkToReachATowerOutside) {
    const Pace pace = GetParam();
    StartWith(1);
    RaiseWall();
    Run(3);
    game::Tower& outside = EmptyTower(3);
    // Makes sure that the wall bars the straight way; otherwise the tower could be supplied
    // without the link.
    ASSERT_TRUE(Wall().DoesSegmentCrossActiveWall({0, 0, 0}, outside.object().position()));
    game::Worker& worker = *Active().front();
    bool remembered = false;
    bool crossed = false;
    glm::vec3 before = worker.object().position();
    engine::Time::SetTimeScale(pace.scale);
    // Frames are driven by hand because the crossing has to be seen between two neighbouring
    // frames. The loop ends when the tower is full, or after 120 s of unscaled time.
    for (int frame = 0; frame < pace.fps * 120 && outside.bullets < outside.maxBullets; ++frame) {
        engine::World::Get().Frame(1.0 / pace.fps);
        remembered = remembered || worker.usingLinkTraversal;
        const glm::vec3 now = worker.object().position();
        // Taking the link shows as a move from near one end to near the other within a single
        // frame, so the last position is compared with the new one.
        if (glm::distance(glm::vec2(before), kLinkStart) < 1.5f &&
            glm::distance(glm::vec2(now), kLinkEnd) < 1.5f)
            crossed = true;
        before = now;
    }
    EXPECT_TRUE(remembered);
    EXPECT_TRUE(crossed);
    EXPECT_GE(outside.bullets, outside.maxBullets);
    Run(20, pace.scale, pace.fps);
    EXPECT_TRUE(AllIdleByTheCrafter());  // and back through the gate
}

TEST_F(WorkersTest, AWallJobCountsTheLoadsOnTheirWay) {
    StartWith(3);
    RaiseWall();
    Run(3);
    Wall().UpdateWallLevel(false);
    // Short of exactly one load: one worker goes, though its load repairs ten times as much.
    // Idle workers look for work every half second at most, so by then each has looked.
    Wall().DamageWall(Game().maxLoad);
    Run(0.6f);
    int toTheWall = 0;
    for (game::Worker* worker : Active())
        if (worker->curTarget == "Wall") ++toTheWall;
    EXPECT_EQ(toTheWall, 1);
    // What is on its way is counted as the plain load, not as the tenfold repair it will bring.
    EXPECT_FLOAT_EQ(Wall().HealthOnWay(), Game().maxLoad);
}

TEST_F(WorkersTest, NoJobsAfterTheFallButLoadsStillLand) {
    StartWith(2);
    Run(3);
    game::Tower& tower = EmptyTower(0);
    Run(0.3f);  // both have taken their loads
    // Set only after the loads are taken: it stops new jobs, while the two loads already carried
    // still arrive.
    Game().preventAttack = true;
    Run(15);
    EXPECT_FLOAT_EQ(tower.bullets, 2 * Game().maxLoad);
    EXPECT_TRUE(AllIdleByTheCrafter());
    Run(5);
    // Five more seconds add nothing, so nobody has fetched a third load.
    EXPECT_FLOAT_EQ(tower.bullets, 2 * Game().maxLoad);
}

TEST_F(WorkersTest, ALoadForAVanishedTowerGoesToTheNextOrBack) {
    StartWith(1);
    Run(3);
    game::Tower& first = EmptyTower(0);
    Run(1);  // on its way
    game::Worker& worker = *Active().front();
    ASSERT_EQ(worker.targetTower, &first);
    ASSERT_EQ(worker.workerState, game::WorkerState::Run);
    // The second tower has to be in need before the first one vanishes, so that the load has
    // somewhere else to go.
    game::Tower& second = EmptyTower(1);
    first.object().SetActive(false);
    Game().NotifyTowerDemandChanged();  // as a merge does
    // A single Step has to be enough; the worker does not first walk to the vanished tower.
    Step();
    EXPECT_EQ(worker.targetTower, &second);
    EXPECT_TRUE(worker.loaded);
    second.object().SetActive(false);
    Game().NotifyTowerDemandChanged();
    Step();
    EXPECT_EQ(worker.curTarget, "Crafter");
    // With no tower left, the load is given up at once, not on arrival at the crafter.
    EXPECT_FALSE(worker.loaded);
}

TEST_F(WorkersTest, EndingTheEpicBlessingRemovesOnlyEpicWorkers) {
    StartWith(2);
    Workers().SpawnWorker(2, true);
    ASSERT_EQ(Active().size(), 4u);
    // The workers from the start precede the epic ones in the list. Comparing the whole list later
    // shows that both stay, in their order, with no empty entries left behind.
    game::Worker* first = Workers().workers[0];
    game::Worker* second = Workers().workers[1];
    Workers().RemoveEpicWorkers();
    EXPECT_EQ(Workers().workers, (std::vector<game::Worker*>{first, second}));
    EXPECT_EQ(Active().size(), 2u);
}

TEST_F(WorkersTest, EpicWorkersCarryAndWalkByTheBlessing) {
    // The new hook extends the old one. It captures a copy, because calling extraScene from within
    // itself would never end. It has to be in place before StartWith boots the scene.
    const auto base = extraScene;
    extraScene = [base](engine::Scene& scene, engine::Object& managers) {
        base(scene, managers);
        managers.AddComponent<game::GamePowerupManager>();
    };
    StartWith(0);
    RaiseWall();
    Wall().UpdateWallLevel(false);
    game::GamePowerupManager& powerups = *game::GamePowerupManager::Instance.get();
    // Set before SpawnWorker, so that the epic worker has its modifiers from the start.
    powerups.blessingEpicWorkerModifierCarry = 3;
    powerups.blessingEpicWorkerModifierSpeed = 2;
    Workers().SpawnWorker(1, true);
    Workers().SpawnWorker(1, false);
    // StartWith(0) left the list empty, so the indexes follow the order of the two calls above.
    game::Worker& epic = *Workers().workers[0];
    game::Worker& normal = *Workers().workers[1];
    EXPECT_FLOAT_EQ(epic.speed, 2 * normal.speed);
    Run(3);
    const float full = Wall().maxWallHealth;
    Wall().DamageWall(100);
    bool sawLoad = false;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Step();
        if (epic.loaded) {
            EXPECT_FLOAT_EQ(epic.load, 3 * Game().maxLoad);
            sawLoad = true;
        }
    }
    // Without this, the check on the load would pass unnoticed if no frame ever saw the epic
    // worker loaded.
    EXPECT_TRUE(sawLoad);
    EXPECT_FLOAT_EQ(Wall().wallHealth, full);
}

TEST_F(WorkersTest, BoostDoublesTheSpeedAndShowsItsLines) {
    StartWith(1);
    game::Worker& worker = *Active().front();
    const float speed = worker.speed;
    ASSERT_GT(speed, 0);
    engine::Object& lines = engine::World::Get().activeScene()->CreateObject("Boost");
    worker.boostEffect = &lines;
    // The factor applies to the base speed, not to the current one: 2 doubles it, and a later 1
    // brings back the original and hides the lines.
    worker.BoostSpeed(2);
    EXPECT_FLOAT_EQ(worker.speed, 2 * speed);
    EXPECT_TRUE(lines.activeSelf());
    worker.BoostSpeed(1);
    EXPECT_FLOAT_EQ(worker.speed, speed);
    EXPECT_FALSE(lines.activeSelf());
}

// --- links ---

TEST_F(WorkersTest, AClearWayRemembersNoLink) {
    StartWith(1);
    RaiseWall();
    Run(3);
    game::Tower& inside = EmptyTower(1);
    game::Worker& worker = *Active().front();
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Step();
        EXPECT_FALSE(worker.usingLinkTraversal);
        // Staying more than one unit short of the link's outer end shows that the worker never
        // came out there, whatever the flag says.
        EXPECT_LT(worker.object().position().x, kLinkEnd.x - 1);
    }
    // Some bullets arrived, so the worker did walk and the checks above did not just watch it
    // stand still.
    EXPECT_GT(inside.bullets, 0);
}

TEST_F(WorkersTest, StandingAtAGateThatLeadsAwayDoesNotCrossIt) {
    StartWith(1);
    RaiseWall();
    Run(3);
    game::Worker& worker = *Active().front();
    // Puts the worker 0.3 beyond the link's near end, where it could take the link if nothing but
    // closeness counted.
    worker.object().GetComponent<engine::PathAgent>()->Teleport({kLinkStart.x + 0.3f, 0.2f, 0},
                                                                true);
    worker.DropOff();  // home to the crafter, which the gate's far end is no nearer to
    glm::vec2 before = worker.object().position();
    for (int frame = 0; frame < 60 * 8; ++frame) {
        Step();
        const glm::vec2 now = worker.object().position();
        // Crossing the link would show as a jump between its ends in one frame; a walking step
        // stays below 0.5.
        EXPECT_LT(glm::distance(now, before), 0.5f);
        before = now;
    }
    EXPECT_EQ(worker.workerState, game::WorkerState::Idle);
}

class WorkersOutsideTest : public WorkersTest, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Links, WorkersOutsideTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "OneWay" : "BothWays";
                         });

// A worker outside the wall by the gate's far end walks home through it only when the gate may be
// taken that way.
TEST_P(WorkersOutsideTest, TheGateLeadsInOnlyWhenItIsNotOneWay) {
    const bool oneWay = GetParam();
    StartWith(1);
    RaiseWall();
    Run(3);
    auto* gate = engine::World::Get().activeScene()->Find("Levels/Level_0/WorkerLinks/Gate");
    ASSERT_NE(gate, nullptr);
    gate->GetComponent<engine::PathLink>()->oneWay = oneWay;
    gate->SetActive(false);  // the graph takes the link anew
    gate->SetActive(true);
    game::Worker& worker = *Active().front();
    worker.object().GetComponent<engine::PathAgent>()->Teleport({kLinkEnd.x + 0.5f, 0.3f, 0}, true);
    worker.DropOff();  // empty-handed: back to the crafter
    Run(10);
    if (oneWay) {
        // It gets as near as the outside allows, and stays out.
        const glm::vec2 at = glm::vec2(worker.object().position()) / kWallRadii;
        EXPECT_GT(glm::dot(at, at), 0.95f);
        // The crafter is out of reach, so the worker never gets to settle down as idle.
        EXPECT_NE(worker.workerState, game::WorkerState::Idle);
    } else {
        EXPECT_EQ(worker.workerState, game::WorkerState::Idle);
        EXPECT_LT(glm::length(glm::vec2(worker.object().position())), 2);
    }
}

}  // namespace
}  // namespace basetest
