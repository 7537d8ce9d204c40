#pragma once

#include <cstdint>

namespace engine {

/// The one source of randomness of a run, seeded at start-up so that one seed and one input give
/// one game. A float drawn from a range may take both ends; a whole number excludes the upper end.
class Random {
public:
    static void Seed(std::uint64_t seed);
    /// Uniform in [0, 1].
    static float Value();
    /// Uniform in [low, high], both ends included.
    static float Range(float low, float high);
    /// Uniform in [low, high); low when the range is empty.
    static int Range(int low, int high);
    static std::uint64_t Next();

private:
    static inline std::uint64_t state = 0x853c49e6748fea9bULL;
};

}  // namespace engine
