/*
 * Plays the special rules of single kinds of zombie in a running battle. A test writes the numbers
 * it needs into the live configuration, spawns zombies at chosen points, then either calls their
 * methods directly or lets game time pass with Run. Results are read from the zombies themselves,
 * from the enemy manager's counters and from the save's money and gems. Where chance would decide,
 * the test first pins the outcome, by equal bounds or a chance of 0 or 1.
 */
#include "game/zombies/EnemySpecialBehaviour.h"
#include "game/zombies/ZombieFixture.h"

#include <glm/geometric.hpp>

namespace {

using game::enemyTypes;

class KindsTest : public zombietest::ZombieTest {
protected:
    // The order matters: the base SetUp registers the zombie templates and the managers' setup,
    // Start then boots the battle with them, and only after that is there a manager to ask for
    // base stats.
    void SetUp() override {
        ZombieTest::SetUp();
        Start();
        Enemies().GetBaseStats();  // as a wave's start does
    }
    // Returns a reference into the loaded configuration, so a write through it reaches the battle
    // already running.
    game::Waves& Waves() { return Data().gm()->wavesData; }
};

TEST_F(KindsTest, TheQueenLaysInsectsInRoundedCountsAndNotWhileShocked) {
    game::Enemy& queen = Spawn(enemyTypes::queen, {10, 10, 0});
    auto* laying = dynamic_cast<game::QueenEnemySpecialBehaviour*>(queen.specialBehaviour.get());
    ASSERT_NE(laying, nullptr);
    queen.Shock(true, false);
    Run(1);
    EXPECT_FLOAT_EQ(laying->spawnTimer, 0) << "a shocked queen's clock stands still";
    queen.Shock(false, false);

    // Halves go to the even neighbour: 2.5 lays two, 3.5 lays four.
    for (const auto& [drawn, laid] : {std::pair{2.5f, 2}, std::pair{3.5f, 4}}) {
        // Equal bounds leave the random draw one possible value, so the rounding alone decides the
        // count.
        Waves().z7SpawnMinCount = Waves().z7SpawnMaxCount = drawn;
        const std::size_t before = Enemies().enemies.size();
        const int planned = Enemies().TotalZombies();
        queen.SpawnInsects();
        // Fatal on a mismatch, because the checks below take the last enemy in the list for a
        // newly laid insect.
        ASSERT_EQ(Enemies().enemies.size(), before + laid);
        // Laid insects raise the wave's total as well as the list of living enemies.
        EXPECT_EQ(Enemies().TotalZombies(), planned + laid);
        const game::Enemy& child = *Enemies().enemies.back();
        EXPECT_EQ(child.enemyType, enemyTypes::insect);
        EXPECT_LE(glm::length(child.object().position() - queen.object().position()), 0.8f);
    }
}

TEST_F(KindsTest, TheInsectsFuseBurnsOnlyWhileItIsNotShocked) {
    // Fixes the fuse at 2 seconds. One second burns before the shock, the 3 shocked seconds do not
    // count, 0.8 more makes 1.8 and the last 0.4 makes 2.2, past the end.
    Waves().z8BerserkMinTime = Waves().z8BerserkMaxTime = 2;
    Waves().z8BerserkSpeedBoost = 2;
    game::Enemy& insect = Spawn(enemyTypes::insect, {10, 10, 0});
    Run(1);
    insect.Shock(true, false);
    Run(3);
    EXPECT_FALSE(insect.IsBerserk());
    insect.Shock(false, false);
    Run(0.8f);
    EXPECT_FALSE(insect.IsBerserk());
    Run(0.4f);
    ASSERT_TRUE(insect.IsBerserk());
    EXPECT_EQ(insect.currentTargetMode, game::Enemy::TargetMode::Wall);
    // The boost shows in the path agent's speed, measured against the insect's own speed field.
    EXPECT_FLOAT_EQ(insect.ai->agent().speed, insect.speed * 2);
}

TEST_F(KindsTest, TheBomberHitsEveryOtherZombieStrictlyInsideItsRangeAndLeavesUnpaid) {
    Waves().z5AreaRange = 1.5f;
    Waves().z5AreaDamage = 40;
    game::Enemy& bomber = Spawn(enemyTypes::bomber, {10, 10, 0});
    game::Enemy& near = Spawn(enemyTypes::walk, {11, 10, 0});
    game::Enemy& edge = Spawn(enemyTypes::walk, {10, 11.5f, 0});
    game::Enemy& weak = Spawn(enemyTypes::walk, {10, 9, 0});
    // A blast of 40 leaves these two alive if it reaches them, while the 10 health of the weak one
    // cannot survive it.
    near.health = edge.health = 100;
    weak.health = 10;
    const float nearHealth = near.health, edgeHealth = edge.health, money = Save().money;

    bomber.AreaDamage();
    EXPECT_FLOAT_EQ(near.health, nearHealth - 40);
    // The blast comes off damageOnWay as well as off the health, though nothing here had added to
    // it first, hence the negative value.
    EXPECT_FLOAT_EQ(near.damageOnWay, -40);
    EXPECT_FLOAT_EQ(edge.health, edgeHealth) << "1.5 away is not inside 1.5";
    EXPECT_TRUE(weak.isDeleting) << "those the blast kills are hit once and die";
    EXPECT_TRUE(bomber.isDeleting);
    // Counts the weak walker and the bomber itself.
    EXPECT_EQ(Enemies().enemyKilled, 2);
    // The reward is the victim's full maxHealth, not the 10 health it had left.
    EXPECT_FLOAT_EQ(Save().money, money + weak.maxHealth) << "only the blast's victim pays";
}

TEST_F(KindsTest, TheBlooberBurstsAsItDies) {
    Waves().z4AreaRange = 1.2f;
    Waves().z4AreaDamage = 15;
    game::Enemy& bloober = Spawn(enemyTypes::bloober, {10, 10, 0});
    game::Enemy& near = Spawn(enemyTypes::walk, {10.5f, 10, 0});
    const float health = near.health;
    // The killing hit counts the death; the burst is a separate call that must still work on a
    // dying zombie and not count it again.
    bloober.Hit(bloober.health, false, false);
    bloober.AreaDamage();  // the death clip's event
    EXPECT_FLOAT_EQ(near.health, health - 15);
    EXPECT_EQ(Enemies().enemyKilled, 1) << "its own death is counted once";
}

TEST_F(KindsTest, TheBossLeavesTheWallAfterItsBudgetAndComesBack) {
    auto& boss = dynamic_cast<game::EnemyBoss&>(Spawn(enemyTypes::boss, {10, 10, 0}));
    EXPECT_EQ(boss.currentTargetMode, game::Enemy::TargetMode::Wall);
    // Pins the budget, which is otherwise drawn at random. Six finished blows stay within it and
    // the seventh exceeds it.
    boss.maxAttacks = 6;
    for (int blow = 1; blow <= 6; ++blow) {
        boss.Attack();
        boss.AttackFinished();
    }
    EXPECT_FALSE(boss.attackResetPending);
    boss.Attack();
    boss.AttackFinished();
    ASSERT_TRUE(boss.attackResetPending);
    EXPECT_EQ(boss.currentTargetMode, game::Enemy::TargetMode::Dynamic);
    Run(15.2f);
    EXPECT_FALSE(boss.attackResetPending);
    EXPECT_EQ(boss.attackCount, 0);
    EXPECT_EQ(boss.currentTargetMode, game::Enemy::TargetMode::Wall);
    // The new budget is an even number from 6 to 12.
    EXPECT_TRUE(boss.maxAttacks >= 6 && boss.maxAttacks <= 12 && boss.maxAttacks % 2 == 0);
    boss.NukeEnemy(1);
    EXPECT_FALSE(boss.isDeleting) << "nukes leave the boss alone";
}

TEST_F(KindsTest, KillRewards) {
    // A gem roll pays the health in gems and shows the gem icon; the pooled zombie's next coin
    // reward shows coins again. An insect pays nothing.
    Data().curLevel->battle_gems_change = 1;
    game::Enemy& first = Spawn(enemyTypes::walk, {10, 10, 0});
    const float gems = Save().gems, health = first.maxHealth;
    first.Hit(first.health, true, false);
    EXPECT_FLOAT_EQ(Save().gems, gems + health);
    EXPECT_EQ(first.coinsImage->sprite(), Game().iconGems);
    // Gems are kept out of the wave's gold count.
    EXPECT_FLOAT_EQ(Enemies().waveGoldCollected, 0);
    // Puts the zombie back into the pool, so that the next walker spawned is this same object with
    // its gem icon still to be replaced.
    first.DestroyEnemy();

    Data().curLevel->battle_gems_change = 0;
    game::Enemy& again = Spawn(enemyTypes::walk, {10, 10, 0});
    ASSERT_EQ(&again, &first) << "the pool hands the same zombie out";
    const float money = Save().money;
    again.Hit(again.health, false, false);
    EXPECT_FLOAT_EQ(Save().money, money + again.maxHealth);
    EXPECT_EQ(again.coinsImage->sprite(), "icons/coins");

    game::Enemy& insect = Spawn(enemyTypes::insect, {10, 10, 0});
    const float before = Save().money, gold = Enemies().waveGoldCollected;
    insect.Hit(insect.health, false, false);
    EXPECT_FLOAT_EQ(Save().money, before);
    EXPECT_FLOAT_EQ(Enemies().waveGoldCollected, gold);
}

TEST_F(KindsTest, ABlessedShockLastsAsLongAsTheEmpOrFifteenSeconds) {
    game::Upgrade& duration = *Data().gm()->upgradesData.Find(std::string("zombie_emp_duration"));
    for (const auto& [start, lasts] : {std::pair{4.0f, 4.0f}, std::pair{0.5f, 15.0f}}) {
        SCOPED_TRACE(start);
        duration.start = start;
        game::Enemy& zombie = Spawn(enemyTypes::walk, {10, 10, 0});
        zombie.ShockManualy();
        // Stops 0.2 seconds before the expected end, then passes it by as much: for a duration of
        // 4, shocked at 3.8 and free at 4.2.
        Run(lasts - 0.2f);
        EXPECT_TRUE(zombie.IsShocked());
        Run(0.4f);
        EXPECT_FALSE(zombie.IsShocked());
        EXPECT_TRUE(zombie.movementEnabled);
    }
    // The power-up's shock takes over a blessed one and holds until the power-up ends.
    game::Enemy& zombie = Spawn(enemyTypes::walk, {10, 10, 0});
    zombie.ShockManualy();
    zombie.Shock(true, false);
    // The duration is still 0.5 from the loop's last turn, so a blessed shock alone would end
    // after 15 seconds; 16 shows that its timer no longer counts.
    Run(16);
    EXPECT_TRUE(zombie.IsShocked());
    zombie.Shock(false, false);
    EXPECT_FALSE(zombie.IsShocked());
}

TEST_F(KindsTest, ANukeTakesItsShareOfTheCurrentHealth) {
    game::Enemy& zombie = Spawn(enemyTypes::walk, {10, 10, 0});
    zombie.health = 90;
    zombie.NukeEnemy(0.33f);
    // 0.33 of 90 is 29.7, which leaves 60.3. The share is taken from the health of the moment, not
    // from maxHealth.
    EXPECT_NEAR(zombie.health, 60.3f, 1e-4f);
    EXPECT_NEAR(zombie.damageOnWay, 0, 1e-5f);
}

}  // namespace
