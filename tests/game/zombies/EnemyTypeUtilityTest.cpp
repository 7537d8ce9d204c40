/*
 * Checks the rules that tell the kinds of zombie apart by calling the static functions of
 * EnemyTypeUtility directly, with no battle running. Rules with many cases are held as tables of
 * inputs and expected answers, and a failing row prints its input. No state passes between the
 * tests; the one that needs configuration fills a Waves of its own.
 */
#include "game/config/Waves.h"
#include "game/zombies/EnemySpecialBehaviour.h"
#include "game/zombies/EnemyTypeUtility.h"

#include <gtest/gtest.h>

namespace {

using game::enemyTypes;
using game::EnemyTypeUtility;

TEST(EnemyTypeUtilityTest, PlanIdsNameTheirKindsAndAnythingElseIsAWalker) {
    // The last three rows expect the fallback: an empty id or one past z8 gives a walker, not an
    // error.
    const std::pair<const char*, enemyTypes> table[] = {
        {"z1", enemyTypes::walk},    {"z2", enemyTypes::crawl},   {"z3", enemyTypes::big},
        {"b1", enemyTypes::boss},    {"z4", enemyTypes::bloober}, {"z5", enemyTypes::bomber},
        {"z6", enemyTypes::shooter}, {"z7", enemyTypes::queen},   {"z8", enemyTypes::insect},
        {"Z1", enemyTypes::walk},    {"", enemyTypes::walk},      {"z9", enemyTypes::walk}};
    for (const auto& [id, kind] : table)
        EXPECT_EQ(EnemyTypeUtility::FromWaveEnemyId(id), kind) << id;
}

TEST(EnemyTypeUtilityTest, OnlyTheWalkerHasARareTemplate) {
    EXPECT_EQ(EnemyTypeUtility::GetTemplateIndex(enemyTypes::walk, false), 0);
    EXPECT_EQ(EnemyTypeUtility::GetTemplateIndex(enemyTypes::walk, true), 9);
    // The rare flag changes nothing for a crawler, which keeps index 1, while a rare walker moves
    // from 0 to 9.
    EXPECT_EQ(EnemyTypeUtility::GetTemplateIndex(enemyTypes::crawl, true), 1);
    EXPECT_EQ(EnemyTypeUtility::GetTemplateIndex(enemyTypes::insect, false), 8);
    // A value outside the enum has no template; callers must expect -1 before they index with the
    // result.
    EXPECT_EQ(EnemyTypeUtility::GetTemplateIndex(static_cast<enemyTypes>(12), false), -1);
    // An unknown kind thinks like a walker.
    EXPECT_FLOAT_EQ(EnemyTypeUtility::GetBehaviourRefreshInterval(static_cast<enemyTypes>(12)),
                    EnemyTypeUtility::GetBehaviourRefreshInterval(enemyTypes::walk));
}

TEST(EnemyTypeUtilityTest, WhoGoesForTheWall) {
    struct Row {
        enemyTypes kind;
        bool preferred, berserk, wall;
    };
    // Big ones and bombers go for the wall with both flags off. A boss or shooter needs the
    // preference, an insect needs to be berserk, and a walker stays away even with both flags set.
    const Row table[] = {
        {enemyTypes::big, false, false, true},    {enemyTypes::bomber, false, false, true},
        {enemyTypes::boss, true, false, true},    {enemyTypes::boss, false, false, false},
        {enemyTypes::shooter, true, false, true}, {enemyTypes::shooter, false, false, false},
        {enemyTypes::insect, true, false, false}, {enemyTypes::insect, false, true, true},
        {enemyTypes::walk, true, true, false},    {enemyTypes::queen, true, false, false},
    };
    for (const Row& row : table)
        EXPECT_EQ(EnemyTypeUtility::ShouldUseWallTarget(row.kind, row.preferred, row.berserk),
                  row.wall)
            << static_cast<int>(row.kind);
}

TEST(EnemyTypeUtilityTest, OnlyTheBomberAndTheBlooberHurtTheirNeighbours) {
    game::Waves waves;
    waves.z4AreaRange = 1.5f, waves.z4AreaDamage = 20;
    waves.z5AreaRange = 2, waves.z5AreaDamage = 40, waves.z5WallDamage = 30;
    float range = 0, damage = 0, wall = 0;
    ASSERT_TRUE(EnemyTypeUtility::TryGetAreaDamage(enemyTypes::bomber, waves, range, damage, wall));
    EXPECT_EQ(std::make_tuple(range, damage, wall), std::make_tuple(2.0f, 40.0f, 30.0f));
    ASSERT_TRUE(
        EnemyTypeUtility::TryGetAreaDamage(enemyTypes::bloober, waves, range, damage, wall));
    // The wall damage must be written as 0, or the bomber's 30 from the call before would still
    // stand here.
    EXPECT_EQ(std::make_tuple(range, damage, wall), std::make_tuple(1.5f, 20.0f, 0.0f));
    EXPECT_FALSE(EnemyTypeUtility::TryGetAreaDamage(enemyTypes::big, waves, range, damage, wall));
    // A refusal overwrites the outputs too, so they mean something only after a true result.
    EXPECT_EQ(std::make_tuple(range, damage, wall), std::make_tuple(-1.0f, -1.0f, 0.0f));
}

TEST(EnemyTypeUtilityTest, SizesAndFacingByKind) {
    EXPECT_FLOAT_EQ(EnemyTypeUtility::GetRandomSize(enemyTypes::boss), 0.5f);
    for (int i = 0; i < 50; ++i) {
        const float small = EnemyTypeUtility::GetRandomSize(enemyTypes::bomber);
        EXPECT_TRUE(small >= 0.14f && small <= 0.2f) << small;
        const float usual = EnemyTypeUtility::GetRandomSize(enemyTypes::queen);
        EXPECT_TRUE(usual >= 0.21f && usual <= 0.3f) << usual;
    }
    // Covers both sides of each bound: 2 and 7 face the usual way, 3 and 6 the reversed one.
    for (int kind = 0; kind < 9; ++kind)
        EXPECT_EQ(EnemyTypeUtility::UsesReversedFacing(static_cast<enemyTypes>(kind)),
                  kind >= 3 && kind <= 6);
    EXPECT_NE(dynamic_cast<game::QueenEnemySpecialBehaviour*>(
                  EnemyTypeUtility::CreateSpecialBehaviour(enemyTypes::queen).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<game::DefaultEnemySpecialBehaviour*>(
                  EnemyTypeUtility::CreateSpecialBehaviour(enemyTypes::walk).get()),
              nullptr);
}

}  // namespace
