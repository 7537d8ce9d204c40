#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace sfxgen {

constexpr int kSampleRate = 44100;
constexpr float kPi = 3.14159265f;

using Samples = std::vector<float>;

/// Seconds to a sample count at the one rate every clip and loop uses.
size_t SamplesFor(float seconds);

/// A small seeded generator: every run of the tool writes the same sounds.
class Rng {
public:
    explicit Rng(uint64_t seed);
    float Uniform();  // [0, 1)
    float Range(float low, float high) { return low + (high - low) * Uniform(); }
    float Bipolar() { return Range(-1, 1); }

private:
    uint64_t state;
};

/// A seed that depends only on a clip's name and variant, so adding a clip changes no other one.
uint64_t SeedOf(std::string_view name, int variant);

enum class Wave { Sine, Triangle, Saw, Square };

/// A phase-accumulating oscillator. Saw and square are smoothed at their jumps (polyBLEP) so that
/// high notes and fast sweeps do not fold back as whistles.
class Oscillator {
public:
    float Next(Wave wave, float frequency);

private:
    double phase = 0;
};

enum class Pass { Low, Band, High };

/// A state-variable filter that stays stable while its cutoff moves every sample, which the
/// sweeps need. `resonance` is Q: 0.7 is flat, higher rings.
class Filter {
public:
    float Next(float in, Pass pass, float cutoff, float resonance);

private:
    float s1 = 0;
    float s2 = 0;
};

/// Runs a whole buffer through a flat low-pass.
void LowPass(Samples& samples, float cutoff);

/// Exponential glide from `from` to `to` over `length` seconds, held after.
float Glide(float from, float to, float t, float length);

/// Amplitude of a note at time t: a smooth rise over `attack`, then a fall with time constant
/// `decay` (0 holds), and a fade over the last `release` seconds of `length` so that it always
/// ends on silence.
float Envelope(float t, float attack, float decay, float release, float length);

/// MIDI note number to Hz.
float NoteToHz(float note);

float DecibelsToGain(float decibels);
float GainToDecibels(float gain);

}  // namespace sfxgen
