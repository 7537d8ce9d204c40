/*
 * Runs towers and bullets frame by frame against motionless zombies and checks shot timing, burst
 * spacing, the shape of the firing zone, damage booked ahead of impact, and the flight of a pooled
 * bullet. A test calls Play first, since Zombie writes to the enemy manager that Play has added to
 * the scene. It then buys a tower, sets its ammunition and places zombies around the node.
 * ShotTimes advances the game and turns drops in the tower's ammunition into times. The manager's
 * enemy list and each enemy's damageOnWay are the state that towers, bullets and tests share.
 */
#include "game/waves/EnemyManager.h"
#include "game/world/BattleFixture.h"
#include "game/zombies/Enemy.h"

namespace battletest {
namespace {

// Towers against zombies that stand still: sure body shots of 25 (no headshots, full accuracy).
class TowerFire : public BattleTest {
protected:
    void Play() {
        // Assigned before the base Play is called. Zombie goes through EnemyManager::Instance, so
        // the manager added here has to exist by then.
        extraScene = [](engine::Scene&, engine::Object& managers) {
            managers.AddComponent<game::EnemyManager>();
        };
        BattleTest::Play([](Json& json) {
            json["game_data"]["upgrades_v2"]["tower_headshot"]["start"] = 0;
            json["game_data"]["upgrades_v2"]["tower_accuracy"]["start"] = 100;
        });
    }

    /// A zombie stand-in at a point: an enemy with aim points, listed where towers look.
    game::Enemy& Zombie(glm::vec2 at, float health = 1000,
                        game::enemyTypes kind = game::enemyTypes::walk) {
        engine::Scene& scene = *engine::World::Get().activeScene();
        engine::Object& body = scene.CreateObject("Zombie");
        body.SetPosition({at.x, at.y, 0});
        auto& enemy = body.AddComponent<game::Enemy>();
        enemy.enemyType = kind;
        enemy.health = enemy.maxHealth = health;
        // Both aim points are children of the body and move with it. AimBody is given no offset,
        // so a body shot flies to the very point passed to Zombie, while the head sits one unit
        // higher.
        enemy.aimBody = &scene.CreateObject("AimBody", &body);
        enemy.aimHead = &scene.CreateObject("AimHead", &body);
        enemy.aimHead->SetLocalPosition({0, 1, 0});
        game::EnemyManager::Instance->enemies.push_back(&enemy);
        return enemy;
    }

    /// The game times at which the tower fired, over some seconds in small frames.
    std::vector<double> ShotTimes(game::Tower& tower, double seconds) {
        std::vector<double> times;
        float before = tower.bullets;
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) {
            engine::World::Get().Frame(kFrame);
            // Adds one entry per bullet spent in this frame: a drop from 10 to 8 runs the loop for
            // 10 and 9 and stores the same time twice. If the count stayed or rose, the loop adds
            // nothing.
            for (float shot = before; shot > tower.bullets; shot -= 1)
                times.push_back(engine::Time::time());
            before = tower.bullets;
        }
        return times;
    }

