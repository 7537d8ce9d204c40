#pragma once

namespace game {

/// Where the game's rules draw their random numbers. One seeded source serves the whole game, so
/// that one seed and one input give one game; tests hand in their own.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    /// A whole number from low up to, but not including, high; low when the range is empty.
    virtual int Range(int low, int high) = 0;
    /// A number from low to high, both ends included.
    virtual float Range(float low, float high) = 0;
    /// A number from 0 up to, but not including, 1.
    virtual double NextDouble() = 0;
};

}  // namespace game
