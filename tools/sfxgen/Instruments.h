#pragma once

#include <span>

#include "Dsp.h"

namespace sfxgen {

// The band of the two loops. Each call renders one note or hit, starting at sample 0, with its
// ring-out included; the loop places it. `velocity` is 0 to 1.

Samples PluckedString(Rng& rng, int pitch, float seconds, float velocity);
Samples Pad(std::span<const int> chord, float seconds);
Samples SoftBass(int pitch, float seconds, float velocity);
Samples DrivingBass(int pitch, float seconds, float velocity);
Samples Lead(int pitch, float seconds, float velocity);
Samples Stab(std::span<const int> chord, float velocity);
Samples Chime(int pitch, float velocity);

Samples SoftKick(float velocity);
Samples Kick(float velocity);
Samples Snare(Rng& rng, float velocity);
Samples Rim(Rng& rng, float velocity);
Samples Shaker(Rng& rng, float velocity);
Samples HiHat(Rng& rng, float velocity);
Samples Crash(Rng& rng);

}  // namespace sfxgen
