/*
 * Checks which save wins when installs with separate data folders share one cloud folder. A
 * typical test plays on one install with chosen gems and play time, ends it, boots another and
 * looks at what that one loaded. Play time decides between the copies, and the gems tell which
 * copy was taken.
 */
#include "DataFixture.h"

#include <fstream>

namespace datatest {
namespace {

void WriteSave(const Install& install, const game::SaveData& save) {
    std::ofstream(install.SaveFile(), std::ios::binary) << SaveBytes(save);
}

class Cloud : public DataTest {
protected:
    /// Plays on one install until its progress reached the cloud folder.
    void PlayAndCommit(Install& install, float gems, float playTime) {
        Boot(install);
        ASSERT_TRUE(Loaded());
        // Set after loading, which would otherwise replace them; this also lets a test put the
        // play time below that of a cloud copy just taken over.
        Data().data.gems = gems;
        Data().data.timeTotal = playTime;
        Data().SaveRemote();
        Step(5);
        End();
    }
    double CloudPlayTime() {
        std::ifstream in(dir / "cloud" / "q5.dat.json");
        return nlohmann::json::parse(in).at("playTime").get<double>();
    }
};

TEST_F(Cloud, ProgressFollowsThePlayerToASecondInstall) {
    PlayAndCommit(NewInstall("laptop"), 555, 100);
    EXPECT_EQ(CloudPlayTime(), 100);  // the commit states the play time

    Install& desktop = NewInstall("desktop");
    Boot(desktop);
    ASSERT_TRUE(Loaded());
    const game::SaveData& save = Data().data;
    EXPECT_EQ(save.gems, 555);  // not the starting gems of a first start
    EXPECT_GE(save.timeTotal, 100);
    EXPECT_EQ(save.appStarts, 2);  // the laptop's start and this one
    EXPECT_FALSE(Data().overwriteStart);
}

TEST_F(Cloud, OnlyACopyPlayedLongerReplacesTheLocalSave) {
    PlayAndCommit(NewInstall("laptop"), 555, 100);
    // A tie keeps the local save: at 100 against 100 its 7 gems stay, at 99 the cloud's 555
    // replace them.
    for (const float localTime : {100.0f, 99.0f}) {
        SCOPED_TRACE(localTime);
        Install& desktop = NewInstall("desktop" + std::to_string(static_cast<int>(localTime)));
        game::SaveData local;
        local.appStarts = 7;
        local.gems = 7;
        local.timeTotal = localTime;
        WriteSave(desktop, local);
        Boot(desktop);
        ASSERT_TRUE(Loaded());
        const bool cloudWins = localTime < 100;
        EXPECT_EQ(Data().data.gems, cloudWins ? 555 : 7);
        // The boot adds one start to whichever save won: the cloud's 1 becomes 2, the local 7
        // becomes 8.
        EXPECT_EQ(Data().data.appStarts, cloudWins ? 2 : 8);
        End();
    }
}

TEST_F(Cloud, AShorterGameNeverReplacesTheCloudCopy) {
    PlayAndCommit(NewInstall("laptop"), 555, 500);
    PlayAndCommit(NewInstall("desktop"), 9, 100);  // its own save had less play time than 500
    EXPECT_EQ(CloudPlayTime(), 500);

    Install& fresh = NewInstall("phone");
    Boot(fresh);
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(Data().data.gems, 555);
}

TEST_F(Cloud, ClosingTheGameCommitsTheCloudCopyBeforeItEnds) {
    Install& laptop = NewInstall("laptop");
    Boot(laptop);
    ASSERT_TRUE(StepUntil([] { return FakeGameScene::setups == 1; }));
    // SaveRemote is not called here, so the commit is left to the closing itself.
    Data().data.gems = 321;
    Data().data.timeTotal = 50;
    End();  // the last frame has passed: nothing more is delivered after this
    EXPECT_EQ(CloudPlayTime(), 50);

    Boot(NewInstall("desktop"));
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(Data().data.gems, 321);
}

TEST_F(Cloud, DamagedLocalSaveIsRestoredFromTheCloud) {
    PlayAndCommit(NewInstall("laptop"), 555, 100);
    Install& desktop = NewInstall("desktop");
    // Bytes that do not decode as a save. TearDown also expects that no error was logged during
    // the recovery.
    std::ofstream(desktop.SaveFile(), std::ios::binary) << "torn off half-way";
    Boot(desktop);
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(Data().data.gems, 555);
    EXPECT_TRUE(std::filesystem::exists(desktop.files->DataFolder() / "q5.dat.damaged"));
}

}  // namespace
}  // namespace datatest
