/*
 * Checks the upgrade arithmetic first on single records and then through the helper's lookups by
 * key. A lookup joins two sources: the configured record in `tables` gives start and step, and the
 * saved list gives the bought level. The cases cover keys present in both, in one and in neither,
 * because each combination has its own result. No engine or scene is needed; tables and save are
 * plain local values.
 */
#include "game/upgrades/UpgradeHelper.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/config/GameData.h"
#include "game/save/UpgradeData.h"

namespace {

using game::GameData;
using game::Upgrade;
using game::UpgradeData;
using game::UpgradeHelper;

// Sets just the two price fields. The table index is start + step x (level - 1), so level 1 always
// reads the start index: start 2 and step 2 give index 2 at level 1 and index 4 at level 2.
Upgrade Priced(int startIndex, int stepIndex) {
    Upgrade upgrade;
    upgrade.price_start_index = startIndex;
    upgrade.price_step_index = stepIndex;
    return upgrade;
}

TEST(UpgradeTest, PricesComeFromTheTableAndGrowLinearlyBeyondIt) {
    // The last coin entry has index 2, and the distance beyond it counts from there: level 5 with
    // start 0 and step 1 gives index 4, a distance of 2. The row with 2000000000 leads to an index
    // near six billion, more than a 32-bit int holds, so the sum must not be formed in one.
    GameData tables;
    tables.upgradeCost = {10, 20, 40};
    tables.upgradeGems = {5};
    const struct {
        int startIndex, stepIndex, level;
        float coins;
    } coinCases[] = {
        {0, 1, 1, 10},
        {0, 1, 2, 20},
        {0, 1, 3, 40},
        {0, 1, 4, 42},  // 1 x 1.05 x 40
        {0, 1, 5, 84},  // 2 x 1.05 x 40: linear in the distance, not a power
        {2, 2, 1, 40},
        {2, 2, 2, 84},
        {0, 1, 0, 10},  // an index before the table takes its first entry
        {-5, 0, 1, 10},
        {2000000000, 2000000000, 3, 1.05f * 40 * (2000000000.0f + 2 * 2000000000.0f - 2)},
    };
    for (const auto& c : coinCases) {
        EXPECT_FLOAT_EQ(Priced(c.startIndex, c.stepIndex).CalculateUpgradeCost(tables, c.level),
                        c.coins)
            << c.startIndex << " " << c.stepIndex << " " << c.level;
    }
    // Gem prices beyond the table round half to even: 5.25 gives 5, 10.5 gives 10.
    EXPECT_EQ(Priced(0, 1).CalculateUpgradeGems(tables, 1), 5);
    // With a single gem entry the last index is 0, so a start index of 1 is already one step
    // beyond the table: 1 x 1.05 x 5 = 5.25.
    EXPECT_EQ(Priced(1, 0).CalculateUpgradeGems(tables, 1), 5);
    EXPECT_EQ(Priced(2, 0).CalculateUpgradeGems(tables, 1), 10);
    EXPECT_EQ(Priced(3, 0).CalculateUpgradeGems(tables, 1), 16);  // 15.75

    // Empty tables have no last entry to grow from, and the price is then 0 for coins and gems
    // alike.
    const GameData noTables;
    EXPECT_EQ(Priced(0, 1).CalculateUpgradeCost(noTables, 3), 0);
    EXPECT_EQ(Priced(0, 1).CalculateUpgradeGems(noTables, 3), 0);
}

TEST(UpgradeTest, ValuesGrowByStepUpToTheMaximumLevel) {
    const struct {
        float start, step, max;
        int maxLevel;
    } cases[] = {
        {1, 0.5f, 3, 4}, {10, 3, 20, 3},  // 3.33 truncated
        {5, 0, 9, 0},                     // without a step there is nothing to buy
        {10, 1, 5, -5},  {0, 1e-30f, 1e30f, std::numeric_limits<int>::max()},
    };
    // The level count is (max - start) / step, cut to a whole number: (3 - 1) / 0.5 = 4. A maximum
    // below the start stays negative, (5 - 10) / 1 = -5, and a quotient too large for an int is
    // held at the largest int.
    for (const auto& c : cases) {
        Upgrade upgrade;
        upgrade.start = c.start;
        upgrade.step = c.step;
        upgrade.max = c.max;
        EXPECT_EQ(upgrade.MaxLevel(), c.maxLevel) << c.start << " " << c.step << " " << c.max;
    }
    Upgrade upgrade;
    upgrade.start = 1;
    upgrade.step = 0.5f;
    // The value is start + step x level, so level 0 gives the bare start and level 3 gives 1 + 3 x
    // 0.5 = 2.5. These numbers are exact in a float, which allows the plain comparison.
    EXPECT_EQ(upgrade.CalculateUpgrade(0), 1);
    EXPECT_EQ(upgrade.CalculateUpgrade(3), 2.5f);
}

// "workers" and "skyfall_duration" are both configured and saved, "speed" is only saved, and
// "tower_start_level" is only configured, with a default record. The tests rely on these gaps, so
// filling one changes what they prove.
class UpgradeHelperTest : public ::testing::Test {
protected:
    UpgradeHelperTest() {
        Upgrade workers;
        workers.start = 2;
        workers.step = 1;
        tables.upgradesData.Insert("workers", workers);
        Upgrade duration;
        duration.start = 10;
        duration.step = 2.5f;
        tables.upgradesData.Insert("skyfall_duration", duration);
        tables.upgradesData.Insert("tower_start_level", Upgrade{});
    }

