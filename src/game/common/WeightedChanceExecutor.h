#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "game/common/GameRandom.h"

namespace game {

/// One option of a weighted draw: what to do when it is picked, and its weight.
struct WeightedChanceParam {
    WeightedChanceParam(std::function<void()> func, double ratio)
        : Func(std::move(func)), Ratio(ratio) {}

    const std::function<void()> Func;
    const double Ratio;
};

/// A single weighted draw: picks one option with the chance its weight bears to the sum of all
/// weights, and runs it. The blessing offer and the victory menu draw with it; each builds one for
/// one pick and reads what the picked option recorded.
class WeightedChanceExecutor {
public:
    explicit WeightedChanceExecutor(std::vector<WeightedChanceParam> parameters,
                                    RandomSource& random = GameRandom::Instance());

    /// Runs at most one option: the first at which the draw, walked down by the weights in order,
    /// reaches 0. Rounding may leave the draw a hair above 0 after the last option, and then
    /// nothing runs; callers that must pick something draw again.
    void Execute();

    const std::vector<WeightedChanceParam>& Parameters() const { return parameters; }
    double RatioSum() const;

private:
    std::vector<WeightedChanceParam> parameters;
    RandomSource& random;
};

}  // namespace game
