/*
 * Writes samples as a 16-bit PCM WAV file: a 44-byte header, then each sample dithered, rounded
 * and clamped.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace sfxgen {

namespace {

// Writes the lowest byte first, the order WAV requires, whatever the machine's own order.
void Put(std::ofstream& file, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        file.put(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

}  // namespace

// `samples` must already be interleaved; `channels` only shapes the header.
void WriteWav(const std::filesystem::path& path, const Samples& samples, int channels,
              Rng& dither) {
    std::ofstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot write " + path.string());
    auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    auto blockAlign = static_cast<uint32_t>(channels * 2);
    file.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the 44-byte header, hence 36.
    Put(file, 36 + dataBytes, 4);
    file.write("WAVEfmt ", 8);
    Put(file, 16, 4);
    Put(file, 1, 2);  // PCM
    Put(file, static_cast<uint32_t>(channels), 2);
    Put(file, kSampleRate, 4);
    Put(file, kSampleRate * blockAlign, 4);
    Put(file, blockAlign, 2);
    Put(file, 16, 2);
    file.write("data", 4);
    Put(file, dataBytes, 4);
    for (float sample : samples) {
        // The difference of two draws centres the dither on zero, so it adds no offset.
        float scaled = sample * 32767 + dither.Uniform() - dither.Uniform();
        // Clamping comes before the narrowing cast, or a peak above 32767 would wrap to a large
        // negative value.
        auto value = static_cast<int16_t>(std::clamp(std::lround(scaled), -32768l, 32767l));
        Put(file, static_cast<uint16_t>(value), 2);
    }
    if (!file) throw std::runtime_error("failed writing " + path.string());
}

}  // namespace sfxgen
