/*
 * Follows saved data from the running game to disk: the save tests boot an install, change fields
 * of the live data, save directly or by pausing the game, and compare the stored file with what
 * was in memory. The bytes matter when a write fails, the decoded content when it succeeds.
 * Pausing is tried twice, on the loading screen and in the battle scene, because only the second
 * may write a save and schedule notifications. A last test covers the frame rate chosen from the
 * saved performance value.
 */
#include "DataFixture.h"

#include "support/LoopbackServer.h"

#include <fstream>
#include <sstream>

namespace datatest {
namespace {

using testsupport::LoopbackServer;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Decodes what is on disk, independent of the live data. The decoder gets a view into the string,
// so the string has to stay alive during the call.
game::SaveData Stored(const Install& install) {
    const std::string bytes = ReadFile(install.SaveFile());
    return game::SaveFile::Decode(
        {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

TEST_F(DataTest, FailedWriteIsReportedAndLeavesTheStoredSaveWhole) {
    Install& install = NewInstall("a");
    Boot(install);
    ASSERT_TRUE(Loaded());
    Data().data.gems = 11;
    ASSERT_TRUE(Data().Save());
    // Raw bytes are kept for the comparison, so a shortened or half-written file would show up as
    // well as a changed value.
    const std::string stored = ReadFile(install.SaveFile());

    Data().data.gems = 99;
    install.files->failWrites = true;
    const platform::Status failed = Data().Save();
    expectedErrors = 1;
    EXPECT_FALSE(failed);
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
    EXPECT_EQ(ReadFile(install.SaveFile()), stored);

    install.files->failWrites = false;  // the next save tries again
    ASSERT_TRUE(Data().Save());
    // The 99 was still in memory after the failed save, so the retry stores it without being set
    // again.
    EXPECT_EQ(Stored(install).gems, 99);
}

TEST_F(DataTest, SaveStoresTheCurrentLevelsFieldsInItsRecord) {
    Install& install = NewInstall("a");
    Boot(install);
    ASSERT_TRUE(Loaded());
    // Money and power-ups are set on the top-level data only. Saving has to copy them into the
    // record of the current level, which the checks below read back from the file.
    Data().data.money = 321;
    Data().data.powerupUnlocked = {"nuke"};
    ASSERT_TRUE(Data().Save());
    const game::SaveData stored = Stored(install);
    ASSERT_EQ(stored.levelData.size(), 1u);
    EXPECT_EQ(stored.levelData[0].money, 321);
    EXPECT_EQ(stored.levelData[0].powerupUnlocked, (std::vector<game::Text>{"nuke"}));
    EXPECT_EQ(stored, Data().data);
}

TEST_F(DataTest, PausingOnTheLoadingScreenOnlyReportsTheQuit) {
    LoopbackServer server(
        [](const LoopbackServer::Request&) { return LoopbackServer::Response::Status(503); });
    Install& install = NewInstall("a", server.Url("/"));
    Boot(install);
    ASSERT_TRUE(Loaded());
    ASSERT_EQ(engine::World::Get().activeScene()->name(), "LoadingScreen");
    engine::World::Get().BroadcastPause(true);
    // The first request asks for the settings, which get a 503, and the second is the quit report.
    // Waiting for exactly two keeps the index below valid.
    ASSERT_TRUE(StepUntil([&] { return server.Requests().size() == 2; }));
    EXPECT_TRUE(server.Requests()[1].target.starts_with("/stats.php?"));
    EXPECT_TRUE(server.Requests()[1].target.ends_with("&type=quit"));
    EXPECT_FALSE(std::filesystem::exists(install.SaveFile()));
    EXPECT_TRUE(install.notifications->Scheduled().empty());
}

TEST_F(DataTest, PausingTheGameSavesCommitsAndCallsBackAndResumingCancels) {
    Install& install = NewInstall("a");
    Boot(install);
    ASSERT_TRUE(StepUntil([] { return FakeGameScene::setups == 1; }));
    Data().data.gems = 42;
    engine::World::Get().BroadcastPause(true);
    // A few frames go by before the results of the pause are checked: the save, its cloud copy and
    // one notification for each trigger time.
    Step(3);
    EXPECT_EQ(Stored(install).gems, 42);
    EXPECT_TRUE(std::filesystem::exists(dir / "cloud" / "q5.dat.json"));
    EXPECT_EQ(install.notifications->Scheduled().size(),
              Data().gm()->notifications.triggerTimes.size());

    engine::World::Get().BroadcastPause(false);
    EXPECT_TRUE(install.notifications->Scheduled().empty());
}

TEST_F(DataTest, PerformanceSwitchSelectsTheFrameRate) {
    Install& install = NewInstall("a");
    Boot(install);
    ASSERT_TRUE(Loaded());
    // The value 59 marks the edge: it gives 30 just as 30 does, so being close to 60 is not enough
    // for the full rate.
    for (const auto& [performance, rate] : {std::pair{60, 60}, {59, 30}, {30, 30}}) {
        Data().data.performance = performance;
        Data().SetFrameRate();
        EXPECT_EQ(engine::Application::targetFrameRate(), rate) << performance;
    }
}

}  // namespace
}  // namespace datatest
