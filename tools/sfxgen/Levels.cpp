/*
 * Measures clips in decibels and edits them in place: gain, tail and lead-in. Normalise takes one
 * of the measuring functions as an argument, so the caller picks what the target means. Trimming
 * and lead-in change the sample count, which shifts a later average.
 */
#include "Levels.h"

#include <algorithm>
#include <cmath>

namespace sfxgen {

namespace {

constexpr float kWindow = 0.05f;
constexpr float kHop = 0.01f;
constexpr float kSilence = 1e-4f;  // -80 dBFS, below the dither of 16-bit files
constexpr float kTailFade = 0.005f;
constexpr float kLeadIn = 0.004f;

}  // namespace

// RMS of the loudest window, with windows overlapping by 40 ms. A clip shorter than 50 ms is
// measured whole.
float Loudness(const Samples& samples) {
    size_t window = std::min(samples.size(), SamplesFor(kWindow));
    if (window == 0) return GainToDecibels(0);
    size_t hop = SamplesFor(kHop);
    double loudest = 0;
    for (size_t start = 0; start + window <= samples.size(); start += hop) {
        double sum = 0;
        for (size_t i = start; i < start + window; ++i) sum += samples[i] * samples[i];
        loudest = std::max(loudest, sum / static_cast<double>(window));
    }
    return GainToDecibels(static_cast<float>(std::sqrt(loudest)));
}

// Silence counts: equal lengths of tone and silence read 3 dB below the tone alone. The minimum
// count of 1 avoids dividing by zero on an empty clip.
float AverageLevel(const Samples& samples) {
    double sum = 0;
    for (float sample : samples) sum += sample * sample;
    size_t count = std::max<size_t>(1, samples.size());
    return GainToDecibels(static_cast<float>(std::sqrt(sum / static_cast<double>(count))));
}

float PeakDecibels(const Samples& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return GainToDecibels(peak);
}

float Normalise(Samples& samples, float (*measure)(const Samples&), float target, float ceiling) {
    // The smaller gain wins. With target -20, measure -30, peak -12 and ceiling -6, the choices
    // are +10 and +6, so the clip ends at -24, short of its target.
    float gain = std::min(target - measure(samples), ceiling - PeakDecibels(samples));
    float scale = DecibelsToGain(gain);
    for (float& sample : samples) sample *= scale;
    return measure(samples);
}

void TrimTail(Samples& samples) {
    auto last = std::find_if(samples.rbegin(), samples.rend(),
                             [](float sample) { return std::abs(sample) > kSilence; });
    // The distance to rend counts samples up to and including the last audible one, or 0 if none
    // is. The fade then normally falls in the extra 5 ms.
    size_t keep = std::min(samples.size(),
                           static_cast<size_t>(samples.rend() - last) + SamplesFor(kTailFade));
    samples.resize(keep);
    size_t fade = std::min(keep, SamplesFor(kTailFade));
    for (size_t i = 0; i < fade; ++i) {
        // Runs backwards from a factor of 0, so the clip ends on exact zero.
        samples[keep - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

void AddLeadIn(Samples& samples) {
    samples.insert(samples.begin(), SamplesFor(kLeadIn), 0.0f);
}

}  // namespace sfxgen
