/*
 * Runs autoplay, makes the data folder refuse writes by one of two faults, plays on, and checks
 * that the game keeps running and logs errors while the bytes of q5.dat stay the same. A fault
 * lasts as long as the handle its maker returns, so the test's inner block bounds it. A second
 * driver on the same folder must then start with the wave count decoded from those bytes and log
 * no error.
 */
#include "Driver.h"
#include "engine/core/Log.h"
#include "game/save/SaveFile.h"
#include "support/FullDisk.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// A file that cannot be opened gives an empty string, not an error, so the test asserts that the
// stored bytes are not empty before it compares anything with them.
std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

app::Options InFolder(const testsupport::TempDir& dir) {
    app::Options options;
    options.dataDir = dir.Path().string();
    options.seed = 11;
    return options;
}

// What stops the data folder from taking writes, from the moment it is made until it is dropped.
struct Fault {
    const char* name;
    // The handle is a shared_ptr<void> so that faults of different types share one signature; it
    // still destroys the real type. The handle means nothing unless ok came back true.
    std::function<std::shared_ptr<void>(const testsupport::TempDir& dir, bool& ok)> make;
};

const Fault kFaults[] = {
    {"a full disk",
     [](const testsupport::TempDir&, bool& ok) {
         auto full = std::make_shared<testsupport::FullDisk>();
         ok = full->Ok();
         return full;
     }},
    {"a read-only data folder",
     [](const testsupport::TempDir& dir, bool& ok) {
         auto folders =
             std::make_shared<std::vector<std::unique_ptr<testsupport::ReadOnlyFolder>>>();
         // The loop stops at the first folder that fails, since a later success would overwrite ok
         // and hide it.
         for (const auto& folder : {dir.Path(), dir.Path() / "cloud"}) {
             folders->push_back(std::make_unique<testsupport::ReadOnlyFolder>(folder));
             ok = folders->back()->Ok();
             if (!ok) break;
         }
         return folders;
     }},
};

class StorageFailure : public ::testing::TestWithParam<Fault> {};

// The folder stops taking writes in the middle of a game. The game goes on being played, says
// why its saves failed, and the save it had stored is untouched: the next start takes it up.
TEST_P(StorageFailure, TheGameGoesOnAndTheStoredSaveIsKept) {
    testsupport::TempDir dir;
    std::string stored;
    {
        playtest::Driver driver(InFolder(dir));
        driver.SkipTutorial();
        ASSERT_TRUE(driver.Run("autoplay 1")["ok"].get<bool>());
        stored = ReadWhole(dir / "q5.dat");
        ASSERT_FALSE(stored.empty());

        bool ok = false;
        // The handle needs a name: a discarded one would end the fault at once. It outlives the
        // quit below, so the comparison after that covers writes made on quitting too.
        const auto fault = GetParam().make(dir, ok);
        if (!ok) GTEST_SKIP() << "this machine cannot simulate " << GetParam().name;
        engine::Log::ResetErrorCount();
        const auto answer = driver.Run("autoplay 2");
        EXPECT_TRUE(answer["ok"].get<bool>()) << answer.dump();
        const auto state = driver.State();
        EXPECT_EQ(state["scene"], "Game");
        EXPECT_GE(state["save"]["totalWaves"].get<double>(), 3);
        EXPECT_GT(engine::Log::ErrorCount(), 0) << "a failed save must be logged";
        driver.Run("quit");
        EXPECT_EQ(ReadWhole(dir / "q5.dat"), stored);
    }
    const game::SaveData kept = game::SaveFile::Decode(
        std::span(reinterpret_cast<const std::uint8_t*>(stored.data()), stored.size()));
    // The first run logged errors on purpose; they must not count in the final check for none.
    engine::Log::ResetErrorCount();
    playtest::Driver again(InFolder(dir));
    again.Advance(3);
    EXPECT_EQ(again.State()["save"]["totalWaves"].get<double>(), kept.totalWaves);
    again.Run("quit");
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Faults, StorageFailure, ::testing::ValuesIn(kFaults),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores here: "a full
                             // disk" becomes "afulldisk".
                             std::string name = info.param.name;
                             std::erase_if(name, [](char c) { return c == ' ' || c == '-'; });
                             return name;
                         });

}  // namespace
