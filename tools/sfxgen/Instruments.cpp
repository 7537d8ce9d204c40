/*
 * Builds single notes and drum hits by layering synth voices into a fresh buffer and returning it
 * by value. Pitched parts turn a note number into hertz once, then detune or shift octaves by
 * multiplying that frequency. Velocity scales each layer's level, so the balance within a sound
 * holds at any strength. Functions that use plucks or noise pass the caller's generator on by
 * reference, so the order in which notes are rendered matters for the random parts. No state is
 * kept here between calls.
 */
#include "Instruments.h"

#include "Voices.h"

namespace sfxgen {

namespace {

constexpr float kRing = 0.6f;  // how long a plucked note sounds on after its written length

// Callers multiply the result by a ratio, so a detune is the same musical interval at each pitch,
// and a factor of 2 is one octave up.
float Hz(int pitch) {
    return NoteToHz(static_cast<float>(pitch));
}

}  // namespace

// The clip outlasts the written note: 0.5 s gives a 1.1 s pluck. Velocity drives brightness as
// well as level, from 0.15 at 0 to 0.45 at 1, so soft notes are also duller.
Samples PluckedString(Rng& rng, int pitch, float seconds, float velocity) {
    Samples out;
    Add(out,
        Pluck{.length = seconds + kRing,
              .frequency = Hz(pitch),
              .damping = 0.996f,
              .brightness = 0.15f + 0.3f * velocity,
              .level = velocity},
        rng);
    return out;
}

// Sustains a chord, with the release added to the written length, so 2 s renders as 3 s. Levels
// are per saw: three pitches make six saws with a combined nominal level of 0.9, and more pitches
// add more. An empty chord returns an empty buffer.
Samples Pad(std::span<const int> chord, float seconds) {
    constexpr float kRelease = 1.0f;
    Samples out;
    for (int pitch : chord) {
        // Two saws a few cents apart beat slowly against each other: the pad breathes.
        for (float detune : {0.997f, 1.003f}) {
            // The pair sits 0.6% apart, about 10 cents, so a 220 Hz note beats at roughly 1.3 Hz
            // and higher notes beat faster.
            Add(out, Tone{.length = seconds + kRelease,
                          .from = Hz(pitch) * detune,
                          .wave = Wave::Saw,
                          .attack = 0.8f,
                          .release = kRelease,
                          .level = 0.15f,
                          .cutoff = 900});
        }
    }
    return out;
}

// Length is the written length with nothing added, unlike the pad and lead.
Samples SoftBass(int pitch, float seconds, float velocity) {
    Samples out;
    Add(out, Tone{.length = seconds,
                  .from = Hz(pitch),
                  .attack = 0.01f,
                  .decay = 1.2f,
                  .release = 0.1f,
                  .level = velocity});
    // The octave layer has a fifth of the level and a shorter decay, so it colours the start of
    // the note and then leaves the fundamental.
    Add(out, Tone{.length = seconds,
                  .from = Hz(pitch) * 2,
                  .wave = Wave::Triangle,
                  .attack = 0.01f,
                  .decay = 0.4f,
                  .release = 0.1f,
                  .level = 0.2f * velocity});
    return out;
}

// Both layers share one pitch and level. The filtered saw has the shorter decay, which puts the
// edge at the front of each note and leaves the second layer to carry the rest.
Samples DrivingBass(int pitch, float seconds, float velocity) {
    Samples out;
    Add(out, Tone{.length = seconds,
                  .from = Hz(pitch),
                  .wave = Wave::Saw,
                  .attack = 0.003f,
                  .decay = 0.12f,
                  .release = 0.03f,
                  .level = 0.6f * velocity,
                  .cutoff = 700});
    Add(out, Tone{.length = seconds,
                  .from = Hz(pitch),
                  .attack = 0.003f,
                  .decay = 0.2f,
                  .release = 0.03f,
                  .level = 0.6f * velocity});
    return out;
}

Samples Lead(int pitch, float seconds, float velocity) {
    // Used for both the added length and the release of both layers, so changing it keeps them in
    // step.
    constexpr float kRelease = 0.06f;
    Samples out;
    Add(out, Tone{.length = seconds + kRelease,
                  .from = Hz(pitch),
                  .wave = Wave::Square,
                  .attack = 0.01f,
                  .decay = 1.5f,
                  .release = kRelease,
                  .level = 0.6f * velocity,
                  .cutoff = 3200,
                  .vibratoRate = 5.5f,
                  .vibratoDepth = 0.004f});
    // Slightly sharp of the square: at 440 Hz it plays 441.3 Hz. Vibrato is set on the square
    // alone, so the gap between the two keeps shifting.
    Add(out, Tone{.length = seconds + kRelease,
                  .from = Hz(pitch) * 1.003f,
                  .wave = Wave::Saw,
                  .attack = 0.01f,
                  .decay = 1.5f,
                  .release = kRelease,
                  .level = 0.35f * velocity,
                  .cutoff = 2500});
    return out;
}

// Length is fixed, whatever the tempo. Level is per pitch, so a four-note chord has more total
// level than a triad at the same velocity. An empty chord returns an empty buffer.
Samples Stab(std::span<const int> chord, float velocity) {
    Samples out;
    for (int pitch : chord) {
        Add(out, Tone{.length = 0.22f,
                      .from = Hz(pitch),
                      .wave = Wave::Saw,
                      .attack = 0.004f,
                      .decay = 0.08f,
                      .release = 0.05f,
                      .level = 0.4f * velocity,
                      .cutoff = 2200});
    }
    return out;
}

Samples Chime(int pitch, float velocity) {
    Samples out;
    Add(out, Bell{.frequency = Hz(pitch), .decay = 0.35f, .length = 1.2f, .level = velocity});
    return out;
}

Samples SoftKick(float velocity) {
    Samples out;
    Add(out, Tone{.length = 0.4f,
                  .from = 120,
                  .to = 50,
                  .glide = 0.12f,
                  .attack = 0.003f,
                  .decay = 0.15f,
                  .release = 0.08f,
                  .level = velocity});
    return out;
}

// Starts higher, ends lower and has a shorter glide than the soft kick, which gives it more punch.
Samples Kick(float velocity) {
    Samples out;
    Add(out, Tone{.length = 0.35f,
                  .from = 150,
                  .to = 45,
                  .glide = 0.08f,
                  .attack = 0.001f,
                  .decay = 0.1f,
                  .release = 0.05f,
                  .level = velocity});
    // A 12 ms click on top of the body marks the onset; its level follows velocity too.
    Add(out, Tone{.length = 0.012f,
                  .from = 1500,
                  .to = 400,
                  .attack = 0.0005f,
                  .decay = 0.003f,
                  .release = 0.004f,
                  .level = 0.3f * velocity});
    return out;
}

// The tone gives the drum its body for 0.15 s, while the noise runs to 0.25 s and so forms the
// tail alone.
Samples Snare(Rng& rng, float velocity) {
    Samples out;
    Add(out, Tone{.length = 0.15f,
                  .from = 190,
                  .to = 150,
                  .wave = Wave::Triangle,
                  .attack = 0.001f,
                  .decay = 0.05f,
                  .release = 0.03f,
                  .level = 0.6f * velocity});
    Add(out,
        Noise{.length = 0.25f,
              .from = 2500,
              .to = 1800,
              .resonance = 0.8f,
              .attack = 0.001f,
              .decay = 0.08f,
              .release = 0.05f,
              .level = velocity},
        rng);
    return out;
}

Samples Rim(Rng& rng, float velocity) {
    Samples out;
    Add(out, Bell{.frequency = 900,
                  .material = Material::Wood,
                  .decay = 0.02f,
                  .length = 0.1f,
                  .level = velocity});
    Add(out,
        Noise{.length = 0.03f,
              .from = 2500,
              .resonance = 2,
              .decay = 0.008f,
              .release = 0.01f,
              .level = 0.4f * velocity},
        rng);
    return out;
}

// The 10 ms attack makes this swell in, where the hi-hat's 0.5 ms attack makes it tick.
Samples Shaker(Rng& rng, float velocity) {
    Samples out;
    Add(out,
        Noise{.length = 0.09f,
              .from = 7000,
              .attack = 0.01f,
              .decay = 0.03f,
              .release = 0.03f,
              .level = velocity},
        rng);
    return out;
}

Samples HiHat(Rng& rng, float velocity) {
    Samples out;
    Add(out,
        Noise{.length = 0.06f,
              .pass = Pass::High,
              .from = 8000,
              .attack = 0.0005f,
              .decay = 0.015f,
              .release = 0.02f,
              .level = velocity},
        rng);
    return out;
}

// Takes no velocity: the level is fixed at 0.3, so a softer or louder crash has to be scaled by
// the caller.
Samples Crash(Rng& rng) {
    Samples out;
    Add(out,
        Noise{.length = 1.6f,
              .pass = Pass::High,
              .from = 5000,
              .to = 3000,
              .attack = 0.002f,
              .decay = 0.55f,
              .release = 0.4f,
              .level = 0.3f},
        rng);
    return out;
}

}  // namespace sfxgen
