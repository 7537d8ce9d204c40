/*
 * Plays the crafter and its drones through real frames in a small level. StartWith() fixes the
 * upgrade values before the game boots, and the tests then place zombies, let time run and read
 * the drones' states, ammunition and targets. The crafter lists zombies in range, the drones pick
 * targets from that list, and a drone out of shots goes back to the crafter to refill. Because
 * these steps take game time, the lengths of the runs matter: checking too early would find a
 * drone still on its way.
 */
#include "engine/drawing/Renderers.h"
#include "game/wall/BaseFixture.h"

namespace basetest {
namespace {

class DronesTest : public BaseTest {
protected:
    /// Boots with drones (the upgrade "drones" at that value), 10 shots each of 20 damage and a
    /// drone range of 8.
    void StartWith(float drones) {
        // The values are changed in the configuration itself, so they pass through the same
        // calculation as real upgrades. The range counts in tenths: 80 becomes 8.
        Start([drones](Json& json) {
            Json& upgrades = json["game_data"]["upgrades_v2"];
            upgrades["drones"]["start"] = drones;
            upgrades["drones_ammo"]["start"] = 10;
            upgrades["drones_damage"]["start"] = 20;
            upgrades["drones_range"]["start"] = 80;
        });
        Step(2);  // the level set-up spawns them one frame later
    }

