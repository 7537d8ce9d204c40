/*
 * Checks the shipped configuration against the code that reads it: reading raises no complaints,
 * no value in the file is ignored, and levels, upgrades, quests, rewards and texts are complete.
 * SetUp reads the file anew for each test into document and collects the reader's complaints in
 * problems. Most tests then look only at the parsed tables, while the round trip compares the raw
 * text with what is written back. Several lists of names here are compared as whole sets or by
 * size, so an entry added to the configuration has to be added to them as well.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/config/ConfigDocument.h"

// The configuration that ships with the game, as the build joins it from its readable pieces.

namespace {

using Json = nlohmann::ordered_json;

// A file that cannot be opened gives an empty string and no error, which SetUp turns into a
// failure. The path is a macro that has to be defined when this is compiled.
std::string BuiltInText() {
    std::ifstream file(SCRAPWALL_BUILT_CONFIG, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every key and value of the source appears in what the game read, so nothing in the files is
// misspelt, of the wrong type or ignored. Numbers compare as the game holds them, in floats.
void ExpectCovered(const Json& source, const Json& read, const std::string& path) {
    // For objects the check runs one way only: keys that read has beyond the source, such as
    // defaults written out, pass unnoticed. Arrays have to agree in length too. A failed ASSERT
    // leaves only the current call, so the callers go on and report further differences. The path
    // grows on the way down, as in .a.b[2], and names the place in the message.
    if (source.is_object()) {
        ASSERT_TRUE(read.is_object()) << path;
        for (const auto& [key, value] : source.items()) {
            // Must come before read[key]: on a const Json, that operator may not be used with a
            // key that is absent.
            ASSERT_TRUE(read.contains(key)) << path << "." << key << " is not read by the game";
            ExpectCovered(value, read[key], fmt::format("{}.{}", path, key));
        }
    } else if (source.is_array()) {
        ASSERT_TRUE(read.is_array()) << path;
        ASSERT_EQ(source.size(), read.size()) << path;
        for (std::size_t i = 0; i < source.size(); ++i) {
            ExpectCovered(source[i], read[i], fmt::format("{}[{}]", path, i));
        }
    } else if (source.is_number()) {
        ASSERT_TRUE(read.is_number()) << path;
        // A 0.1 read as a double differs from a 0.1 that went through a float, so both sides are
        // narrowed first. The price is that whole numbers above 16777216 may differ slightly and
        // still pass.
        EXPECT_EQ(static_cast<float>(source.get<double>()), static_cast<float>(read.get<double>()))
            << path;
    } else {
        EXPECT_EQ(source, read) << path;
    }
}

class BuiltInConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        text = BuiltInText();
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs on an
        // unread document.
        ASSERT_FALSE(text.empty()) << "missing " << SCRAPWALL_BUILT_CONFIG;
        // Collects every line above Info level, so warnings count as problems just as errors do.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level != engine::LogLevel::Info) problems += std::string(line) + "\n";
        });
        document = game::ReadDownloadedGameMaster(text);
        // The sink holds a pointer to this fixture and must be gone before the fixture is.
        // Resetting it here also limits problems to what the reading itself logged.
        engine::Log::SetSink({});
    }

    const game::GameData& Tables() const { return document.gameData; }
    // Requires that the en-US table exists, since the result of Find is dereferenced directly.
    const game::Dictionary<std::string, std::string>& English() const {
        return *Tables().translations.Find("en-US");
    }

    std::string text;
    std::string problems;
    // Tables and English return references into this object, so these are valid only as long as
    // the test object lives.
    game::GameMaster document;
};

TEST_F(BuiltInConfigTest, ReadsWithoutProblemsAndWouldPassAsADownload) {
    EXPECT_EQ(problems, "");
    EXPECT_TRUE(game::IsAcceptedDownload(document));
}

TEST_F(BuiltInConfigTest, EveryValueInTheFilesIsReadAndWritesBackAlike) {
    const Json source = Json::parse(text);
    const Json written = game::WriteGameMaster(document);
    ExpectCovered(source, written, "");
    // Writes, reads and writes once more. Equal results mean that the reader loses nothing the
    // writer puts out, including values that the file itself does not mention and that the first
    // check therefore cannot see.
    EXPECT_EQ(game::WriteGameMaster(game::ReadGameMaster(written.dump())), written);
}

TEST_F(BuiltInConfigTest, EveryLevelPlansItsWavesFromOneOnward) {
    const std::set<std::string> zombies{"z1", "z2", "z3", "b1", "z4", "z5", "z6", "z7", "z8"};
    ASSERT_FALSE(Tables().levelsData.empty());
    int number = 0;
    for (const game::Level& level : Tables().levelsData) {
        // number is raised before it is compared, so the levels must be numbered 1, 2, 3 and so on
        // in the order of the list.
        EXPECT_EQ(level.level, ++number);
        EXPECT_GE(level.wavesPlan.size(), 25u) << level.level;
        int wave = 0;
        for (const auto& [key, entries] : level.wavesPlan) {
            // The wave keys must run without gaps in the same way: 1, 2, 4 would fail at the third
            // entry, where 3 is expected.
            EXPECT_EQ(key, ++wave) << level.level;
            EXPECT_FALSE(entries.empty()) << level.level << " wave " << key;
            for (const game::WaveData& entry : entries) {
                // A wave may only name one of the types listed above, so a misspelt zombie is
                // caught here.
                EXPECT_TRUE(zombies.count(entry.enemyType)) << entry.enemyType;
                EXPECT_GT(entry.amount, 0);
            }
        }
    }
    EXPECT_FALSE(Tables().wavePlan.empty());
    EXPECT_FALSE(Tables().wavesData.gold.empty());
    EXPECT_EQ(Tables().settings.rewardTime.size(), 2u);
    EXPECT_GT(Tables().settings.reward_timer, 0);
}

TEST_F(BuiltInConfigTest, EveryUpgradeThatTheGameReadsIsPricedAndCanBeBought) {
    // Starts with the upgrades that stand alone; the loop further down adds two more for each
    // powerup. The finished list is also the full set that the table may hold.
    std::vector<std::string> keys{"tower_range",
                                  "tower_damage",
                                  "tower_accuracy",
                                  "tower_headshot",
                                  "tower_start_level",
                                  "workers",
                                  "speed",
                                  "carry",
                                  "wall_hp",
                                  "drones",
                                  "drones_ammo",
                                  "drones_damage",
                                  "drones_range",
                                  "zombie_nuke_number",
                                  "skyfall_damage"};
    const std::vector<std::string> powerups{"zombie_emp", "zombie_nuke", "battle_drums",
                                            "tower_frenzy", "skyfall"};
    // Equal size here and the look-up of each id below together mean that the table holds exactly
    // these powerups.
    ASSERT_EQ(Tables().powerupData.size(), powerups.size());
    for (const std::string& id : powerups) {
        ASSERT_TRUE(Tables().powerupData.Contains(id)) << id;
        keys.push_back(id + "_duration");
        keys.push_back(id + "_cooldown");
    }
    for (const std::string& key : keys) {
        const game::Upgrade* upgrade = Tables().upgradesData.Find(key);
        // Ends the test on a missing key, because the pointer is used right after.
        ASSERT_NE(upgrade, nullptr) << key;
        EXPECT_GT(upgrade->MaxLevel(), 0) << key;
        // Levels count from 1 and include MaxLevel, so the price of the last step is checked as
        // well.
        for (int level = 1; level <= upgrade->MaxLevel(); ++level) {
            // The gems flag decides which of the two price functions applies. A price of 0 fails
            // in either case.
            if (upgrade->gems) {
                EXPECT_GT(upgrade->CalculateUpgradeGems(Tables(), level), 0) << key << " " << level;
            } else {
                EXPECT_GT(upgrade->CalculateUpgradeCost(Tables(), level), 0) << key << " " << level;
            }
        }
    }
    // 15 keys named above plus a duration and a cooldown for each of five powerups make 25. As
    // each of them was found, an equal size means that the table has no upgrade that this list
    // does not know.
    EXPECT_EQ(Tables().upgradesData.size(), keys.size());
    EXPECT_FALSE(Tables().settings.towerCost.empty());
    EXPECT_FALSE(Tables().towerLevelUpgrades.empty());
}

TEST_F(BuiltInConfigTest, TheTablesOfTheMetaGameAreComplete) {
    const std::set<std::string> blessings{"tower_rof", "tower_range", "double_coins",
                                          "headshots", "emp_bullets", "nukes",
                                          "drones",    "epic_worker", "skip_wave"};
    std::set<std::string> configured;
    for (const auto& blessing : Tables().blessings) configured.insert(blessing.id);
    // Compared as sets, so the order in the file does not matter, but both an unknown and a
    // missing blessing fail.
    EXPECT_EQ(configured, blessings);
    EXPECT_FALSE(Tables().blessingCost.empty());

    const std::set<std::string> quests{
        "ads_watched",  "towers_upgrades", "crushers_killed", "zombie_killed",    "wave_reached",
        "ammo_used",    "bosses_killed",   "max_level",       "workers_upgrades", "headshots",
        "powerup_used", "coins_spent",     "diamonds_spent"};
    std::set<std::string> configuredQuests;
    for (const auto& [id, quest] : Tables().quests) {
        configuredQuests.insert(id);
        ASSERT_FALSE(quest.steps.empty()) << id;
        // Starting from 0 makes the first goal positive and each later one greater than the one
        // before: 10, 50, 100 passes, while 10, 10 fails at the second step.
        float goal = 0;
        for (const game::QuestStep& step : quest.steps) {
            EXPECT_GT(step.goal, goal) << id;
            // Either reward may be 0, as long as the two together are more than that.
            EXPECT_GT(step.gems + step.gold, 0) << id;
            goal = step.goal;
        }
    }
    EXPECT_EQ(configuredQuests, quests);

    EXPECT_EQ(Tables().dailyRewards.size(), 7u);
    EXPECT_FALSE(Tables().victory.rewards.empty());
}

// The keys that the game's code names itself, beside those built from the tables below.
const char* const kNamedKeys[] = {"main.coins",
                                  "main.gems",
                                  "main.refill",
                                  "main.free",
                                  "main.wall_hp",
                                  "main.upgrade",
                                  "main.reward",
                                  "main.repair",
                                  "main.merges",
                                  "main.firerain",
                                  "main.claim_reward",
                                  "upgrade.max",
                                  "upgrade.level",
                                  "upgrade.ready",
                                  "upgrade.waves_unlock",
                                  "upgrade.title_guns",
                                  "upgrade.title_ammo",
                                  "upgrade.progress",
                                  "upgrade.level_up",
                                  "upgrade.guns",
                                  "upgrade.ammo",
                                  "upgrade.get_gems_and_coins",
                                  "upgrade.get_gems",
                                  "upgrade.get_coins",
                                  "tut.1",
                                  "tut.2",
                                  "tut.4",
                                  "tut.5",
                                  "tut.6",
                                  "tut.7",
                                  "tut.8",
                                  "map.unlock",
                                  "boost.mins",
                                  "boost.description",
                                  "daily.day_reward",
                                  "daily.available_in",
                                  "automerge.ad_text",
                                  "automerge.description",
                                  "gameover.repair.badge",
                                  "gameover.refill.badge",
                                  "gameover.firerain.badge",
                                  "death_mode_button_yes",
                                  "death_mode_description",
                                  "death_mode_description_image",
                                  "legal.agreement",
                                  "ad.teaser_text"};

TEST_F(BuiltInConfigTest, EnglishHasEveryTextTheGameAsksFor) {
    // Must hold before English is called at the end of this test.
    ASSERT_NE(Tables().translations.Find("en-US"), nullptr);
    // Being present is not enough: en-US also has to be the first table.
    EXPECT_EQ(Tables().translations.begin()->first, "en-US");
    std::vector<std::string> keys(std::begin(kNamedKeys), std::end(kNamedKeys));
    // Builds the keys from the table itself, so an upgrade added without a name or a description
    // fails here without a change to this test. Powerups and quests are handled in the same way.
    for (const auto& [key, upgrade] : Tables().upgradesData) {
        keys.push_back("upgrade.item." + key + ".name");
        keys.push_back("upgrade.item." + key + ".description");
    }
    for (const auto& [id, powerup] : Tables().powerupData) {
        keys.push_back("powerup.item." + id + ".name");
        keys.push_back("powerup.item." + id + ".description");
    }
    for (const auto& [id, quest] : Tables().quests) keys.push_back("tasks." + id + ".description");
    // The zombie types of the wave check without z1, which therefore needs no text under
    // new_enemy.
    for (const char* zombie : {"z2", "z3", "b1", "z4", "z5", "z6", "z7", "z8"}) {
        keys.push_back(std::string("new_enemy.item.") + zombie + ".name");
        keys.push_back(std::string("new_enemy.item.") + zombie + ".description");
    }
    // These titles are keys into the translations and not texts to show. The same goes for the
    // reward titles and the four notification lists below.
    for (const auto& blessing : Tables().blessings) keys.push_back(blessing.title);
    for (const auto& reward : Tables().victory.rewards) keys.push_back(reward.title);
    const auto& notifications = Tables().notifications;
    for (const auto* list : {&notifications.titles, &notifications.texts,
                             &notifications.levelTitles, &notifications.levelTexts}) {
        EXPECT_FALSE(list->empty());
        keys.insert(keys.end(), list->begin(), list->end());
    }
    for (const std::string& key : keys) EXPECT_TRUE(English().Contains(key)) << key;
}

// Returns the distinct placeholders of a text, such as {0} or {1:0.00}, with their format part, so
// {0} and {0:0} count as different. Braces without a leading digit, as in {name}, are not taken.
// Since it is a set, a translation may reorder or repeat placeholders and still match.
std::set<std::string> Placeholders(const std::string& text) {
    // Static because compiling a pattern is slow and this runs twice for every translated text.
    static const std::regex placeholder(R"(\{\d+[^{}]*\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
         it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

TEST_F(BuiltInConfigTest, EveryOtherLanguageTranslatesEnglishKeysWithTheSamePlaceholders) {
    // The languages in the settings and the translation tables must match in both directions: the
    // first loop finds a language offered without texts, the second finds texts that are not
    // offered.
    std::set<std::string> offered;
    for (const game::Language& language : Tables().settings.languages) {
        offered.insert(language.key);
        EXPECT_TRUE(Tables().translations.Contains(language.key)) << language.key;
    }
    for (const auto& [code, texts] : Tables().translations) {
        EXPECT_TRUE(offered.count(code)) << code << " is not offered in the settings";
        for (const auto& [key, translated] : texts) {
            const std::string* english = English().Find(key);
            // The look-up goes from the translation to English, so a language may leave keys out
            // but may not have one that English lacks. It has to end the test, because english is
            // dereferenced in the next line.
            ASSERT_NE(english, nullptr) << code << " " << key;
            EXPECT_EQ(Placeholders(translated), Placeholders(*english)) << code << " " << key;
            EXPECT_FALSE(translated.empty()) << code << " " << key;
        }
    }
}

}  // namespace
