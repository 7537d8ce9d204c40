#include "DataFixture.h"

#include "game/upgrades/UpgradeHelper.h"

#include <fstream>

namespace datatest {
namespace {

// A map of four levels, kept from an earlier download so that the shipped tuning may change:
// level 1 (30 waves, unlocks the next at wave 20), level 2 (600 coins, workers and tower damage
// bought from the start, endless, unlocks the next at wave 25), level 3, and level 4 (endless,
// the last).
class Levels : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        Install& install = NewInstall("a");
        std::filesystem::create_directories(install.CachedConfig().parent_path());
        std::ofstream(install.CachedConfig(), std::ios::binary) << Document(FourLevels);
        Boot(install);
        ASSERT_TRUE(Loaded());
    }
    static void FourLevels(nlohmann::ordered_json& json) {
        using Json = nlohmann::ordered_json;
        json["version"] = 99;
        Json& map = json["game_data"]["map_v2"];
        ASSERT_GE(map.size(), 4u);
        map.erase(map.begin() + 4, map.end());
        Json plan = Json::object();
        for (int wave = 1; wave <= 30; ++wave)
            plan[std::to_string(wave)] = Json::array({Json::array({0, "z1", 1})});
        map[0].update({{"endless", false}, {"unlock_next", 20}, {"waves_plan", plan}});
        map[1].update(
            {{"endless", true},
             {"unlock_next", 25},
             {"starting_gold", 600},
             {"starting_upgrades", Json::array({{{"workers", 1}, {"tower_damage", 4}}})}});
        map[3].update({{"endless", true}});
    }
    game::SaveData& save() { return Data().data; }
    const game::Level* level(int number) { return Data().GetLevel(number); }
};

TEST_F(Levels, NewLevelStartsWithItsCoinsAndStartingUpgrades) {
    ASSERT_EQ(save().levelData.size(), 1u);
    const game::LevelData& second = Data().GetOrCreateLevelData(2);
    EXPECT_EQ(second.level, 2);
    EXPECT_TRUE(second.initialized);
    EXPECT_EQ(second.money, 600);
    ASSERT_EQ(second.upgradeData.size(), Data().gm()->upgradesData.size());
    for (const game::UpgradeData& entry : second.upgradeData) {
        const int expected = entry.upgradeType == "workers"        ? 1
                             : entry.upgradeType == "tower_damage" ? 4
                                                                   : 0;
        EXPECT_EQ(entry.level, expected) << *entry.upgradeType;
    }
    EXPECT_EQ(save().levelData.size(), 2u);
    EXPECT_EQ(&Data().GetOrCreateLevelData(2), &save().levelData[1]);  // found, not made again
}

