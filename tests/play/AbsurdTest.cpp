#include "Driver.h"
#include "game/data/BuiltInConfig.h"
#include "game/save/SaveFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>

namespace {

using Json = nlohmann::json;

constexpr std::int32_t kTwoBillion = 2'000'000'000;
constexpr std::int32_t kBillion = 1'000'000'000;
// Well above what a few waves of the real game hold; a save that makes the game hoard memory
// goes far past it.
#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer keeps freed memory aside and shadows the rest: allow it its share.
constexpr long kMostGrowthKb = 4L * 400 * 1024;
#else
constexpr long kMostGrowthKb = 400L * 1024;
#endif

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    return 0;
}

std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteWhole(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

app::Options InFolder(const testsupport::TempDir& dir, std::uint64_t seed) {
    app::Options options;
    options.dataDir = dir.Path().string();
    options.seed = seed;
    return options;
}

// The game started on the folder as it stands, played by a sensible player and then by a
// restless one. What it answers does not matter here: only that it comes back, still running,
// without hoarding memory. Gives the save as it stood at the end.
playtest::Driver::Json PlayOn(const testsupport::TempDir& dir) {
    const long before = ResidentKb();
    playtest::Driver driver(InFolder(dir, 5));
    driver.Advance(3);
    driver.Run("autoplay 3");
    driver.Run("monkey 300");
    auto save = driver.State()["save"];
    driver.Run("quit");
    EXPECT_LT(ResidentKb() - before, kMostGrowthKb);
    return save;
}

// A save of a player two waves in, with towers on the field, that each case bends out of shape.
class AbsurdSave : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testsupport::TempDir dir;
        playtest::Driver driver(InFolder(dir, 3));
        driver.Run("autoplay 2");
        driver.Run("quit");
        const std::string bytes = ReadWhole(dir / "q5.dat");
        played = new game::SaveData(game::SaveFile::Decode(
            {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
    }
    static void TearDownTestSuite() {
        delete played;
        played = nullptr;
    }

    playtest::Driver::Json PlayWith(const std::function<void(game::SaveData&)>& bend) {
        if (!played) return {};
        game::SaveData data = *played;
        bend(data);
        const auto bytes = game::SaveFile::Encode(data);
        WriteWhole(dir / "q5.dat", std::string(bytes.begin(), bytes.end()));
        return PlayOn(dir);
    }

    static game::SaveData* played;
    testsupport::TempDir dir;
};

game::SaveData* AbsurdSave::played = nullptr;

game::LevelData& Current(game::SaveData& data) {
    for (game::LevelData& level : data.levelData)
        if (level.level == data.currentMapLevel) return level;
    return data.levelData.emplace_back(game::LevelData{.level = data.currentMapLevel});
}

// Coins that are not a number would fail every price for good; the purse starts empty again.
TEST_F(AbsurdSave, NotANumberOfCoinsAndGems) {
    const auto save = PlayWith([](game::SaveData& data) {
        data.money = std::numeric_limits<float>::quiet_NaN();
        data.gems = std::numeric_limits<float>::infinity();
        Current(data).money = std::numeric_limits<float>::quiet_NaN();
        data.timeTotal = std::numeric_limits<float>::quiet_NaN();
    });
    ASSERT_TRUE(save.is_object());
    EXPECT_TRUE(save["money"].is_number()) << save["money"];
    EXPECT_TRUE(save["gems"].is_number()) << save["gems"];
}

TEST_F(AbsurdSave, TowersOfLevelTwoBillion) {
    PlayWith([](game::SaveData& data) {
        for (game::LevelBuilding& building : Current(data).buildings) building.level = kTwoBillion;
        data.towerUnlocked = kTwoBillion;
    });
}

TEST_F(AbsurdSave, ABillionWorkersAndUpgradesOfEveryKind) {
    PlayWith([](game::SaveData& data) {
        for (const char* key : {"workers", "speed", "carry", "drones", "drones_ammo", "wall_hp",
                                "tower_range", "tower_start_level", "zombie_nuke_number"})
            data.upgradeData.push_back({key, kBillion});
        for (game::UpgradeData& upgrade : data.upgradeData) upgrade.level = kBillion;
        data.wallExtends.assign(3, kBillion);
        data.wallBarricades.assign(3, kBillion);
    });
}

TEST_F(AbsurdSave, ABillionZombiesWaitingInTheSavedLevel) {
    PlayWith([](game::SaveData& data) {
        game::LevelData& level = Current(data);
        level.wave = kBillion;
        level.zombiesKilled = -kBillion;
        level.enemies.assign(2000, game::EnemyData{.enemyType = kBillion, .health = -1});
    });
}

TEST_F(AbsurdSave, NegativeAndZeroTimersAndSpeeds) {
    PlayWith([](game::SaveData& data) {
        data.boostTimer = -kBillion;
        data.prolongerTimer = -1;
        data.prolongerData = {-5, 0, kBillion};
        data.bonusSpeed = -1e30f;
        data.currentDeathModifier = 0;
        data.deathModeModifier = -1;
        game::LevelData& level = Current(data);
        level.spawnTime = -1e9f;
        level.timeInterval = 0;
        level.lastCalced = -1e300;
        level.powerups = {{"zombie_emp", -1}, {"skyfall", std::numeric_limits<float>::infinity()}};
        for (game::LevelBuilding& building : level.buildings)
            building.bullets = -std::numeric_limits<float>::infinity();
    });
}

TEST_F(AbsurdSave, EmptyListsWhereEveryLevelHasEntries) {
    PlayWith([](game::SaveData& data) {
        data.levelData.clear();
        data.upgradeData.clear();
        data.dailyClaimed.clear();
        data.questData.clear();
        data.achievements.reset();
        data.currentMapLevel = -kBillion;
        data.unlockedMapLevel = kBillion;
    });
}

// The configuration the game keeps from its last download, bent out of shape. A kept copy is
// only used when its version is at least that of the built-in one, so it says it is newer.
class AbsurdDocument : public ::testing::Test {
protected:
    void PlayWith(const std::function<void(Json& tables)>& bend) {
        Json document = Json::parse(game::BuiltInConfigText());
        document["version"] = document["version"].get<int>() + 1;
        bend(document["game_data"]);
        WriteWhole(dir / "data.json", document.dump());
        PlayOn(dir);
    }

    testsupport::TempDir dir;
};

TEST_F(AbsurdDocument, ABillionZombiesInAWave) {
    PlayWith([](Json& tables) {
        for (Json& level : tables["map_v2"])
            for (auto& [wave, groups] : level["waves_plan"].items())
                for (Json& group : groups) group[2] = kBillion;
        for (auto& [wave, groups] : tables["waves_plan"].items())
            for (Json& group : groups) group[2] = kBillion;
    });
}

TEST_F(AbsurdDocument, ZeroAndNegativeTimersAndSpeeds) {
    PlayWith([](Json& tables) {
        for (auto& [key, value] : tables["waves"].items())
            if (value.is_number()) value = key.ends_with("speed") ? -1.0 : 0.0;
        Json& settings = tables["settings"];
        for (const char* key :
             {"tower_build_time", "reward_timer", "boost_duration", "prolonger_wait_time_between"})
            settings[key] = -1;
        for (auto& [name, powerup] : tables["powerups_v2"].items())
            for (auto& [key, value] : powerup.items())
                if (value.is_number()) value = 0;
    });
}

TEST_F(AbsurdDocument, NullListsAndMissingTables) {
    PlayWith([](Json& tables) {
        for (const char* table : {"upgrade_prices", "blessings", "blessing_price", "quests",
                                  "daily_rewards_v2", "tower_level_upgrades", "waves_modifiers"})
            tables[table] = nullptr;
        for (const char* table : {"waves", "waves_plan", "victory", "expansions", "achievements"})
            tables.erase(table);
        for (Json& level : tables["map_v2"]) level["waves_plan"] = nullptr;
    });
}

}  // namespace