    // Skips empty places and switched-off drones, so the size of the result is the number of
    // drones in play.
    std::vector<game::Drone*> Active() {
        std::vector<game::Drone*> active;
        for (game::Drone* drone : Drones().drones)
            if (drone && drone->object().activeInHierarchy()) active.push_back(drone);
        return active;
    }
};

TEST_F(DronesTest, NewDronesReturnIdleWithTheirBarAndThenScout) {
    // Only whole drones are spawned: 2.7 gives 2 and is not rounded up to 3.
    StartWith(2.7f);
    ASSERT_EQ(Active().size(), 2u);
    EXPECT_FLOAT_EQ(Crafter().Range(), 8);
    for (game::Drone* drone : Active()) {
        // Spawned empty on their way to the crafter, unless they appeared right beside it.
        if (drone->_state == game::DroneState::ReturningToCrafter)
            EXPECT_FLOAT_EQ(drone->ammo, 0);
        else
            EXPECT_EQ(drone->_state, game::DroneState::Idle);
    }
    // Long enough for the flight back and the refill, but short enough to find the drones still
    // idle with the ammunition bar showing.
    Run(4);
    for (game::Drone* drone : Active()) {
        ASSERT_EQ(drone->_state, game::DroneState::Idle);
        EXPECT_FLOAT_EQ(drone->ammo, 10);  // refilled at the crafter
        EXPECT_TRUE(drone->canvasObject->activeSelf());
    }
    Run(6);
    for (game::Drone* drone : Active()) {
        EXPECT_EQ(drone->_state, game::DroneState::Scout);
        EXPECT_FALSE(drone->canvasObject->activeSelf());
        // Scouting stays within 80 percent of the range, here 6.4 from the centre. The small
        // addition allows for rounding.
        EXPECT_LE(glm::length(glm::vec2(drone->ai->destination())), 0.8f * 8 + 1e-4f);
    }
}

TEST_F(DronesTest, TwoDronesNeverChaseOneZombie) {
    StartWith(2);
    Run(10);  // both scouting with full ammunition
    game::Enemy& zombie = Zombie({3, 3});
    // Gives the crafter time to list the zombie and one drone time to claim it. The other has to
    // go on scouting, although the same target is on the list.
    Run(1.2f);
    ASSERT_EQ(Crafter().targets, (std::vector<game::Enemy*>{&zombie}));
    int attacking = 0;
    for (game::Drone* drone : Active()) {
        if (drone->_state == game::DroneState::Attack) {
            ++attacking;
            EXPECT_EQ(drone->CurrentTarget(), &zombie);
        } else {
            EXPECT_EQ(drone->_state, game::DroneState::Scout);
        }
    }
    EXPECT_EQ(attacking, 1);
}

TEST_F(DronesTest, ShootsOnceASecondWithinReachThenRefills) {
    StartWith(1);
    Run(10);
    game::Drone& drone = *Active().front();
    ASSERT_EQ(drone._state, game::DroneState::Scout);
    game::Enemy& zombie = Zombie({2, 4});
    std::vector<double> shots;
    float ammo = drone.ammo;
    engine::Time::SetTimeScale(1);
    // The limit on game time ends the loop if the drone stops shooting; the count of shots then
    // fails instead of the test hanging.
    while (drone.ammo > 0 && engine::Time::time() < 60) {
        // Single frames are needed to catch the moment a shot leaves, since the distance has to be
        // measured before either side moves on.
        engine::World::Get().Frame(1.0 / 60);
        if (drone.ammo < ammo) {
            shots.push_back(engine::Time::time());
            const glm::vec3 d = zombie.object().position() - drone.object().position();
            EXPECT_LT(glm::dot(d, d), game::Drone::kShootDistanceSquared);
        }
        ammo = drone.ammo;
    }
    ASSERT_EQ(shots.size(), 10u);
    for (std::size_t i = 1; i < shots.size(); ++i) EXPECT_GE(shots[i] - shots[i - 1], 1 - 1e-3);
    // Every shot was booked on the zombie and lands there.
    Run(2);
    // Ten shots of 20 take 200 from the zombie's 1000. The damage on its way is back at 0, so no
    // shot was booked without landing.
    EXPECT_FLOAT_EQ(zombie.health, 1000 - 10 * 20);
    EXPECT_FLOAT_EQ(zombie.damageOnWay, 0);
    // Out of shots: back to the crafter for more.
    EXPECT_NE(drone._state, game::DroneState::Attack);
    // Waits at most five seconds, frame by frame, and stops at the first idle frame.
    for (int frame = 0; frame < 60 * 5 && drone._state != game::DroneState::Idle; ++frame)
        engine::World::Get().Frame(1.0 / 60);
    EXPECT_EQ(drone._state, game::DroneState::Idle);
    EXPECT_FLOAT_EQ(drone.ammo, 10);
}

TEST_F(DronesTest, DoomedOrDeadZombiesLeaveTheCrafterList) {
    StartWith(0);
    game::Enemy& far = Zombie({20, 0});
    game::Enemy& near = Zombie({3, 0});
    game::Enemy& doomed = Zombie({0, 3}, 10);
    // Damage already on its way equals the health of 10, so the zombie counts as dead and must not
    // draw more shots. The far one is left out for its distance.
    doomed.damageOnWay = 10;
    Run(0.6f);
    EXPECT_EQ(Crafter().targets, (std::vector<game::Enemy*>{&near}));
    // Walking out of range keeps it listed; dying does not.
    near.object().SetPosition({20, 2, 0});
    Run(0.6f);
    EXPECT_EQ(Crafter().targets, (std::vector<game::Enemy*>{&near}));
    near.object().SetActive(false);
    Run(0.6f);
    EXPECT_TRUE(Crafter().targets.empty());
    EXPECT_NE(&far, &near);
}

TEST_F(DronesTest, RangeUpgradeAndRemoval) {
    StartWith(2);
    struct Case {
        float value;
        float range;
    };
    // 150 gives 15 by the same tenths. A value of 0 must leave the last range in place, so the
    // order of the two cases matters.
    for (const Case c : {Case{150, 15}, Case{0, 15}}) {
        Data().gm()->upgradesData.Find(std::string("drones_range"))->start = c.value;
        // Without a step, the levels bought add nothing and the start value alone sets the range.
        Data().gm()->upgradesData.Find(std::string("drones_range"))->step = 0;
        Crafter().UpdateRange();
        EXPECT_FLOAT_EQ(Crafter().Range(), c.range) << c.value;
    }
    // Asking for more drones than the two that exist has to empty the list and stop there.
    Drones().RemoveDrones(3);
    EXPECT_TRUE(Drones().drones.empty());
    EXPECT_TRUE(Active().empty());
}

TEST_F(DronesTest, RangeCircleDrawsTheRange) {
    StartWith(0);
    engine::Scene& scene = *engine::World::Get().activeScene();
    engine::Object& circle = scene.CreateObject("ShootRange", &Crafter().object());
    auto& line = circle.AddComponent<engine::LineRenderer>();
    circle.SetActive(false);
    Crafter().shootRange = &circle;
    Crafter().DoCircleRenderer();
    // 128 segments need 129 points, the last one closing the circle. Point 32 is a quarter of the
    // way round, so it lies straight above the centre at the full range of 8.
    ASSERT_EQ(line.points.size(), 129u);
    EXPECT_NEAR(line.points.front().x, 8, 1e-4f);
    EXPECT_NEAR(line.points[32].y, 8, 1e-4f);
    EXPECT_TRUE(circle.activeSelf());
    EXPECT_TRUE(Crafter().IsInRange(scene.CreateObject("Near")));
}

}  // namespace
}  // namespace basetest
