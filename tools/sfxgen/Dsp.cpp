/*
 * Supplies the arithmetic that sounds are built from: sample counts, seeded noise, waveforms, a
 * filter, curves over time and unit conversions. Rng, Oscillator and Filter carry state from call
 * to call, so the last two are stepped once per sample, in order, with an instance for each
 * signal. The other functions depend on their arguments alone.
 */
#include "Dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfxgen {

size_t SamplesFor(float seconds) {
    return static_cast<size_t>(std::lround(std::max(0.0f, seconds) * kSampleRate));
}

Rng::Rng(uint64_t seed) : state(seed) {}

float Rng::Uniform() {
    // splitmix64: full period, no bad seeds.
    state += 0x9e3779b97f4a7c15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the result cannot round up to 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

uint64_t SeedOf(std::string_view name, int variant) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (char c : name) {
        // The cast keeps bytes above 127 from being sign-extended, which would make the seed
        // depend on the platform's char.
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    }
    return (hash ^ static_cast<uint64_t>(variant)) * 0x100000001b3ull;
}

namespace {

// Correction around a jump of a unit step at phase 0, spread over one sample each side.
float PolyBlep(double phase, double step) {
    if (phase < step) {
        double x = phase / step;
        // Runs from -1 at the jump to 0 one step later, so a saw at phase 0 gives -1 + 1 = 0, the
        // middle of its jump.
        return static_cast<float>(x + x - x * x - 1);
    }
    if (phase > 1 - step) {
        double x = (phase - 1) / step;
        return static_cast<float>(x * x + x + x + 1);
    }
    return 0;
}

}  // namespace

float Oscillator::Next(Wave wave, float frequency) {
    // The floor avoids dividing by zero in PolyBlep; the cap lets one subtraction wrap the phase.
    double step = std::clamp(static_cast<double>(frequency) / kSampleRate, 1e-6, 0.49);
    float value = 0;
    switch (wave) {
        case Wave::Sine:
            value = static_cast<float>(std::sin(2 * std::numbers::pi * phase));
            break;
        case Wave::Triangle:
            value = static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
            break;
        case Wave::Saw:
            value = static_cast<float>(2 * phase - 1) - PolyBlep(phase, step);
            break;
        case Wave::Square: {
            // The square also falls at phase 0.5, so this shifts that jump to 0 for PolyBlep.
            double half = std::fmod(phase + 0.5, 1.0);
            value = (phase < 0.5 ? 1.0f : -1.0f) + PolyBlep(phase, step) - PolyBlep(half, step);
            break;
        }
    }
    phase += step;
    if (phase >= 1) phase -= 1;
    return value;
}

float Filter::Next(float in, Pass pass, float cutoff, float resonance) {
    // The tangent runs off to infinity at half the sample rate, so the cutoff stops at 19845 Hz.
    float limited = std::clamp(cutoff, 10.0f, 0.45f * kSampleRate);
    float g = std::tan(kPi * limited / kSampleRate);
    float k = 1 / std::max(resonance, 0.1f);
    float high = (in - (k + g) * s1 - s2) / (1 + k * g + g * g);
    float band = g * high + s1;
    float low = g * band + s2;
    s1 = g * high + band;
    s2 = g * band + low;
    switch (pass) {
        case Pass::Low:
            return low;
        case Pass::Band:
            return band * k;  // unit gain at the centre whatever the Q
        case Pass::High:
            return high;
    }
    return low;
}

void LowPass(Samples& samples, float cutoff) {
    Filter filter;
    for (float& sample : samples) sample = filter.Next(sample, Pass::Low, cutoff, 0.7f);
}

float Glide(float from, float to, float t, float length) {
    if (length <= 0 || t >= length) return to;
    if (t <= 0) return from;
    // Equal times give equal ratios: 200 to 800 passes 400 halfway. Both ends must be above zero.
    return from * std::pow(to / from, t / length);
}

float Envelope(float t, float attack, float decay, float release, float length) {
    if (t < 0 || t >= length) return 0;
    float gain = 1;
    if (t < attack) {
        float s = std::sin(0.5f * kPi * t / attack);
        gain = s * s;
    } else if (decay > 0) {
        gain = std::exp(-(t - attack) / decay);
    }
    float left = length - t;
    // Multiplies the gain so far, so a release that overlaps the attack still ends at zero.
    if (left < release) {
        float s = std::sin(0.5f * kPi * left / release);
        gain *= s * s;
    }
    return gain;
}

float NoteToHz(float note) {
    return 440.0f * std::pow(2.0f, (note - 69) / 12);
}

float DecibelsToGain(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

float GainToDecibels(float gain) {
    // The floor makes silence -180 dB instead of minus infinity.
    return 20 * std::log10(std::max(gain, 1e-9f));
}

}  // namespace sfxgen
