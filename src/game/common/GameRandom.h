#pragma once

#include "game/common/RandomSource.h"

namespace game {

/// The engine's one seeded source of randomness, as the rules draw from it.
class GameRandom final : public RandomSource {
public:
    static GameRandom& Instance();

    int Range(int low, int high) override;
    float Range(float low, float high) override;
    double NextDouble() override;

private:
    GameRandom() = default;
};

}  // namespace game
