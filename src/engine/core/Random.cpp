#include "engine/core/Random.h"

namespace engine {

// splitmix64: small, fast, and its whole state is one number that a test can set.
std::uint64_t Random::Next() {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

void Random::Seed(std::uint64_t seed) {
    state = seed;
}

float Random::Value() {
    // 24 random bits over 2^24 - 1, so that both 0 and 1 can come out.
    return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float low, float high) {
    return low + (high - low) * Value();
}

int Random::Range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

}  // namespace engine
