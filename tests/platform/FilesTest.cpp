/*
 * Tests how the desktop build keeps a player's files whole. ReplaceFile must leave either the
 * complete old file or the complete new one, with no temporary beside it, even when the disk fills
 * up or the folder is read-only. The later tests cover clean-up at start, the choice of the data
 * folder, and the lock that admits one running copy per folder. Failures come back as a status or
 * an error text, and the tests check that text where a player would need it.
 */
#include "platform/desktop/DesktopFiles.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/InstanceLock.h"
#include "platform/desktop/ReplaceFile.h"
#include "support/FullDisk.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::desktop::DesktopFiles;
using platform::desktop::ReplaceFile;
using testsupport::ReadOnlyFolder;
using testsupport::TempDir;

// Takes whole paths, so the two folders given to DesktopFiles can stay empty. A failed read marks
// the test as failed and still returns a string, so the caller's own comparison runs as well.
std::string Contents(const std::filesystem::path& file) {
    DesktopFiles files("", "");
    std::string bytes;
    EXPECT_TRUE(files.Read(file, bytes)) << file;
    return bytes;
}

// Whatever became of a write, nothing but the target may be left in the folder.
size_t EntriesIn(const std::filesystem::path& folder) {
    // directory_iterator leaves out only "." and "..", so temporaries whose names begin with a dot
    // are counted too.
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                             std::filesystem::directory_iterator()));
}

