/*
 * Turns JSON texts into GameMaster records and checks the fields, the errors and the rules by
 * which a record counts as usable. Most tests pass a fragment through ReadGameData, which wraps it
 * in a version 41 document, and then look at the record, the ConfigError thrown or the captured
 * log. ReadGameMaster tolerates absent keys and tables, while ReadDownloadedGameMaster also
 * demands game data with a settings object. IsAcceptedDownload and IsUsableCachedCopy judge a
 * record that has already been read. A LogCapture must exist before the read whose lines it is to
 * count.
 */
#include "game/config/ConfigDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

using game::ConfigError;
using game::GameMaster;
using game::ReadGameMaster;

// Collects the log's lines while a test reads a document.
class LogCapture {
public:
    LogCapture() {
        // The sink keeps a pointer to this object, so a capture has to stay where it was built
        // until its destructor runs.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            // The view need not outlive the call, so its characters are copied.
            lines.push_back({level, std::string(line)});
        });
    }
    // The destructor's body runs before the members are destroyed, so the sink is gone by the time
    // the vector is.
    ~LogCapture() { engine::Log::SetSink({}); }

    int Count(engine::LogLevel level) const {
        int count = 0;
        // The comparison adds 1 for a matching line and 0 for another.
        for (const auto& line : lines) count += line.level == level;
        return count;
    }
    // Joins the lines for failure messages, so that a wrong count also shows what was logged.
    std::string Text() const {
        std::string all;
        for (const auto& line : lines) all += line.text + "\n";
        return all;
    }

private:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    std::vector<Line> lines;
};

// The fragment is pasted in as raw JSON and has to be one complete value: passing {} gives
// {"version": 41, "game_data": {}}.
GameMaster ReadGameData(const std::string& gameData) {
    return ReadGameMaster(R"({"version": 41, "game_data": )" + gameData + "}");
}

TEST(ConfigDocumentTest, WavePlansReadAsArraysOfAngleKindAndAmount) {
    LogCapture log;
    const GameMaster document =
        ReadGameData(R"({"waves_plan": {"1": [[0, "z1", 5], [90.5, "z2", 2, "ignored"]],
                                        "12": [[-45, "b1", 1]]}})");
    const auto& plan = document.gameData.wavePlan;
    ASSERT_EQ(plan.size(), 2u);
    // The JSON keys are texts, yet the plan is searched by number: "1" is found as 1 and "12" as
    // 12. Find returns a pointer, so it is checked before it is followed.
    const auto* first = plan.Find(1);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->size(), 2u);
    EXPECT_EQ((*first)[0].angle, 0);
    EXPECT_EQ((*first)[0].enemyType, "z1");
    EXPECT_EQ((*first)[0].amount, 5);
    // 90.5 has an exact binary form, so plain equality is enough for this float.
    EXPECT_EQ((*first)[1].angle, 90.5f);
    EXPECT_EQ((*first)[1].enemyType, "z2");
    EXPECT_EQ((*first)[1].amount, 2);
    EXPECT_EQ(plan.Find(12)->at(0).enemyType, "b1");
    // The second row of wave 1 has a fourth element. It is passed over without a warning, so
    // longer rows still read.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << log.Text();

    const auto written = game::WriteGameMaster(document);
    // Writing restores the text key and the array form of the row. The angle is held as a float,
    // so the 0 that was read comes back as 0.0.
    EXPECT_EQ(written["game_data"]["waves_plan"]["1"][0].dump(), R"([0.0,"z1",5])");
}

TEST(ConfigDocumentTest, KeysKeepTheDocumentsOrderAndMatchInAnyCase) {
    // The capitals in "Version", "GAME_DATA" and "Start" must not matter, and a table the record
    // has no field for must not stop the read, however deeply it nests.
    const GameMaster document = ReadGameMaster(R"({"Version": 42, "GAME_DATA": {
        "upgrades_v2": {"workers": {"Start": 1}, "speed": {}, "carry": {}},
        "quests": {"zombie_killed": {}, "wave_reached": {}},
        "an_unknown_table": {"anything": [1, 2, {"deep": true}]}}})");
    EXPECT_EQ(document.version, 42);
    std::vector<std::string> keys;
    for (const auto& [key, upgrade] : document.gameData.upgradesData) keys.push_back(key);
    // A sorted container would give carry, speed, workers, so this order shows that the document's
    // own is kept.
    EXPECT_EQ(keys, (std::vector<std::string>{"workers", "speed", "carry"}));
    EXPECT_EQ(document.gameData.upgradesData.Find("workers")->start, 1);
    EXPECT_EQ(document.gameData.quests.begin()->first, "zombie_killed");
}

