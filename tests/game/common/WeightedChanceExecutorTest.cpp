#include "game/common/WeightedChanceExecutor.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "game/common/RandomSource.h"

namespace {

using game::WeightedChanceExecutor;
using game::WeightedChanceParam;

// Hands out the given draws in turn, or draws from a seeded engine once they run out.
class ScriptedRandom : public game::RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> draws = {}) : draws(std::move(draws)) {}
    int Range(int low, int) override { return low; }
    float Range(float low, float) override { return low; }
    double NextDouble() override {
        if (next < draws.size()) return draws[next++];
        return std::uniform_real_distribution<double>(0, 1)(engine);
    }

private:
    std::vector<double> draws;
    std::size_t next = 0;
    std::mt19937 engine{11};
};

// Runs one draw over the weights and tells which option ran, or -1.
int Pick(const std::vector<double>& weights, game::RandomSource& random) {
    int picked = -1;
    std::vector<WeightedChanceParam> options;
    options.reserve(weights.size());
    for (int i = 0; i < static_cast<int>(weights.size()); ++i) {
        options.emplace_back([&picked, i] { picked = i; }, weights[i]);
    }
    WeightedChanceExecutor(std::move(options), random).Execute();
    return picked;
}

TEST(WeightedChanceExecutorTest, DrawsWalkDownTheWeightsInOrder) {
    const struct {
        std::vector<double> weights;
        double draw;
        int picked;
    } cases[] = {
        {{}, 0.5, -1},  // nothing to pick
        {{3, 1}, 0.0, 0},
        {{3, 1}, 0.74, 0},
        {{3, 1}, 0.75, 0},  // x reaches exactly 0 at the first option
        {{3, 1}, 0.76, 1},
        {{0, 2}, 0.0, 0},  // a zero weight first is picked only by a draw of 0
        {{0, 2}, 0.1, 1},
        {{2, 0, 2}, 0.5, 0},  // x exactly 0 after the first: the zero never gets a turn
        {{2, 0, 2}, 0.6, 2},
        {{0, 0, 0}, 0.0, 0},  // all zero: x starts at 0, and the first subtraction ends it
        {{0, 0, 0}, 0.9, 0},
    };
    for (const auto& c : cases) {
        ScriptedRandom random({c.draw});
        EXPECT_EQ(Pick(c.weights, random), c.picked) << c.draw;
    }
}

TEST(WeightedChanceExecutorTest, RoundingCanLeaveTheLastOptionUnpicked) {
    // The sum rounds up a hair, so a draw just below 1 walks past the end.
    ScriptedRandom random({0.9999999999999999});
    EXPECT_EQ(Pick({0.3, 0.1, 0.45}, random), -1);
}

TEST(WeightedChanceExecutorTest, PicksInProportionToTheWeights) {
    ScriptedRandom random;
    int counts[2] = {0, 0};
    for (int i = 0; i < 8000; ++i) ++counts[Pick({3, 1}, random)];
    EXPECT_NEAR(static_cast<double>(counts[0]) / counts[1], 3.0, 0.3);
}

TEST(WeightedChanceExecutorTest, ReportsItsOptionsAndTheirSum) {
    ScriptedRandom random;
    WeightedChanceExecutor executor({{[] {}, 1.5}, {[] {}, 2}}, random);
    EXPECT_EQ(executor.Parameters().size(), 2u);
    EXPECT_DOUBLE_EQ(executor.RatioSum(), 3.5);
}

}  // namespace