TEST_F(Levels, EachLevelKeepsItsOwnCoinsUpgradesAndWallAcrossASwitch) {
    save().money = 500;
    save().wallExtends = {1, 2};
    game::UpgradeHelper::FindEntry(save().upgradeData, "tower_range")->level = 3;
    const float gems = save().gems;

    Data().SetCurrentLevel(2);
    EXPECT_EQ(save().currentMapLevel, 2);
    EXPECT_EQ(save().unlockedMapLevel, 2);
    EXPECT_EQ(Data().curLevel->level, 2);
    EXPECT_EQ(save().money, 600);
    EXPECT_TRUE(save().wallExtends.empty());
    EXPECT_EQ(game::UpgradeHelper::GetLevel(save().upgradeData, "tower_range"), 0);
    EXPECT_EQ(game::UpgradeHelper::GetLevel(save().upgradeData, "workers"), 1);
    EXPECT_EQ(save().gems, gems);  // gems belong to the player

    // The runtime fields are copies: changing them leaves the stored record alone.
    save().money = 650;
    save().wallExtends.push_back(9);
    const game::LevelData& first = save().levelData[0];
    EXPECT_EQ(first.money, 500);
    EXPECT_EQ(first.wallExtends, (std::vector<std::int32_t>{1, 2}));

    Data().SetCurrentLevel(1);
    EXPECT_EQ(save().money, 500);
    EXPECT_EQ(save().wallExtends, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(game::UpgradeHelper::GetLevel(save().upgradeData, "tower_range"), 3);
    EXPECT_EQ(save().levelData[1].money, 650);
    EXPECT_EQ(save().levelData[1].wallExtends, (std::vector<std::int32_t>{9}));

    Data().SetCurrentLevel(7);  // not on the map: nothing changes
    EXPECT_EQ(save().currentMapLevel, 1);
}

TEST_F(Levels, UntouchedLevelGetsItsStartAgainEvenWithUpgradesRaised) {
    game::LevelData& second = Data().GetOrCreateLevelData(2);
    second.money = 0;
    for (game::UpgradeData& entry : second.upgradeData) entry.level = 5;
    const game::LevelData& again = Data().GetOrCreateLevelData(2);
    EXPECT_EQ(again.money, 600);
    EXPECT_EQ(game::UpgradeHelper::GetLevel(again.upgradeData, "speed"), 0);

    game::LevelData& played = Data().GetOrCreateLevelData(2);
    played.money = 0;
    played.zombiesKilled = 1;  // a trace of play: kept as it is
    EXPECT_EQ(Data().GetOrCreateLevelData(2).money, 0);
}

TEST_F(Levels, UnlockingAndCompletion) {
    // The rule is tried on numbers of its own, not on the built-in tuning's: the first level
    // opens the next at wave 20 and has thirty waves.
    game::Level& tuned = Data().gm()->levelsData[0];
    tuned.unlockNext = 20;
    while (tuned.wavesPlan.size() < 30)
        tuned.wavesPlan.Insert(static_cast<int>(tuned.wavesPlan.size()) + 1,
                               tuned.wavesPlan.begin()->second);
    const game::Level* first = level(1);
    const game::Level* second = level(2);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->unlockNext, 20);
    ASSERT_TRUE(second->endless);

    EXPECT_FALSE(Data().IsLevelUnlocked(2));
    save().levelData[0].wave = 19;
    EXPECT_FALSE(Data().UnlockNextLevelIfEligible());
    save().levelData[0].wave = 20;
    EXPECT_TRUE(Data().UnlockNextLevelIfEligible());
    EXPECT_FALSE(Data().UnlockNextLevelIfEligible());  // once
    EXPECT_TRUE(Data().IsLevelUnlocked(2));
    EXPECT_FALSE(Data().IsLevelCompleted(first));
    save().levelData[0].wave = 30;
    EXPECT_TRUE(Data().IsLevelCompleted(first));

    // An endless level is never completed, but may still open the next one.
    Data().SetCurrentLevel(2);
    save().levelData[1].wave = 1000;
    EXPECT_FALSE(Data().IsLevelCompleted(second));
    EXPECT_TRUE(Data().UnlockNextLevelIfEligible());
    EXPECT_EQ(save().unlockedMapLevel, 3);

    // The endless last level has no next to unlock.
    const game::Level* last = level(4);
    ASSERT_TRUE(last && last->endless && !level(5));
    Data().SetCurrentLevel(4);
    save().levelData.back().wave = 1000;
    EXPECT_FALSE(Data().IsLevelCompleted(last));
    EXPECT_FALSE(Data().UnlockNextLevelIfEligible());
    EXPECT_EQ(save().unlockedMapLevel, 4);
    EXPECT_FALSE(Data().IsLevelCompleted(nullptr));
    EXPECT_EQ(Data().GetLevelWaveProgress(nullptr), 0);
}

TEST_F(Levels, TotalWaveProgressRoundsHalfToEvenAndFollowsTheRunningWave) {
    for (const auto& [total, expected] : {std::pair{2.5f, 2}, {3.5f, 4}, {2.4f, 2}}) {
        save().totalWaves = total;
        EXPECT_EQ(Data().GetTotalWaveProgress(), expected) << total;
    }
    ASSERT_TRUE(StepUntil([] { return game::DataManager::CurrentGameScene() != nullptr; }));
    FakeGameScene::wave = 7;
    EXPECT_EQ(Data().GetTotalWaveProgress(), 7);
    EXPECT_EQ(Data().GetLevelWaveProgress(level(1)), 7);
    EXPECT_EQ(Data().GetLevelWaveProgress(level(2)), 0);  // not the current level
}

}  // namespace
}  // namespace datatest
