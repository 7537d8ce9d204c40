#include "Driver.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// A restless player pressing whatever is there, from a new save and after a few waves: no
// error, no nonsense in the numbers, never a screen without a way on.
class Monkey : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(Monkey, FindsNoFaultInAShortRun) {
    engine::Log::ResetErrorCount();
    testsupport::TempDir dir;
    app::Options options;
    options.dataDir = dir.Path().string();
    options.seed = GetParam();
    playtest::Driver driver(options);
    driver.Advance(5);
    auto answer = driver.Run("monkey 300");
    EXPECT_TRUE(answer["ok"].get<bool>()) << answer.dump();
    answer = driver.Run("autoplay 2");
    EXPECT_TRUE(answer["ok"].get<bool>()) << answer.dump();
    answer = driver.Run("monkey 300");
    EXPECT_TRUE(answer["ok"].get<bool>()) << answer.dump();
    driver.Run("quit");
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Values(1, 2, 3));

}  // namespace
