#include "engine/animation/Clip.h"

#include <algorithm>

namespace engine {

const Keyframe& Track::HeldKey(float at) const {
    static const Keyframe none;
    if (keys.empty()) return none;
    const auto after = std::upper_bound(keys.begin(), keys.end(), at,
                                        [](float t, const Keyframe& key) { return t < key.time; });
    return after == keys.begin() ? keys.front() : *(after - 1);
}

float Track::Sample(float at) const {
    if (keys.empty()) return 0;
    if (at <= keys.front().time) return keys.front().value;
    if (at >= keys.back().time) return keys.back().value;
    // The first key after the time (the last key at most, should the time not be a number);
    // tracks have a handful of keys, which a walk from the front finds sooner than halving would.
    std::size_t after = 1;
    while (after + 1 < keys.size() && !(at < keys[after].time)) ++after;
    const Keyframe& b = keys[after];
    const Keyframe& a = keys[after - 1];
    if (step || b.time <= a.time) return a.value;
    const float f = (at - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * f;
}

}  // namespace engine
