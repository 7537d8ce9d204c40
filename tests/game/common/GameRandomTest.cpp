/*
 * Seeds the engine's random generator twice alike and checks that GameRandom and Misc::Shuffle
 * then repeat themselves and that the drawn numbers stay in range.
 */
#include "game/common/GameRandom.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "game/common/Misc.h"

namespace {

using game::GameRandom;

TEST(GameRandomTest, OneSeedGivesOneSequence) {
    auto draw = [] {
        GameRandom& random = GameRandom::Instance();
        std::vector<double> values;
        for (int i = 0; i < 50; ++i) {
            values.push_back(random.NextDouble());
            values.push_back(random.Range(0.5f, 2.0f));
            values.push_back(random.Range(3, 9));
        }
        std::vector<int> list{1, 2, 3, 4, 5, 6};
        // No random source is passed, so the comparison also shows that the default one follows
        // the seed.
        game::Misc::Shuffle(list);
        values.insert(values.end(), list.begin(), list.end());
        return values;
    };
    engine::Random::Seed(1234);
    const auto first = draw();
    engine::Random::Seed(1234);
    EXPECT_EQ(draw(), first);
    // Values lie in threes, with i running from 0 to 147. The shuffled list behind them is left
    // out.
    for (std::size_t i = 0; i + 2 < 150; i += 3) {
        EXPECT_GE(first[i], 0.0);
        EXPECT_LT(first[i], 1.0);
        EXPECT_GE(first[i + 1], 0.5);
        EXPECT_LE(first[i + 1], 2.0);
        EXPECT_GE(first[i + 2], 3);
        EXPECT_LT(first[i + 2], 9);
    }
}

}  // namespace
