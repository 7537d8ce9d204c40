/*
 * Picks an option by scaling one random number to the weights' sum and subtracting weights until
 * it is used up.
 */
#include "game/common/WeightedChanceExecutor.h"

namespace game {

WeightedChanceExecutor::WeightedChanceExecutor(std::vector<WeightedChanceParam> parameters,
                                               RandomSource& random)
    : parameters(std::move(parameters)), random(random) {}

void WeightedChanceExecutor::Execute() {
    double left = random.NextDouble() * RatioSum();
    for (const WeightedChanceParam& parameter : parameters) {
        // With weights 1 and 3, a draw of 0.5 gives 2, then 1, then -2, so the second option runs.
        left -= parameter.Ratio;
        if (left <= 0) {
            if (parameter.Func) parameter.Func();
            return;
        }
    }
}

double WeightedChanceExecutor::RatioSum() const {
    double sum = 0;
    for (const WeightedChanceParam& parameter : parameters) sum += parameter.Ratio;
    return sum;
}

}  // namespace game
