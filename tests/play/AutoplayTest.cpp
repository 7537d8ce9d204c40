#include "Driver.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// A new player who buys and merges towers by taps wins the first waves, and one seed gives one
// game: the same waves, won in the same time.
playtest::Driver::Json PlayThreeWaves(std::uint64_t seed) {
    testsupport::TempDir dir;
    app::Options options;
    options.dataDir = dir.Path().string();
    options.seed = seed;
    playtest::Driver driver(options);
    auto answer = driver.Run("autoplay 3");
    driver.Run("quit");
    return answer;
}

TEST(Autoplay, WinsThreeWavesFromANewSaveAndRepeatsItself) {
    engine::Log::ResetErrorCount();
    const auto first = PlayThreeWaves(21);
    ASSERT_TRUE(first["ok"].get<bool>()) << first.dump();
    ASSERT_EQ(first["waves"].size(), 3u);
    for (const auto& wave : first["waves"]) EXPECT_TRUE(wave["won"].get<bool>());
    EXPECT_EQ(engine::Log::ErrorCount(), 0);

    const auto second = PlayThreeWaves(21);
    EXPECT_EQ(first["waves"], second["waves"]);
}

}  // namespace
