/*
 * Pins down the exact texts that Misc makes of money, times and countdowns, and the behaviour of
 * Shuffle and Swap. The text tests are mostly tables of inputs and expected strings, chosen around
 * rounding edges. The decimal separator is a setting shared by all callers, so the test that
 * changes it also puts it back.
 */
#include "game/common/Misc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

namespace {

using game::Misc;

TEST(MiscTest, MoneyRoundsDownBelowAThousandAndToHundredthsAbove) {
    // Below 1000 the value is floored, so -3.5 gives -4. From there on it is divided by 1000 per
    // suffix and trailing zeros are dropped: 1530 becomes 1.53K and 1500 becomes 1.5K.
    const struct {
        float value;
        const char* shown;
    } cases[] = {
        {0, "0"},
        {999.9f, "999"},
        {-3.5f, "-4"},
        {1000, "1K"},
        {1500, "1.5K"},
        {1530, "1.53K"},
        {1005, "1.01K"},  // the shown digits round half up,
                          // though the float is below 1.005
        {1004, "1K"},
        {999999, "1000K"},  // division stops below 1000, then the pattern rounds
                            // up
        {2500000, "2.5M"},
        {7.25e9f, "7.25B"},
        {2.5e36f, "2500Dc"},  // at most eleven divisions
    };
    for (const auto& c : cases) EXPECT_EQ(Misc::toMoney(c.value), c.shown) << c.value;
}

TEST(MiscTest, MoneyOfValuesThatAreNotNumbersStaysReadable) {
    EXPECT_EQ(Misc::toMoney(std::numeric_limits<float>::quiet_NaN()), "0");
    // This is the smallest 32-bit integer. The text for positive infinity equals the largest
    // float, about 3.40282e38, after eleven divisions by 1000.
    EXPECT_EQ(Misc::toMoney(-std::numeric_limits<float>::infinity()), "-2147483648");
    EXPECT_EQ(Misc::toMoney(std::numeric_limits<float>::infinity()), "340282.3Dc");
}

TEST(MiscTest, MoneyUsesTheDevicesDecimalSeparator) {
    Misc::SetDecimalSeparator(",");
    EXPECT_EQ(Misc::toMoney(1530), "1,53K");
    // Restores the point that the other money tests expect.
    Misc::SetDecimalSeparator(".");
    EXPECT_EQ(Misc::toMoney(1530), "1.53K");
}

TEST(MiscTest, TimeShowsMinutesAndTwoDigitSeconds) {
    const struct {
        float seconds;
        bool minutesOnly;
        const char* shown;
    } cases[] = {
        {125, false, "2:05"},   {125, true, "2"},      {0, false, "0:00"},  {-10, false, "0:00"},
        {-10, true, "0"},       {900, false, "15:00"}, {59, false, "0:59"}, {61.4f, false, "1:01"},
        {59.5f, false, "0:60"},  // a fractional remainder is rounded by the pattern alone
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Misc::toTime(c.seconds, c.minutesOnly), c.shown) << c.seconds;
    }
}

TEST(MiscTest, CountdownShowsHoursMinutesAndSecondsOfTheDay) {
    EXPECT_EQ(Misc::toCountdown(0), "00:00:00");
    // The fraction of a second is cut off, not rounded: 5.9 shows as 05.
    EXPECT_EQ(Misc::toCountdown(3 * 3600 + 4 * 60 + 5.9), "03:04:05");
    EXPECT_EQ(Misc::toCountdown(26 * 3600 + 1), "02:00:01");  // whole days are not shown
    // The sign is dropped, so -61 shows as 61 seconds, whereas toTime shows negative values as
    // zero.
    EXPECT_EQ(Misc::toCountdown(-61), "00:01:01");
}

class TestRandom : public game::RandomSource {
public:
    explicit TestRandom(unsigned seed) : engine(seed) {}
    // high is exclusive, but the standard distribution includes its upper bound, hence high - 1.
    // An empty range gives low, since the distribution must not get a lower bound above the upper
    // one.
    int Range(int low, int high) override {
        return high <= low ? low : std::uniform_int_distribution<int>(low, high - 1)(engine);
    }
    float Range(float low, float high) override {
        return std::uniform_real_distribution<float>(low, high)(engine);
    }
    double NextDouble() override { return std::uniform_real_distribution<double>(0, 1)(engine); }

private:
    std::mt19937 engine;
};

TEST(MiscTest, ShuffleCanGiveEveryOrderAndKeepsTheElements) {
    TestRandom random(7);
    std::set<std::vector<int>> seen;
    for (int i = 0; i < 600; ++i) {
        std::vector<int> list{1, 2, 3};
        Misc::Shuffle(list, random);
        seen.insert(list);
    }
    // Three elements have 3 * 2 * 1 = 6 orders. An order that never comes up would leave fewer.
    EXPECT_EQ(seen.size(), 6u);

    std::vector<int> one{42};
    Misc::Shuffle(one, random);
    EXPECT_EQ(one, std::vector<int>{42});
    std::vector<int> none;
    Misc::Shuffle(none, random);
    EXPECT_TRUE(none.empty());
}

TEST(MiscTest, SwapOutsideTheListIsRefused) {
    std::vector<int> list{1, 2};
    Misc::Swap(list, 0, 1);
    EXPECT_EQ(list, (std::vector<int>{2, 1}));
    EXPECT_THROW(Misc::Swap(list, 0, 2), std::out_of_range);
    EXPECT_THROW(Misc::Swap(list, -1, 0), std::out_of_range);
}

}  // namespace
