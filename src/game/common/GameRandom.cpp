#include "game/common/GameRandom.h"

#include "engine/core/Random.h"

namespace game {

GameRandom& GameRandom::Instance() {
    static GameRandom random;
    return random;
}

int GameRandom::Range(int low, int high) {
    return engine::Random::Range(low, high);
}

float GameRandom::Range(float low, float high) {
    return engine::Random::Range(low, high);
}

double GameRandom::NextDouble() {
    // The top 53 bits make a double in [0, 1); 1 itself cannot come out.
    return static_cast<double>(engine::Random::Next() >> 11) * 0x1p-53;
}

}  // namespace game
