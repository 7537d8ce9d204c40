/*
 * Bounds each frame's real step, then advances both clocks by it, game time after scaling.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Time::SetTimeScale(float value) {
    // A negative scale freezes game time; NaN or infinity gives normal speed.
    scale = std::isfinite(value) ? std::max(0.f, value) : 1.f;
}

void Time::Advance(double realSeconds) {
    // A stall of 2 s at scale 2 adds 1/3 s of real time and 2/3 s of game time.
    realStep = std::clamp(realSeconds, 0.0, kMaxStep);
    scaledStep = realStep * scale;
    realNow += realStep;
    scaledNow += scaledStep;
    ++frame;
}

void Time::Reset() {
    scaledStep = realStep = scaledNow = realNow = 0;
    scale = 1;
    frame = 0;
}

}  // namespace engine
