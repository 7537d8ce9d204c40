/*
 * Checks what the game makes of its stored files and its backend when it starts. A test prepares
 * an install with a save, a kept configuration, a failing file layer or a loopback server, then
 * boots it and normally waits for Loaded() before reading Data(). Files have to be in place before
 * Boot, because the start reads them. The configuration tests tell the sources apart by version
 * number, the save tests compare live fields with the stored ones, and the last group expects the
 * game to stop rather than overwrite a save it could not take in.
 */
#include "DataFixture.h"
#include "game/common/Misc.h"

#include "support/LoopbackServer.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace datatest {
namespace {

using testsupport::LoopbackServer;
using Response = LoopbackServer::Response;

// The three versions differ so that the number in gameMaster alone tells which source won. They
// also have to differ from 40, which the cases below use for a document that is turned down.
constexpr int kBuiltInVersion = 41;
constexpr int kCachedVersion = 77;  // a good copy kept from an earlier run
constexpr int kServedVersion = 99;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// Produces a full document that is changed in its version only, so a case built on it is accepted
// or refused for that number and nothing else.
std::string WithVersion(int version) {
    return Document([version](nlohmann::ordered_json& json) { json["version"] = version; });
}

// Counts exact matches, so a test can tell an event sent once from one sent twice or not at all.
long Count(const std::vector<std::string>& events, const std::string& name) {
    return std::count(events.begin(), events.end(), name);
}

// --- the configuration's sources ---

enum class Cache { None, Good, Old, Broken };
// The source whose document the game is expected to run with, which also decides what the kept
// copy holds afterwards.
enum class Used { Served, Cached, BuiltIn };

// One row of the table: what the backend answers and what an earlier run left behind, followed by
// the source that has to win and whether a json_failed event is due.
struct SettingsCase {
    const char* name;
    std::function<Response()> reply;  // empty: no server listens
    Cache cache;
    Used used;
    bool jsonFailed;

    // GoogleTest finds this friend through the argument's type and prints the case's name in
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.name; }
};

class SettingsReply : public DataTest, public ::testing::WithParamInterface<SettingsCase> {};

// Sets up the two outside sources from the row, boots, and then checks three results together: the
// version in use, the text left in the kept copy and the number of json_failed events.
TEST_P(SettingsReply, PicksTheRightDocumentAndKeepsTheRightCopy) {
    const SettingsCase& c = GetParam();
    // Stays empty when the row has no reply, so that nothing answers at all. The handler refers to
    // the row, which lives as long as the test's parameter.
    std::optional<LoopbackServer> server;
    std::string backend = "http://127.0.0.1:1/";  // nothing listens on port 1
    if (c.reply) {
        server.emplace([&c](const LoopbackServer::Request&) { return c.reply(); });
        backend = server->Url("/");
    }
    Install& install = NewInstall("a", backend);
    // The broken copy is the good one cut after 900 characters, which leaves its JSON unclosed.
    // The last branch, version 40, serves the old copy. It is also computed when there is no
    // cache, but then it is not written.
    const std::string cached = c.cache == Cache::Good ? WithVersion(kCachedVersion)
                               : c.cache == Cache::Broken
                                   ? WithVersion(kCachedVersion).substr(0, 900)
                                   : WithVersion(40);
    if (c.cache != Cache::None) WriteFile(install.CachedConfig(), cached);

    Boot(install);
    ASSERT_TRUE(Loaded());

    const int expected = c.used == Used::Served   ? kServedVersion
                         : c.used == Used::Cached ? kCachedVersion
                                                  : kBuiltInVersion;
    EXPECT_EQ(Data().gameMaster.version, expected);
    const std::string keptCopy = ReadFile(install.CachedConfig());
    // The kept copy has to match the winning source byte for byte. A served document replaces it,
    // a used copy stays untouched, and the built-in text overwrites even a good copy of version
    // 77. Calling reply() again works because a row builds the same body each time.
    const std::string expectedCopy = c.used == Used::Served ? c.reply().body
                                     : c.used == Used::Cached
                                         ? cached
                                         : std::string(game::BuiltInConfigText());
    EXPECT_EQ(keptCopy, expectedCopy);
    // Only a served body that cannot be read as a configuration counts. A cut-off kept copy, a
    // refused version and an error status send no such event.
    EXPECT_EQ(Count(install.attribution->events, "json_failed"), c.jsonFailed ? 1 : 0);
    ASSERT_NE(Data().gm(), nullptr);
    EXPECT_FALSE(Data().gm()->levelsData.empty());
}