    // Frame length in seconds. A shot is stamped after the frame that fired it, so a measured gap
    // can be off by about this much, and the tolerances of the gap checks allow for it.
    static constexpr double kFrame = 0.004;
};

TEST_F(TowerFire, OneTargetOneShotASecond) {
    Play();
    game::Node& node = Buy(0);
    node.tower->bullets = 10;
    const glm::vec3 at = node.object().position();
    game::Enemy& zombie = Zombie({at.x + 3, at.y});
    const std::vector<double> times = ShotTimes(*node.tower, 3.05);
    // The checks below read times[2], so fewer than three shots must end the test here.
    ASSERT_GE(times.size(), 3u);
    EXPECT_NEAR(times[1] - times[0], 1.0, 0.01);
    EXPECT_NEAR(times[2] - times[1], 1.0, 0.01);
    // Every bullet landed its damage, and nothing is pending once they all arrived.
    Step(30);
    // The expected health follows from the bullets really spent, not from a fixed count: four
    // shots would leave 1000 - 25 * 4 = 900.
    EXPECT_FLOAT_EQ(zombie.health, 1000 - 25.0f * static_cast<float>(10 - node.tower->bullets));
    EXPECT_FLOAT_EQ(zombie.damageOnWay, 0);
}

TEST_F(TowerFire, ABurstSpreadsItsShotsAndCapsTheGap) {
    Play();
    struct Case {
        int level;
        double gap;
    };
    for (const Case& c : {Case{4, 0.04}, Case{2, 0.05}}) {
        SCOPED_TRACE(c.level);
        // Both cases run in one battle, so each buys a node of its own.
        game::Node& node = Buy(c.level == 4 ? 0 : 5);
        node.UpgradeLevel(c.level, false);
        node.tower->bullets = node.tower->maxBullets;
        const glm::vec3 at = node.object().position();
        // One zombie for each shot of the burst, one unit apart. Level 4 puts them at x offsets
        // -2, -1, 0 and 1 from the tower.
        for (int i = 0; i < c.level; ++i) Zombie({at.x - 2 + static_cast<float>(i), at.y + 1});
        const std::vector<double> times = ShotTimes(*node.tower, 1.2);
        ASSERT_GE(times.size(), static_cast<std::size_t>(c.level));
        // Only the first burst is measured: level 4 means four shots and three gaps.
        for (int i = 1; i < c.level; ++i)
            EXPECT_NEAR(times[static_cast<std::size_t>(i)] - times[static_cast<std::size_t>(i) - 1],
                        c.gap, kFrame + 1e-6);
        // Empties the manager's list and the tower's own targets, so that the zombies of this case
        // draw no fire in the next one.
        game::EnemyManager::Instance->enemies.clear();
        node.tower->targets.clear();
    }
}

TEST_F(TowerFire, TheZoneReachesFartherSidewaysThanUpAndDown) {
    Play();
    game::Node& node = Buy(3);
    const float range = node.tower->range;
    const glm::vec3 at = node.object().position();
    // With a range of 10, a zombie 8 above is out of reach, while one 9.5 to the side is still
    // within it.
    const game::Enemy& above = Zombie({at.x, at.y + 0.8f * range});
    const game::Enemy& beside = Zombie({at.x + 0.95f * range, at.y});
    EXPECT_FALSE(node.tower->IsInRange(above.object()));
    EXPECT_TRUE(node.tower->IsInRange(beside.object()));
}

TEST_F(TowerFire, ADoomedZombieIsLeftAloneAndNoAmmunitionMeansNoShot) {
    Play();
    game::Node& first = Buy(0);
    game::Node& second = Buy(1);
    first.tower->bullets = second.tower->bullets = 10;
    const glm::vec3 at = first.object().position();
    // One shot of 25 dooms it: neither tower shoots at it again while that bullet flies.
    game::Enemy& weak = Zombie({at.x + 1.5f, at.y + 3}, 20);
    // Called only to let time pass. It watches the first tower alone, so the shots are counted
    // below from the ammunition of both.
    ShotTimes(*first.tower, 1.5);
    // Either tower may be the one that fires: 10 + 10 less one bullet is 19.
    EXPECT_EQ(first.tower->bullets + second.tower->bullets, 19);
    Step(60);
    EXPECT_TRUE(weak.isDeleting);

    game::Enemy& strong = Zombie({at.x + 1.5f, at.y + 3});
    first.tower->bullets = second.tower->bullets = 0;
    ShotTimes(*first.tower, 1.5);
    EXPECT_EQ(strong.health, 1000);
}

TEST_F(TowerFire, NothingIsFiredWhileAttacksArePaused) {
    Play();
    game::Node& node = Buy(0);
    node.tower->bullets = 10;
    const glm::vec3 at = node.object().position();
    Zombie({at.x + 2, at.y});
    Game().preventAttack = true;
    // At one shot a second, 2.5 seconds would hold at least two shots if the pause did not work.
    // The 1.1 seconds after it are enough for one.
    EXPECT_TRUE(ShotTimes(*node.tower, 2.5).empty());
    Game().preventAttack = false;
    EXPECT_FALSE(ShotTimes(*node.tower, 1.1).empty());
}

TEST_F(TowerFire, ABulletFliesToItsAimPointAndLandsItsDamageThere) {
    Play();
    game::Enemy& zombie = Zombie({5, 0});
    game::ObjectPoolManager& pool = *game::ObjectPoolManager::Instance.get();
    game::Bullet* bullet = pool.GetPooledObject<game::Bullet>("Bullet_1");
    ASSERT_NE(bullet, nullptr);
    bullet->object().SetPosition({0, 0, 0});
    bullet->Init(&zombie, zombie.aimBody, 30, 10, false, "Bullet_1", true);
    // The test books the damage on its way itself, as it launches the bullet without a tower.
    // Landing takes the 30 off again, which brings damageOnWay back to 0.
    zombie.damageOnWay += 30;
    const double start = engine::Time::time();
    // The bullet switches itself off on arrival. The limit of 2 seconds keeps the loop from
    // running forever if it never does.
    while (bullet->object().activeSelf() && engine::Time::time() - start < 2)
        engine::World::Get().Frame(kFrame);
    // 5 units at a speed of 10 take 0.5 seconds.
    EXPECT_NEAR(engine::Time::time() - start, 0.5, 0.02);
    EXPECT_FLOAT_EQ(zombie.health, 970);
    EXPECT_FLOAT_EQ(zombie.damageOnWay, 0);
    EXPECT_EQ(pool.AvailableCount("Bullet_1"), 2);  // back in the pool
}

}  // namespace
}  // namespace battletest
