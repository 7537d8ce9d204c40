/*
 * Checks how map levels are numbered from their object names, how clashing slot indices are
 * repaired, and how selecting a level swaps the active root and slots after the old layout has
 * been stored.
 */
#include "game/world/BattleFixture.h"

namespace battletest {
namespace {

TEST(MapLevelNames, TheNumberFollowsTheLastUnderscore) {
    struct Case {
        const char* name;
        int fallback;
        int level;
    };
    // The result is the parsed number plus one, and spaces around it are ignored: "A_b_ 6 " gives
    // 7. Without an underscore, or with no number after the last one, the fallback is returned
    // unchanged.
    for (const Case& c :
         {Case{"Level_0", 9, 1}, Case{"Level_1", 9, 2}, Case{"Level", 3, 3}, Case{"Level_", 4, 4},
          Case{"Level_x1", 5, 5}, Case{"A_b_ 6 ", 1, 7}, Case{"", 2, 2}, Case{"Level_-1", 8, 0}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game::MapManager::ParseLevelNumber(c.name, c.fallback), c.level);
    }
}

using MapLevels = BattleTest;

TEST_F(MapLevels, SlotIndicesAreRenumberedOnlyWhenTheyClash) {
    Play();
    std::vector<game::BuildingSlot*> slots{&Slot(0), &Slot(1), &Slot(2), &Slot(3)};
    for (game::BuildingSlot* slot : slots) slot->index = 7 - slot->index;  // 6, 5, 4, 3: distinct
    game::MapLevel::NormalizeBuildingSlotIndices(slots);
    EXPECT_EQ(slots.front(), &Slot(0));
    EXPECT_EQ(Slot(0).index, 6);

    // Sorted by position, left to right, the indices 3, 0, 1, 3 become 3, 4, 1, 5.
    std::vector<game::BuildingSlot*> clashing{&Slot(3), &Slot(1), &Slot(0), &Slot(2)};
    Slot(0).index = 3;
    Slot(1).index = 0;
    Slot(2).index = 1;
    Slot(3).index = 3;
    game::MapLevel::NormalizeBuildingSlotIndices(clashing);
    EXPECT_EQ(clashing.front(), &Slot(0));
    // The first 3 and the 1 keep their numbers; the 0 and the repeated 3 take the next ones above
    // the highest, 4 and 5.
    EXPECT_EQ((std::vector<int>{Slot(0).index, Slot(1).index, Slot(2).index, Slot(3).index}),
              (std::vector<int>{3, 4, 1, 5}));
}

TEST_F(MapLevels, SelectingALevelBindsItsRootAndKeepsTheOldLayout) {
    Play();
    game::MapManager& map = *game::MapManager::Instance.get();
    Buy(0);
    ASSERT_EQ(map.CurrentLevelData()->level, 1);
    map.SelectLevel(2);  // still locked
    EXPECT_EQ(map.CurrentLevelData()->level, 1);

    Save().unlockedMapLevel = 2;
    map.SelectLevel(2);
    ASSERT_EQ(map.CurrentLevelData()->level, 2);
    EXPECT_EQ(Data().curLevel->level, 2);
    EXPECT_TRUE(map.CurrentLevelData()->root->activeSelf());
    EXPECT_FALSE(map.GetLevelRuntimeData(1)->root->activeSelf());
    EXPECT_EQ(Game().buildingSlots.size(), 3u);
    EXPECT_FALSE(Game().HasBuiltTower());
    // The first level's tower was stored before the switch.
    ASSERT_EQ(Data().GetOrCreateLevelData(1).buildings.size(), 2u);
    // A record stores the slot's own index, so the tower bought on Slot(0) is saved with 1.
    EXPECT_EQ(Data().GetOrCreateLevelData(1).buildings[1].buildSlot, 1);
}

}  // namespace
}  // namespace battletest