    GameData tables;
    std::vector<UpgradeData> levels{{"workers", 3}, {"speed", 4}, {"skyfall_duration", 2}};
};

TEST_F(UpgradeHelperTest, CurrentValuesFollowTheBoughtLevel) {
    // 2 + 3 x 1 = 5; the default of 0 plays no part once the key is configured.
    EXPECT_EQ(UpgradeHelper::GetCurrentValue(tables, levels, "workers", 0), 5);
    EXPECT_EQ(UpgradeHelper::GetLevel(levels, "speed"), 4);
    // A key the configuration lacks gives the default whatever the save holds.
    EXPECT_EQ(UpgradeHelper::GetCurrentValue(tables, levels, "speed", 0), 0);
    // "carry" is in neither source, and the 7 passed in comes back unchanged.
    EXPECT_EQ(UpgradeHelper::GetCurrentValue(tables, levels, "carry", 7), 7);
    // A configured key that the save lacks counts as level 0.
    EXPECT_EQ(UpgradeHelper::GetCurrentValue(tables, levels, "tower_start_level", 1), 0);
    EXPECT_EQ(UpgradeHelper::GetLevel(levels, "tower_start_level"), 0);

    // The caller passes the bare power-up name and gets the value of "skyfall_duration": 10 + 2 x
    // 2.5 = 15. No cooldown is configured for it, which gives 0.
    EXPECT_EQ(UpgradeHelper::GetPowerupDuration(tables, levels, "skyfall"), 15);
    EXPECT_EQ(UpgradeHelper::GetPowerupCooldown(tables, levels, "skyfall"), 0);
}

TEST_F(UpgradeHelperTest, TryGetUpgradeGivesTheRecordAndTheBoughtEntry) {
    const Upgrade* upgrade = nullptr;
    UpgradeData* data = nullptr;
    ASSERT_TRUE(UpgradeHelper::TryGetUpgrade(tables, levels, "workers", upgrade, data));
    EXPECT_EQ(upgrade, tables.upgradesData.Find("workers"));
    // The entry points into the vector itself, so it holds only as long as `levels` does not
    // reallocate.
    ASSERT_EQ(data, &levels[0]);
    data->level = 9;  // a purchase raises the saved level in place
    EXPECT_EQ(UpgradeHelper::GetCurrentValue(tables, levels, "workers", 0), 11);

    // Success means that the key is configured, not that it was bought. A caller must therefore
    // test the entry for null before reading a level.
    EXPECT_TRUE(UpgradeHelper::TryGetUpgrade(tables, levels, "tower_start_level", upgrade, data));
    EXPECT_EQ(data, nullptr);
    // `upgrade` still holds the record of the call before; a failed lookup must clear it, or the
    // caller would go on with another key's record.
    EXPECT_FALSE(UpgradeHelper::TryGetUpgrade(tables, levels, "speed", upgrade, data));
    EXPECT_EQ(upgrade, nullptr);
    EXPECT_EQ(data, nullptr);
}

}  // namespace