// The rows follow one rule. If the backend answers with a document that is unusable, the built-in
// one is taken even though a good copy exists. If it gives an error status or no answer, a good
// copy is used, and the built-in document steps in when the copy is absent, old or broken. The
// names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Startup, SettingsReply,
    ::testing::Values(
        SettingsCase{"GoodDocument", [] { return Response::Ok(WithVersion(kServedVersion)); },
                     Cache::Good, Used::Served, false},
        SettingsCase{"Version40", [] { return Response::Ok(WithVersion(40)); }, Cache::Good,
                     Used::BuiltIn, false},
        SettingsCase{"EmptyBlessings",
                     [] {
                         // Valid JSON with an acceptable version, but an empty list where the game
                         // needs entries. It is refused for its content, so no json_failed event
                         // is expected.
                         return Response::Ok(Document([](nlohmann::ordered_json& json) {
                             json["version"] = kServedVersion;
                             json["game_data"]["blessings"] = nlohmann::ordered_json::array();
                         }));
                     },
                     Cache::Good, Used::BuiltIn, false},
        SettingsCase{"NotJson", [] { return Response::Ok("<html>maintenance</html>"); },
                     Cache::Good, Used::BuiltIn, true},
        SettingsCase{"TextWhereANumberBelongs",
                     [] {
                         // The document parses, but one field has the wrong type. That counts as a
                         // failure to read the JSON, unlike an empty list or an old version.
                         return Response::Ok(Document([](nlohmann::ordered_json& json) {
                             json["version"] = kServedVersion;
                             json["game_data"]["settings"]["boost_price"] = "free";
                         }));
                     },
                     Cache::Good, Used::BuiltIn, true},
        SettingsCase{"NoSettings",
                     [] {
                         // A missing section is reported like a wrong type. This row has no kept
                         // copy, so the built-in document is the only one left.
                         return Response::Ok(Document([](nlohmann::ordered_json& json) {
                             json["version"] = kServedVersion;
                             json["game_data"].erase("settings");
                         }));
                     },
                     Cache::None, Used::BuiltIn, true},
        SettingsCase{"Status500WithCache", [] { return Response::Status(500); }, Cache::Good,
                     Used::Cached, false},
        SettingsCase{"Status500WithoutCache", [] { return Response::Status(500); }, Cache::None,
                     Used::BuiltIn, false},
        SettingsCase{"NoAnswer", [] { return Response::Hang(); }, Cache::Good, Used::Cached, false},
        SettingsCase{"NoServerAndAnOldCache", {}, Cache::Old, Used::BuiltIn, false},
        SettingsCase{"NoServerAndACutOffCache", {}, Cache::Broken, Used::BuiltIn, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The 404 lets the start go on without a served document, and the test looks only at the request
// that was made.
TEST_F(DataTest, SettingsRequestCarriesTheGameThePlayerAndTheEscapedReferrer) {
    LoopbackServer server([](const LoopbackServer::Request&) { return Response::Status(404); });
    Install& install = NewInstall("a", server.Url("/"), "utm_source=ads&campaign=a b");
    game::SaveData save;
    save.appStarts = 3;
    // Unescaped, the & and = in the id would add a parameter of their own to the query. Because
    // this id has to appear in the request, the save must be read before the settings are asked
    // for.
    save.user_id = "5F0C&DROP=1";  // a player id edited in the file stays one value
    WriteFile(install.SaveFile(), SaveBytes(save));

    Boot(install);
    ASSERT_TRUE(Loaded());
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    // Within a value, = becomes %3D, & becomes %26 and a space becomes %20, so the separators
    // between the parameters are the only plain ones left.
    EXPECT_EQ(requests[0].target,
              "/settings.php?app=and.q5&user_id=5F0C%26DROP%3D1&ver=1.2.3"
              "&source=utm_source%3Dads%26campaign%3Da%20b");
}

// --- the configuration read while the loading screen goes on ---

// The kept copy takes its time to read. Meanwhile the frames go on, and the battle scene, whether
// the loading screen's timer or the intro asks for it, is set up once and only with the
// configuration in.
TEST_F(DataTest, BattleSceneIsSetUpOnlyOnceTheConfigurationIsIn) {
    for (const bool introAsks : {false, true}) {
        SCOPED_TRACE(introAsks ? "the intro asks for the scene" : "the loading screen's timer");
        // The counters are static and would carry over from the first pass, so they start at zero
        // for each.
        FakeGameScene::setups = FakeGameScene::setupsWithoutData = 0;
        Install& install = NewInstall(introAsks ? "intro" : "timer");
        WriteFile(install.CachedConfig(), WithVersion(kCachedVersion));
        // Reading the kept copy stays blocked until Release(), which makes the slow read last
        // exactly as long as the test needs.
        install.files->Hold(install.CachedConfig());
        Boot(install);
        Step();
        if (introAsks) Data().LoadGameSceneNow();
        // At 60 frames a second this is a second and a half, longer than the loading screen's
        // timer. The timer alone must not change the scene, while the intro's request does change
        // it but leaves the battle unprepared.
        Step(90);
        EXPECT_FALSE(Data().dataLoaded);
        EXPECT_EQ(Data().gm(), nullptr);
        EXPECT_EQ(engine::World::Get().activeScene()->name(), introAsks ? "Game" : "LoadingScreen");
        EXPECT_EQ(FakeGameScene::setups, 0);

        install.files->Release();
        ASSERT_TRUE(Loaded());
        EXPECT_EQ(Data().gameMaster.version, kCachedVersion);
        ASSERT_TRUE(StepUntil([] { return FakeGameScene::setups > 0; }));
        // Another second and a half gives a late timer the chance to load the scene again, which
        // would raise the count to 2.
        Step(90);
        EXPECT_EQ(engine::World::Get().activeScene()->name(), "Game");
        EXPECT_EQ(FakeGameScene::setups, 1);
        EXPECT_EQ(FakeGameScene::setupsWithoutData, 0);
        End();
    }
}

// --- first start and returning players ---

TEST_F(DataTest, FirstStartWithoutBackendNeverWaitsAndHandsOverToTheGame) {
    Install& install = NewInstall("a");
    install.services.app.language = "de";
    install.services.app.region = "AT";
    Boot(install);
    // Real time is measured here, since a wait for the network would not show in the number of
    // game frames.
    const auto began = std::chrono::steady_clock::now();
    // The configuration is read as soon as there is no backend to ask, not after a timeout.
    ASSERT_TRUE(Loaded());
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(1));

    const game::SaveData& save = Data().data;
    EXPECT_EQ(save.appStarts, 1);
    ASSERT_TRUE(save.user_id);
    // A UUID in text form has 36 characters, 32 hexadecimal digits and 4 hyphens. The next check
    // wants the letters in upper case: converting the id must not change it.
    EXPECT_EQ(save.user_id->size(), 36u);
    EXPECT_EQ(*save.user_id, [&] {
        std::string upper = *save.user_id;
        std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
        return upper;
    }());
    EXPECT_EQ(save.gems, Data().gm()->settings.start_gems);
    EXPECT_EQ(save.currentLanguage, "de-DE");  // the system's language
    // The first enemy has to be marked as known from the start.
    EXPECT_NE(
        std::find(save.enemyNotifications.begin(), save.enemyNotifications.end(), game::Text("z1")),
        save.enemyNotifications.end());
    EXPECT_FALSE(Data().overwriteStart);
    // With neither a backend nor a kept copy, the built-in text is used and also written out as
    // the copy for later starts.
    EXPECT_EQ(ReadFile(install.CachedConfig()), game::BuiltInConfigText());
    EXPECT_EQ(Data().curLevel->level, 1);
    ASSERT_EQ(save.levelData.size(), 1u);
    EXPECT_EQ(save.money, save.levelData[0].money);

    // A second later the battle scene loads and is set up once.
    EXPECT_EQ(FakeGameScene::setups, 0);
    // The configuration was in long before, yet the scene waits for the loading screen's timer,
    // hence the check that at least one second of game time has passed.
    ASSERT_TRUE(StepUntil([] { return FakeGameScene::setups > 0; }));
    EXPECT_EQ(engine::World::Get().activeScene()->name(), "Game");
    EXPECT_GE(engine::Time::time(), 1.0);
    Step(30);
    EXPECT_EQ(FakeGameScene::setups, 1);
}

// Each case stores a save with missing counts and values out of range, boots it as a returning
// player and checks what the start repaired. The merges are the total of towers less the number of
// buildings: 8 - 2 = 6 in the first case, 4 - 2 = 2 in the second, and 1 - 3 held at 0 in the
// third.
TEST_F(DataTest, ReturningPlayerRepairsAndMigration) {
    // One tower of level 3 and one of level 1 were bought by an older version, which counted
    // neither towers nor merges; the starting tower level decides how many were level 1 to begin.
    struct Case {
        // Levels bought on top of the first, so 29 means start level 30 and the share 1 - 30/60
        // turns 8 towers into 4.
        int startLevelBought;
        std::vector<game::LevelBuilding> buildings;
        float totalTowers, merges;
    };
    const game::LevelBuilding tower3("Tower", 3, {0, 0, 0}, 0, 0);
    const game::LevelBuilding tower1("Tower", 1, {0, 0, 0}, 0, 1);
    // The crafter and the unbuilt place add nothing to the tower count, but both are counted as
    // buildings when the merges are worked out.
    const game::LevelBuilding crafter("Crafter", 0, {0, 0, 0}, 0, 2);
    const game::LevelBuilding unbuilt("Tower", 0, {0, 0, 0}, 0, 3);
    const std::vector<Case> cases{
        {0, {tower3, tower1}, 8, 6},            // start level 1: 8 x (1 - 1/60) rounds to 8
        {29, {tower3, tower1}, 4, 2},           // start level 30 halves the count
        {0, {tower1, crafter, unbuilt}, 1, 0},  // more buildings than towers: never below 0
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(run);
        Install& install = NewInstall("player" + std::to_string(run++));
        // Raises the upgrade's limit to 40, so that the 29 levels bought in the second case lie
        // within it.
        WriteFile(install.CachedConfig(), Document([](nlohmann::ordered_json& json) {
                      json["game_data"]["upgrades_v2"]["tower_start_level"]["max"] = 40;
                  }));
        game::SaveData save;
        save.appStarts = 1;
        save.timeTotal = 3;
        save.agreed = false;
        // The start has to add 5 to this list and keep the order of the entries already there.
        save.doneTutorials = {1, 2, 4};
        // The modifiers and map levels below lie under their smallest valid value, 1, and each has
        // to be lifted to it.
        save.deathModeModifier = 0.5f;
        save.currentDeathModifier = 0;
        save.currentMapLevel = 0;
        save.unlockedMapLevel = 0;
        game::LevelData level;
        level.level = 1;
        level.initialized = true;
        level.wave = 12;
        level.money = 40;
        level.buildings = c.buildings;
        // Only two upgrades have an entry. The level shown later is the number bought plus one, so
        // a tower range of 3 gives 4 and the workers, without an entry, give 1.
        level.upgradeData = {{"tower_start_level", c.startLevelBought}, {"tower_range", 3}};
        save.levelData.push_back(level);
        WriteFile(install.SaveFile(), SaveBytes(save));

        Boot(install);
        ASSERT_TRUE(Loaded());
        const game::SaveData& d = Data().data;
        EXPECT_EQ(d.appStarts, 2);
        EXPECT_TRUE(d.agreed);  // played more than 2 s
        EXPECT_EQ(d.doneTutorials, (std::vector<std::int32_t>{1, 2, 4, 5}));
        EXPECT_EQ(d.deathModeModifier, 1);
        EXPECT_EQ(d.currentDeathModifier, 1);
        EXPECT_EQ(d.currentMapLevel, 1);
        EXPECT_EQ(d.unlockedMapLevel, 1);
        EXPECT_EQ(d.money, 40);  // the level's own coins, not its starting gold
        EXPECT_EQ(d.totalTowers, c.totalTowers);
        EXPECT_EQ(d.merges, c.merges);
        EXPECT_EQ(d.totalWaves, 12);
        EXPECT_EQ(d.upgradeTowerRange, 4);
        EXPECT_EQ(d.upgradeWorkers, 1);
        End();
    }
}

// Writing fails during the whole start. Losing the kept copy costs one logged error, but the
// configuration in memory is good and the battle scene still has to be set up.
TEST_F(DataTest, BuiltInDocumentThatCannotBeKeptStillStartsTheGame) {
    Install& install = NewInstall("a");
    install.files->failWrites = true;
    Boot(install);
    ASSERT_TRUE(Loaded());
    expectedErrors = 1;  // the kept copy could not be written
    EXPECT_EQ(Data().gameMaster.version, kBuiltInVersion);
    EXPECT_FALSE(std::filesystem::exists(install.CachedConfig()));
    ASSERT_TRUE(StepUntil([] { return FakeGameScene::setups == 1; }));
    install.files->failWrites = false;
}

// The limit itself is not enough: exactly 2 seconds leaves the agreement open, 3 seconds settles
// it. Each value gets an install of its own name, so the saves do not mix.
TEST_F(DataTest, AgreementNeedsMoreThanTwoSecondsOfPlay) {
    for (const float played : {2.0f, 3.0f}) {
        Install& install = NewInstall("played" + std::to_string(static_cast<int>(played)));
        game::SaveData save;
        save.appStarts = 1;
        save.timeTotal = played;
        WriteFile(install.SaveFile(), SaveBytes(save));
        Boot(install);
        ASSERT_TRUE(Loaded());
        EXPECT_EQ(Data().data.agreed, played > 2) << played;
        End();
    }
}

// Amounts are written with the decimal separator of the player's number format.
TEST_F(DataTest, MoneyIsWrittenWithTheSystemsDecimalSeparator) {
    Install& install = NewInstall("a");
    install.services.app.decimalSeparator = ",";
    Boot(install);
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(game::Misc::toMoney(1530), "1,53K");
    // The separator is shared by the whole process, so the point is put back for the tests that
    // follow.
    game::Misc::SetDecimalSeparator(".");
}

TEST_F(DataTest, UnknownSavedLanguageFallsBackToEnglish) {
    Install& install = NewInstall("a");
    game::SaveData save;
    save.appStarts = 4;
    // No language has this code. A save from an earlier start is used so that the stored choice is
    // examined, not the system's language as on a first start.
    save.currentLanguage = "xx";
    WriteFile(install.SaveFile(), SaveBytes(save));
    Boot(install);
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(Data().data.currentLanguage, "en-US");
}

TEST_F(DataTest, PersistentManagersOutliveTheLoadingScreenAndLaterCopiesRemoveThemselves) {
    Boot(NewInstall("a"));
    ASSERT_TRUE(StepUntil([] { return FakeGameScene::setups == 1; }));
    game::DataManager* data = game::DataManager::Instance.get();
    game::AnalyticsManager* analytics = game::AnalyticsManager::Instance.get();
    ASSERT_TRUE(data && analytics);
    // A copy of the text, so that the last check still compares with the old id if the data were
    // replaced.
    const std::string playerId = *data->data.user_id;

    engine::Scene& battle = *engine::World::Get().activeScene();
    engine::Object& dataCopy = battle.CreateObject("DataManager");
    dataCopy.AddComponent<game::DataManager>();
    engine::Object& analyticsCopy = battle.CreateObject("AnalyticsManager");
    analyticsCopy.AddComponent<game::AnalyticsManager>();
    // The copies have to be marked as destroyed as soon as the component is added, before a frame
    // runs. The two frames after that show that their removal leaves the registered instances
    // alone.
    EXPECT_TRUE(dataCopy.destroyed());
    EXPECT_TRUE(analyticsCopy.destroyed());
    Step(2);
    EXPECT_EQ(game::DataManager::Instance.get(), data);
    EXPECT_EQ(game::AnalyticsManager::Instance.get(), analytics);
    EXPECT_EQ(*data->data.user_id, playerId);
}

// --- a save that cannot be used ---

TEST_F(DataTest, DamagedSaveIsSetAsideUnderAFreeNameAndANewGameBegins) {
    const std::string junk = "not a save at all";
    // Both passes use the same install name. The second therefore finds the file set aside by the
    // first and has to move on to the name ending in .1.
    for (const char* expected : {"q5.dat.damaged", "q5.dat.damaged.1"}) {
        SCOPED_TRACE(expected);
        Install& install = NewInstall("a");
        WriteFile(install.SaveFile(), junk);
        Boot(install);
        ASSERT_TRUE(Loaded());
        EXPECT_EQ(Data().data.appStarts, 1);
        EXPECT_EQ(ReadFile(install.files->DataFolder() / expected), junk);
        // The damaged file was moved, not copied, and the new game has written nothing yet. The
        // save that follows must not touch the file that was set aside.
        EXPECT_FALSE(std::filesystem::exists(install.SaveFile()));
        ASSERT_TRUE(Data().Save());
        EXPECT_EQ(ReadFile(install.files->DataFolder() / expected), junk);
        End();
    }
}

// A save the game cannot use, and cannot keep out of the way of the next save either.
class UnusableSave : public DataTest {
protected:
    // The game stops at once, takes nothing in, saves nothing and leaves the stored save as it
    // was.
    void ExpectStoppedLeaving(Install& install, const std::string& stored) {
        // The game is not waited for with Loaded(), because loading must never finish here. Thirty
        // frames give it time to go wrong before the flags are checked.
        Boot(install);
        Step(30);
        expectedErrors = 1;
        EXPECT_TRUE(engine::Application::QuitRequested());
        EXPECT_FALSE(Data().dataLoaded);
        EXPECT_FALSE(Data().Save());
        End();
        // Read after End(), so that a save made while the game shuts down would be noticed too.
        EXPECT_EQ(ReadFile(install.SaveFile()), stored);
    }
};

// Every name a damaged save could be kept under is taken: a new game would be saved over it.
TEST_F(UnusableSave, ADamagedOneThatCannotBeSetAside) {
    Install& install = NewInstall("a");
    const std::filesystem::path folder = install.files->DataFolder();
    WriteFile(install.SaveFile(), "not a save at all");
    WriteFile(folder / "q5.dat.damaged", "older");
    // Together with the name without a number this takes 101 names, up to the ending .100.
    for (int copy = 1; copy <= 100; ++copy)
        WriteFile(folder / ("q5.dat.damaged." + std::to_string(copy)), "older");
    ExpectStoppedLeaving(install, "not a save at all");
}

TEST_F(UnusableSave, OneThatCannotBeOpened) {
    Install& install = NewInstall("a");
    WriteFile(install.SaveFile(), "a save the player cannot open");
    // The file is there and whole on disk, but the game's file layer refuses to read it. The
    // test's own ReadFile goes round that layer and can still compare the content.
    install.files->unreadable = install.SaveFile();
    ExpectStoppedLeaving(install, "a save the player cannot open");
    // No configuration was kept either, so the start broke off before it came to that step.
    EXPECT_FALSE(std::filesystem::exists(install.CachedConfig()));
}

}  // namespace
}  // namespace datatest
