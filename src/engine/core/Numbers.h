#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

/// Turns a float into an integer without undefined behaviour: NaN gives 0, and values beyond the
/// type's range give its ends. Every float-to-integer conversion of data from outside goes here.
template <typename Int = int, typename Float>
constexpr Int SaturatingCast(Float value) {
    if (std::isnan(value)) return 0;
    constexpr auto low = static_cast<Float>(std::numeric_limits<Int>::lowest());
    constexpr auto high = static_cast<Float>(std::numeric_limits<Int>::max());
    if (value <= low) return std::numeric_limits<Int>::lowest();
    if (value >= high) return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

/// Rounds half to even, as the values shown to the player are rounded, and saturates.
template <typename Int = int, typename Float>
Int RoundHalfEven(Float value) {
    return SaturatingCast<Int>(std::nearbyint(value));
}

}  // namespace engine
