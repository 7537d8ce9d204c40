#pragma once

#include <span>
#include <string_view>

#include "Dsp.h"

namespace sfxgen {

/// A music track: a loop of whole bars, interleaved stereo, that joins its own start.
struct Song {
    std::string_view name;
    Samples (*render)(Rng& rng);
};

/// The calm track between waves and the driving one during a wave.
std::span<const Song> Songs();

constexpr float kMusicLevel = -19;   // RMS of the whole track, dBFS
constexpr float kMusicCeiling = -3;  // peak, dBFS

}  // namespace sfxgen
