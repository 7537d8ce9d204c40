#pragma once

#include <filesystem>

#include "Dsp.h"

namespace sfxgen {

/// Writes 16-bit PCM at the common rate, with a seeded triangular dither so quiet tails fade
/// instead of stepping. `channels` is 1, or 2 with `samples` interleaved left, right. Throws on
/// any write failure.
void WriteWav(const std::filesystem::path& path, const Samples& samples, int channels, Rng& dither);

}  // namespace sfxgen