TEST(ReplaceFile, WritesWholeFilesAndLeavesNothingBeside) {
    TempDir dir;
    const auto file = dir / "q5.dat";
    // The length of 12 carries the zero byte and the rest past the end of a plain literal, which
    // shows that the contents are treated as bytes, not text.
    ASSERT_TRUE(ReplaceFile(file, std::string("first\0binary", 12)));
    EXPECT_EQ(Contents(file), std::string("first\0binary", 12));
    // The new contents are shorter than the old, so overwriting in place without truncating would
    // leave a tail behind.
    ASSERT_TRUE(ReplaceFile(file, "second"));
    EXPECT_EQ(Contents(file), "second");
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

TEST(ReplaceFile, AFailedWriteKeepsTheOldFile) {
    TempDir dir;
    const auto file = dir / "q5.dat";
    ASSERT_TRUE(ReplaceFile(file, "old save"));

    // A disk that fills up half-way through the write.
    platform::Status status = platform::Status::Done();
    {
        // 4096 bytes against a limit of 1024 makes the write fail after it has begun. The limit
        // ends with this block, before the checks below, and the status is declared outside so
        // that it outlives it.
        testsupport::FullDisk full(1024);
        ASSERT_TRUE(full.Ok());
        status = ReplaceFile(file, std::string(4096, 'n'));
    }

    EXPECT_FALSE(status);
    // The message has to name the file, so that whoever reads it knows which write failed.
    EXPECT_NE(status.Error().find(file.string()), std::string::npos) << status.Error();
    EXPECT_EQ(Contents(file), "old save");
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

TEST(ReplaceFile, AReadOnlyFolderKeepsTheOldFile) {
    TempDir dir;
    const auto file = dir / "q5.dat";
    ASSERT_TRUE(ReplaceFile(file, "old save"));
    platform::Status status = platform::Status::Done();
    {
        // Covers a failure of another kind: here a new file cannot even be created in the folder,
        // while above the writing itself broke off.
        ReadOnlyFolder readOnly(dir.Path());
        if (!readOnly.Ok()) GTEST_SKIP() << "this file system cannot make a folder read-only";
        status = ReplaceFile(file, "new save");
    }
    EXPECT_FALSE(status);
    EXPECT_EQ(Contents(file), "old save");
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

// A copy killed between writing its temporary and renaming it leaves the temporary behind; the
// next start clears them away, and nothing else, or a game killed often fills its folder.
TEST(ReplaceFile, TheNextStartRemovesWhatAKilledWriteLeft) {
    TempDir dir;
    const auto data = dir / "data";
    std::filesystem::create_directories(data / "cloud");
    // Both have the shape of a temporary: a dot, the target's name, another dot and six letters or
    // digits. One lies in the cloud folder, so the clean-up has to look there as well.
    const std::vector<std::filesystem::path> leftovers = {data / ".q5.dat.Ab12Cd",
                                                          data / "cloud" / ".q5.dat.json.zZ9yY8"};
    // Near misses that must survive: a normal file, a dot file without a suffix, a suffix of three
    // characters, and one of six that contains a hyphen.
    const std::vector<std::filesystem::path> kept = {data / "q5.dat", data / ".hidden",
                                                     data / ".q5.dat.abc", data / ".q5.dat.Ab-2Cd"};
    for (const auto& file : leftovers) ASSERT_TRUE(ReplaceFile(file, "cut short"));
    for (const auto& file : kept) ASSERT_TRUE(ReplaceFile(file, "the player's"));

    platform::desktop::DesktopOptions options;
    options.dataDir = data.string();
    options.backend = "";
    std::string error;
    // Create does the clean-up itself; the services it returns are not used any further.
    ASSERT_TRUE(platform::desktop::DesktopServices::Create(options, error)) << error;
    for (const auto& file : leftovers) EXPECT_FALSE(std::filesystem::exists(file)) << file;
    for (const auto& file : kept) EXPECT_EQ(Contents(file), "the player's") << file;
}

TEST(DesktopFiles, FailuresAreReturnedNotThrown) {
    TempDir dir;
    DesktopFiles files(dir.Path(), dir.Path());
    // Starts with a known text to show that a failed Read leaves the caller's string alone.
    std::string bytes = "untouched";
    EXPECT_FALSE(files.Read(dir / "missing.dat", bytes));
    EXPECT_EQ(bytes, "untouched");
    EXPECT_FALSE(files.Exists(dir / "missing.dat"));
    // Write does not create missing parent folders; the caller has to do that first.
    EXPECT_FALSE(files.Write(dir / "no-such-folder" / "q5.dat", "x"));
    EXPECT_FALSE(files.Exists(dir.Path()));  // a folder is not a file
}

TEST(DataFolder, FollowsTheBaseDirectoryRules) {
    using platform::desktop::DefaultDataFolder;
    EXPECT_EQ(DefaultDataFolder("/xdg", "/home/p"), "/xdg/scrapwall");
    // A relative base folder is ignored as if it were not set, as the XDG rules demand. Empty and
    // null take the same way to the default under the home folder.
    EXPECT_EQ(DefaultDataFolder("relative/xdg", "/home/p"), "/home/p/.local/share/scrapwall");
    EXPECT_EQ(DefaultDataFolder("", "/home/p"), "/home/p/.local/share/scrapwall");
    EXPECT_EQ(DefaultDataFolder(nullptr, "/home/p"), "/home/p/.local/share/scrapwall");
}

TEST(InstanceLock, OneCopyPerDataFolder) {
    TempDir dir;
    std::string error;
    auto first = platform::desktop::InstanceLock::Acquire(dir.Path(), error);
    ASSERT_TRUE(first) << error;
    // The second attempt comes from the same process, so the lock must refuse its own holder too;
    // a lock that counts per process would let it through.
    EXPECT_FALSE(platform::desktop::InstanceLock::Acquire(dir.Path(), error));
    EXPECT_NE(error.find("already running"), std::string::npos) << error;
    // Letting go of the object frees the folder at once, without the process having to end.
    first.reset();
    EXPECT_TRUE(platform::desktop::InstanceLock::Acquire(dir.Path(), error)) << error;
}

TEST(DesktopServices, ASecondCopyOnTheSameFolderIsRefused) {
    TempDir dir;
    platform::desktop::DesktopOptions options;
    options.dataDir = (dir / "data").string();
    options.backend = "";
    std::string error;
    auto first = platform::desktop::DesktopServices::Create(options, error);
    ASSERT_TRUE(first) << error;
    EXPECT_TRUE(std::filesystem::is_directory(dir / "data" / "cloud"));
    // An empty backend is a valid choice and stays empty, with no slash added.
    EXPECT_TRUE(first->app.backendUrl.empty());

    EXPECT_FALSE(platform::desktop::DesktopServices::Create(options, error));
    EXPECT_NE(error.find("already running"), std::string::npos) << error;

    // Moves to another folder, because first still holds the lock on the old one and the error
    // would then be about the lock, not the address.
    options.dataDir = (dir / "other").string();
    options.backend = "ftp://example.org/";
    EXPECT_FALSE(platform::desktop::DesktopServices::Create(options, error));
    EXPECT_NE(error.find("http or https"), std::string::npos) << error;

    options.backend = "https://example.org/api";
    // Same folder as the refused attempt just before, so a Create that fails must not leave its
    // lock behind.
    auto other = platform::desktop::DesktopServices::Create(options, error);
    ASSERT_TRUE(other) << error;
    // A missing slash at the end is added, so paths can be appended to the address directly.
    EXPECT_EQ(other->app.backendUrl, "https://example.org/api/");
}

}  // namespace
