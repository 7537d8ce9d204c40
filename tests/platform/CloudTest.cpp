/*
 * Runs the local game services on a temporary folder that plays the part of a synced cloud folder.
 * Answers are queued in a mailbox and reach their callbacks in Deliver, so the fixture's helpers
 * start a call, deliver, and then unwrap the result. The tests settle which copy of a saved game
 * wins, when a commit is turned down, and what a later run still finds on disk. Base64 has a test
 * of its own because the saved bytes are kept in that form.
 */
#include "platform/desktop/Base64.h"
#include "platform/desktop/DesktopFiles.h"
#include "platform/desktop/LocalGameServices.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>

namespace {

using platform::CloudStatus;
using platform::SavedGame;
using platform::desktop::LocalGameServices;

// A cloud folder as a sync tool may leave it, and the services over it, already signed in.
struct Cloud : ::testing::Test {
    Cloud()
        : files(std::make_shared<platform::desktop::DesktopFiles>(dir.Path(), dir.Path())),
          services(mailbox, files, dir / "cloud", "player") {
        (void)services.SignIn(nullptr);
        // Clears whatever signing in has queued, so the first Deliver of a test brings only that
        // test's answers.
        mailbox.Deliver();
    }

    // Writes a copy under any file name, while the name inside stays "q5.dat", just as a sync tool
    // renames a file but not its contents. The bytes are encoded because a JSON string cannot hold
    // arbitrary binary data.
    void PutCopy(const std::string& fileName, double playTime, const std::string& bytes) {
        std::filesystem::create_directories(dir / "cloud");
        nlohmann::json copy = {{"name", "q5.dat"},
                               {"playTime", playTime},
                               {"data", platform::desktop::Base64Encode(bytes)}};
        ASSERT_TRUE(files->Write(dir / "cloud" / fileName, copy.dump()));
    }

    SavedGame Open() {
        std::optional<SavedGame> opened;
        auto call = services.OpenSavedGame("q5.dat", [&](CloudStatus status, const SavedGame& g) {
            EXPECT_EQ(status, CloudStatus::Success);
            opened = g;
        });
        mailbox.Deliver();
        // If the callback never ran, value() throws and the test fails here instead of going on
        // with an empty game.
        return opened.value();
    }

    std::string Read(const SavedGame& game) {
        std::optional<std::string> read;
        auto call = services.ReadSavedGame(
            game, [&](CloudStatus, const std::string& bytes) { read = bytes; });
        mailbox.Deliver();
        return read.value();
    }

    CloudStatus Commit(const std::string& bytes, double playTime) {
        std::optional<CloudStatus> result;
        auto call = services.CommitSavedGame({"q5.dat", 0}, bytes, playTime,
                                             [&](CloudStatus status) { result = status; });
        // Checked before Deliver: a callback that ran inside the call itself would already have
        // set result.
        EXPECT_FALSE(result) << "answers come in a later frame";
        mailbox.Deliver();
        return result.value();
    }