TEST(ConfigDocumentTest, AbsentKeysKeepTheRecordsDefaults) {
    // Absence is tried at three depths: an empty settings object, a level that gives only its
    // sector, and a reward inside a list that leaves out its badge.
    const GameMaster document = ReadGameData(R"({"settings": {},
        "map_v2": [{"sector": "A"}], "victory": {"rewards": [{"id": "gems", "amount": 5}]}})");
    const auto& settings = document.gameData.settings;
    EXPECT_EQ(settings.boostDuration, 15);
    EXPECT_EQ(settings.boostPrice, 1);
    EXPECT_EQ(settings.rateShowAfterWave, 11);
    EXPECT_EQ(settings.rareZombieAfterWave, 9);
    EXPECT_FLOAT_EQ(settings.rareZombieChance, 0.05f);
    EXPECT_EQ(settings.blessingAfterWave, 6);
    EXPECT_TRUE(settings.newWaveEnd);
    EXPECT_EQ(settings.textAdTeaser, "Watch Ad");
    ASSERT_EQ(document.gameData.levelsData.size(), 1u);
    EXPECT_EQ(document.gameData.levelsData[0].level, 1);
    EXPECT_EQ(document.gameData.victory.rewards.at(0).badge, "+{0}");
}

TEST(ConfigDocumentTest, MissingTablesReadAsEmpty) {
    // No game_data, an empty one and a null one must all give the same record, with empty tables
    // and the settings at their defaults.
    for (const char* text : {"{}", R"({"game_data": {}})", R"({"game_data": null})"}) {
        const GameMaster document = ReadGameMaster(text);
        const auto& tables = document.gameData;
        EXPECT_TRUE(tables.levelsData.empty() && tables.upgradesData.empty() &&
                    tables.powerupData.empty() && tables.quests.empty() &&
                    tables.translations.empty() && tables.blessings.empty() &&
                    tables.settings.backgrounds.empty() && tables.wavesData.gold.empty())
            << text;
        EXPECT_EQ(tables.settings.boostDuration, 15) << text;
    }
    EXPECT_EQ(ReadGameMaster("{}").version, 1);
}

TEST(ConfigDocumentTest, ValuesThatDoNotFitTheirFieldAreErrorsThatNameTheirPlace) {
    // The place is a dotted path in which list positions count from 0: waves_plan.3.0.2 is wave 3,
    // first row, third element. A row that is too short, such as [1], is reported as the row
    // itself. Among the numbers, 2.5 is refused for a whole-number field, 9000000000 exceeds the
    // 2147483647 of a 32-bit int, and 1e39 exceeds the largest float, about 3.4e38.
    const struct {
        const char* gameData;
        const char* where;
    } cases[] = {
        {R"({"settings": {"boost_duration": 2.5}})", "game_data.settings.boost_duration"},
        {R"({"settings": {"boost_price": null}})", "game_data.settings.boost_price"},
        {R"({"settings": {"boost_bonus": 9000000000}})", "game_data.settings.boost_bonus"},
        {R"({"settings": {"unlock_map": 1}})", "game_data.settings.unlock_map"},
        {R"({"settings": {"starting_gems": "many"}})", "game_data.settings.starting_gems"},
        {R"({"settings": {"rare_zombie_hp_modifier": 1e39}})",
         "game_data.settings.rare_zombie_hp_modifier"},
        {R"({"settings": {"backgrounds": {"0": 1}}})", "game_data.settings.backgrounds"},
        {R"({"settings": {"languages": [{"name": 5}]}})", "game_data.settings.languages.0.name"},
        {R"({"map_v2": [{"level": "two"}]})", "game_data.map_v2.0.level"},
        {R"({"map_v2": [{}, {"waves_plan": {"x": []}}]})", "game_data.map_v2.1.waves_plan.x"},
        {R"({"waves_plan": {"3": [[1]]}})", "game_data.waves_plan.3.0"},
        {R"({"waves_plan": {"3": [[0, "z1", "five"]]}})", "game_data.waves_plan.3.0.2"},
        {R"({"upgrades_v2": []})", "game_data.upgrades_v2"},
        {R"({"upgrade_prices": [10, "x", 30]})", "game_data.upgrade_prices.1"},
        {R"({"waves": "none"})", "game_data.waves"},
        {R"({"translations": {"en-US": {"main.gems": 7}}})",
         "game_data.translations.en-US.main.gems"},
    };
    for (const auto& c : cases) {
        try {
            ReadGameData(c.gameData);
            // Reached only if the read did not throw. The failure is recorded without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << c.gameData << " read without error";
        } catch (const ConfigError& error) {
            // The words on both sides pin down the whole path: a message that names
            // waves_plan.3.0.2 does not match a case that expects waves_plan.3.0.
            EXPECT_NE(std::string(error.what()).find(std::string(" at ") + c.where + " is not"),
                      std::string::npos)
                << c.gameData << ": " << error.what();
        }
    }
    // A number written as a text is not converted.
    EXPECT_THROW(ReadGameMaster(R"({"version": "41"})"), ConfigError);
}

