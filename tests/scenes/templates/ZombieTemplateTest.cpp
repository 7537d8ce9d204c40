/*
 * Instantiates the zombie templates and runs them through walking, dying, exploding and laying,
 * with no manager in the scene. A test makes a zombie by template name, sets it up and activates
 * it, then advances the world by fixed frames and looks at its state between the phases. The
 * world, the clock and the error count are shared by the whole process, so the fixture resets them
 * before each test.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/zombies/EnemyKinds.h"
#include "game/zombies/EnemyRelays.h"
#include "scenes/templates/ZombieTemplate.h"

#include <gtest/gtest.h>

namespace {

using game::enemyTypes;

/// The real zombie templates with their rigs, in an empty scene and without any manager.
class ZombieTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Time::Reset();
        // Starts from zero, so that the check in the tear-down counts only what this test logged.
        engine::Log::ResetErrorCount();
        scenes::RegisterZombieTemplates();
        engine::World::Get().RegisterScene("Field", [](engine::Scene&) {});
        engine::World::Get().LoadSceneNow("Field");
    }
    void TearDown() override {
        EXPECT_EQ(engine::Log::ErrorCount(), 0);
        engine::World::Reset();
    }

    static game::Enemy& Make(const std::string& name) {
        engine::Object* made = engine::World::Get().Instantiate(name);
        EXPECT_NE(made, nullptr) << name;
        return *made->GetComponent<game::Enemy>();
    }
    // Gives back a zombie that is up and moving. Instances start inactive, so set-up and position
    // come first and activation last.
    static game::Enemy& Walking(const std::string& name) {
        game::Enemy& enemy = Make(name);
        enemy.Setup(20, 0.5f);
        enemy.object().SetPosition({0, 0, 0});
        enemy.object().SetActive(true);
        Run(0.7f);  // past the rising from the ground
        return enemy;
    }
    // Advances in whole frames of a sixtieth of a second and drops a remainder: 0.5 s is 30
    // frames, and anything shorter than one frame runs none.
    static void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            engine::World::Get().Frame(1.0 / 60);
    }
};

TEST_F(ZombieTemplateTest, EveryKindIsBuiltFromItsRig) {
    const std::vector<game::PoolTemplate> templates = scenes::ZombieTemplates();
    ASSERT_EQ(templates.size(), 10u);
    for (std::size_t index = 0; index < templates.size(); ++index) {
        SCOPED_TRACE(templates[index].name);
        game::Enemy& enemy = Make(templates[index].name);
        // The position in the list equals the type's number, except for the tenth template, which
        // is a further variant of type 0.
        EXPECT_EQ(static_cast<int>(enemy.enemyType), index == 9 ? 0 : static_cast<int>(index));
        ASSERT_NE(enemy.anim, nullptr);
        EXPECT_NE(enemy.anim->controller(), nullptr);
        EXPECT_NE(enemy.ai, nullptr);
        EXPECT_NE(enemy.aimBody, nullptr);
        EXPECT_NE(enemy.aimHead, nullptr);
        EXPECT_NE(enemy.head, nullptr);
        EXPECT_NE(enemy.healthFill, nullptr);
        EXPECT_NE(enemy.coinsImage, nullptr);
        EXPECT_FALSE(enemy.healthContainer->activeSelf());
        // Written as an equality so that it works both ways: the shooter must have a muzzle
        // position and the other kinds must not.
        EXPECT_EQ(enemy.shootPosition != nullptr, enemy.enemyType == enemyTypes::shooter);
        EXPECT_NE(enemy.zombie->GetComponent<game::EnemyHelper>(), nullptr);
        // Each special attack relay belongs to a single template, the big one at index 2 and the
        // boss's at index 3.
        EXPECT_EQ(enemy.zombie->GetComponent<game::EnemyBigAttack>() != nullptr, index == 2);
        EXPECT_EQ(enemy.zombie->GetComponent<game::EnemyBossAttack>() != nullptr, index == 3);
        EXPECT_FALSE(enemy.object().activeSelf());
    }
    EXPECT_EQ(Make("Zombie_z1").headSprites.size(), 3u);
    // The arm sprites match the bodies in number, so a body chosen by index has its arm.
    EXPECT_EQ(Make("Zombie_z3").arm1.size(), Make("Zombie_z3").bodies.size());
}

TEST_F(ZombieTemplateTest, DeathClipsPlayOutAndSendTheZombieBack) {
    for (const char* name : {"Zombie_z1", "Zombie_z4", "Zombie_b1", "Zombie_z8"}) {
        for (const bool headshot : {false, true}) {
            SCOPED_TRACE(std::string(name) + (headshot ? " headshot" : " body"));
            game::Enemy& enemy = Walking(name);
            // The 25 dealt exceeds the 20 given at set-up, so this one hit kills.
            enemy.Hit(25, headshot, false);
            EXPECT_TRUE(enemy.isDeleting);
            Run(0.5f);
            EXPECT_TRUE(enemy.object().activeSelf()) << "a bullet still in flight lands first";
            // By now 1.7 s have passed since the hit, enough for the death clip to end and the
            // zombie to be parked.
            Run(1.2f);
            EXPECT_FALSE(enemy.object().activeSelf());
            EXPECT_EQ(enemy.object().position(), game::Enemy::kParkingPosition);
        }
    }
}

TEST_F(ZombieTemplateTest, TheBomberAndTheInsectBlowUpAtTheWall) {
    for (const char* name : {"Zombie_z5", "Zombie_z8"}) {
        SCOPED_TRACE(name);
        game::Enemy& enemy = Walking(name);
        // The insect needs its berserk mode for this; the bomber goes without.
        if (enemy.enemyType == enemyTypes::insect) enemy.EnableInsectBerserkMode(2);
        // The scene has no wall, so halting the zombie here stands in for its arrival there.
        enemy.SetMovementEnabled(false, true);
        Run(1);
        EXPECT_TRUE(enemy.isDeleting) << "out of play at the blast";
        Run(0.6f);
        EXPECT_FALSE(enemy.object().activeSelf());
    }
}

TEST_F(ZombieTemplateTest, TheQueenWalksAgainAfterLaying) {
    game::Enemy& queen = Walking("Zombie_z7");
    queen.TriggerSpawnAnimation();
    EXPECT_FALSE(queen.movementEnabled);
    // Brackets the length of the laying: still active at 2 s, over by 2.6 s, when movement must
    // have come back by itself.
    Run(2);
    EXPECT_TRUE(queen.SpawnAnimationActive());
    Run(0.6f);
    EXPECT_FALSE(queen.SpawnAnimationActive());
    EXPECT_TRUE(queen.movementEnabled);
}

}  // namespace