    // The order of these members matters. files is built from dir, and services from mailbox,
    // files and dir; they are destroyed in reverse, so the folder goes last.
    testsupport::TempDir dir;
    platform::Mailbox mailbox;
    std::shared_ptr<platform::desktop::DesktopFiles> files;
    LocalGameServices services;
};

// No test code has created the cloud folder at this point, so a missing folder has to count as an
// empty one.
TEST_F(Cloud, AnEmptyCloudOpensAsANewSavedGame) {
    const SavedGame game = Open();
    EXPECT_EQ(game.name, "q5.dat");
    EXPECT_EQ(game.playTimeSeconds, 0);
    EXPECT_EQ(Read(game), "");
}

TEST_F(Cloud, TheCopyWithTheMostPlayTimeWins) {
    PutCopy("q5.dat.json", 100, "own copy");
    PutCopy("q5.dat (conflicted copy).json", 250, "played further");
    PutCopy("q5.dat.sync-conflict-1.json", 90, "older");
    PutCopy("q5.dat.broken.json", 9999, "");
    // Overwrites the copy just made, whose 9999 would have won, with text that does not parse. The
    // broken file must be passed over without spoiling the choice among the other three, where 250
    // beats 100 and 90.
    ASSERT_TRUE(files->Write(dir / "cloud" / "q5.dat.broken.json", "{ not json"));
    const SavedGame game = Open();
    EXPECT_EQ(game.playTimeSeconds, 250);
    EXPECT_EQ(Read(game), "played further");
}

TEST_F(Cloud, ACommitNeverReplacesACopyWithMorePlayTime) {
    PutCopy("q5.dat (conflicted copy).json", 200, "other machine");
    // 150 is less than the 200 already there, so the commit is refused and the other copy stays
    // readable.
    EXPECT_EQ(Commit("this machine", 150), CloudStatus::Conflict);
    EXPECT_EQ(Read(Open()), "other machine");

    // Equal play time is enough: 200 against 200 succeeds, and only a copy with strictly more
    // blocks a commit.
    EXPECT_EQ(Commit("this machine, later", 200), CloudStatus::Success);
    // The explicit length of 11 keeps the zero byte and what follows it; a plain literal would end
    // after "binary".
    EXPECT_EQ(Commit(std::string("binary\0save", 11), 201), CloudStatus::Success);
    const SavedGame game = Open();
    EXPECT_EQ(game.playTimeSeconds, 201);
    EXPECT_EQ(Read(game), std::string("binary\0save", 11));
}

TEST_F(Cloud, AFailedCommitSaysSo) {
    // The cloud folder is a file, so nothing can be written into it.
    ASSERT_TRUE(files->Write(dir / "cloud", "in the way"));
    EXPECT_EQ(Commit("save", 10), CloudStatus::Failed);
}

TEST_F(Cloud, NothingHappensBeforeSignInAndNamesStayInTheFolder) {
    // Shares the mailbox, files and folder with the fixture's services and differs only in that
    // SignIn was never called.
    LocalGameServices signedOut(mailbox, files, dir / "cloud", "player");
    std::optional<CloudStatus> status;
    auto call =
        signedOut.CommitSavedGame({"q5.dat", 0}, "save", 10, [&](CloudStatus s) { status = s; });
    mailbox.Deliver();
    EXPECT_EQ(status, CloudStatus::NotSignedIn);

    for (const char* name : {"../q5.dat", "", "..", "a/b"}) {
        // Without the reset, the answer of the previous name would still be there and hide a call
        // that never answered.
        status.reset();
        auto commit =
            services.CommitSavedGame({name, 0}, "save", 10, [&](CloudStatus s) { status = s; });
        mailbox.Deliver();
        EXPECT_EQ(status, CloudStatus::Failed) << name;
    }
    // "../q5.dat" taken from the cloud folder would land exactly here, one level up.
    EXPECT_FALSE(std::filesystem::exists(dir / "q5.dat.json"));
}

TEST_F(Cloud, ScoresKeepTheBestAndOutliveTheRun) {
    auto a = services.ReportScore("total_waves", 12, nullptr);
    // The lower score comes second, so simply storing the latest value would leave 7 instead of
    // 12.
    auto b = services.ReportScore("total_waves", 7, nullptr);
    auto c = services.ReportAchievement("merge_master_1", 100, nullptr);
    mailbox.Deliver();

    // A fresh object on the same folder stands for the next start. It is neither signed in nor
    // given a Deliver, so the scores must be there as soon as it is built.
    LocalGameServices nextRun(mailbox, files, dir / "cloud", "player");
    ASSERT_EQ(nextRun.Scores().size(), 1u);
    EXPECT_EQ(nextRun.Scores()[0].leaderboardId, "total_waves");
    EXPECT_EQ(nextRun.Scores()[0].best, 12);
    ASSERT_EQ(nextRun.Achievements().size(), 1u);
    EXPECT_EQ(nextRun.Achievements()[0].percent, 100);
}

TEST(Base64, RoundTripsEveryLengthAndRefusesDamage) {
    std::string bytes;
    // Lengths 0 to 9 cover all three remainders modulo 3, and so all forms of padding. The bytes
    // start at 250 and wrap round to 0 at the seventh, which brings in high values and a zero
    // byte.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(platform::desktop::Base64Decode(platform::desktop::Base64Encode(bytes)), bytes);
        bytes += static_cast<char>(250 + i);
    }
    EXPECT_EQ(platform::desktop::Base64Encode("Man"), "TWFu");
    EXPECT_EQ(platform::desktop::Base64Encode("M"), "TQ==");
    // In order: a length that is not a multiple of four, padding before a letter, too much
    // padding, text after the padding, and a character outside the alphabet.
    for (const char* damaged : {"TWF", "TW=u", "T===", "TQ==TWFu", "TW*u"}) {
        EXPECT_FALSE(platform::desktop::Base64Decode(damaged)) << damaged;
    }
}

}  // namespace