TEST(ConfigDocumentTest, NullEmptiesTextsListsAndRecords) {
    // Null differs from an absent key: it replaces the default "Watch Ad" of textAdTeaser instead
    // of leaving it. Number fields take no null at all, as the boost_price case above shows.
    const GameMaster document = ReadGameData(R"({"settings": {"languages": null,
        "show_teaser_text": null}, "map_v2": null, "waves": null, "victory": {"rewards": null}})");
    const auto& tables = document.gameData;
    EXPECT_TRUE(tables.settings.languages.empty());
    EXPECT_EQ(tables.settings.textAdTeaser, "");
    EXPECT_TRUE(tables.levelsData.empty());
    EXPECT_EQ(tables.wavesData.z1Base, 0);
    EXPECT_TRUE(tables.victory.rewards.empty());
}

TEST(ConfigDocumentTest, TextsThatAreNoConfigurationAreErrors) {
    // So many open brackets could exhaust the stack of a parser that recurses without a limit.
    // They are unclosed and thus invalid anyway; what matters is that the read ends in a
    // ConfigError and not in a crash.
    const std::string deep(100000, '[');
    // The same nesting below a key the record does not know, since skipped values have to be
    // parsed too.
    const std::string deepInsideUnknownKey = R"({"game_data": {"x": )" + deep + "}}";
    // The list and the bare 41 are valid JSON, but the root has to be an object. The byte 0xFF
    // cannot occur in UTF-8.
    for (const std::string& text : {std::string(""), std::string("not json"), std::string("[1, 2]"),
                                    std::string("41"), std::string(R"({"version": 41)"),
                                    std::string("{\"a\": \"\xff\"}"), deep, deepInsideUnknownKey}) {
        // The message is cut to 40 characters to keep the 100000 brackets out of the test output.
        EXPECT_THROW(ReadGameMaster(text), ConfigError) << text.substr(0, 40);
    }
}

TEST(ConfigDocumentTest, ADownloadNeedsItsGameDataAndSettings) {
    EXPECT_THROW(game::ReadDownloadedGameMaster(R"({"version": 41})"), ConfigError);
    EXPECT_THROW(game::ReadDownloadedGameMaster(R"({"version": 41, "game_data": {}})"),
                 ConfigError);
    EXPECT_THROW(game::ReadDownloadedGameMaster(R"({"game_data": {"settings": null}})"),
                 ConfigError);
    // An empty settings object is enough, and no version is needed here; the version is judged
    // later, on the finished record.
    EXPECT_NO_THROW(game::ReadDownloadedGameMaster(R"({"game_data": {"settings": {}}})"));
}

TEST(ConfigDocumentTest, ADownloadIsAcceptedOnlyWithItsVersionAndEssentialTables) {
    const std::string backgrounds = R"("settings": {"backgrounds": [1]})";
    const std::string powerups = R"("powerups_v2": {"skyfall": {}})";
    const std::string blessings = R"("blessings": [{"id": "drones"}])";
    const std::string daily = R"("daily_rewards_v2": [{"gems": 1}])";
    const std::string levels = R"("map_v2": [{"level": 1}])";
    // Joins the fragments with commas and closes both objects at the end, so document(41, {})
    // reads {"version": 41, "game_data": {}}.
    const auto document = [&](int version, std::vector<std::string> tables) {
        std::string text = R"({"version": )" + std::to_string(version) + R"(, "game_data": {)";
        for (std::size_t i = 0; i < tables.size(); ++i) text += (i ? ", " : "") + tables[i];
        return ReadGameMaster(text + "}}");
    };
    EXPECT_TRUE(
        game::IsAcceptedDownload(document(41, {backgrounds, powerups, blessings, daily, levels})));
    // 41 is a minimum and not an exact match, so 57 passes as well.
    EXPECT_TRUE(
        game::IsAcceptedDownload(document(57, {backgrounds, powerups, blessings, daily, levels})));
    EXPECT_FALSE(
        game::IsAcceptedDownload(document(40, {backgrounds, powerups, blessings, daily, levels})));
    // From here each case leaves out one of the five fragments at a valid version, so a refusal
    // can only come from that table.
    EXPECT_FALSE(game::IsAcceptedDownload(document(41, {powerups, blessings, daily, levels})));
    EXPECT_FALSE(game::IsAcceptedDownload(document(41, {backgrounds, blessings, daily, levels})));
    EXPECT_FALSE(game::IsAcceptedDownload(document(41, {backgrounds, powerups, daily, levels})));
    EXPECT_FALSE(
        game::IsAcceptedDownload(document(41, {backgrounds, powerups, blessings, levels})));
    EXPECT_FALSE(game::IsAcceptedDownload(document(41, {backgrounds, powerups, blessings, daily})));

    // A cached copy needs only its version.
    EXPECT_TRUE(game::IsUsableCachedCopy(document(41, {})));
    // Complete tables do not make up for a version below 41.
    EXPECT_FALSE(
        game::IsUsableCachedCopy(document(40, {backgrounds, powerups, blessings, daily, levels})));
}

}  // namespace
