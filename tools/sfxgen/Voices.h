#pragma once

#include "Dsp.h"

namespace sfxgen {

// The building blocks that every effect and every instrument of the loops is mixed from. Each one
// adds itself into a buffer at its start time, lengthening the buffer when it rings past its end.
// Times are in seconds.

/// A pitched note: an oscillator gliding from one pitch to another under an envelope, optionally
/// darkened by a low-pass and wobbled by vibrato.
struct Tone {
    float start = 0;
    float length = 0.2f;
    float from = 440;  // Hz
    float to = 0;      // Hz at the end of the glide; 0 keeps `from`
    float glide = 0;   // seconds the glide takes; 0 spans the whole note
    Wave wave = Wave::Sine;
    float attack = 0.004f;
    float decay = 0;  // time constant; 0 holds
    float release = 0.01f;
    float level = 1;
    float cutoff = 0;  // low-pass in Hz; 0 leaves the wave bright
    float vibratoRate = 0;
    float vibratoDepth = 0;  // fraction of the pitch
};
void Add(Samples& out, const Tone& tone);

/// Filtered white noise with a moving cutoff: whooshes, hisses, thuds and crunches.
struct Noise {
    float start = 0;
    float length = 0.2f;
    Pass pass = Pass::Band;
    float from = 1000;  // cutoff in Hz
    float to = 0;       // cutoff at the end; 0 keeps `from`
    float resonance = 0.7f;
    float attack = 0.003f;
    float decay = 0;
    float release = 0.01f;
    float level = 1;
};
void Add(Samples& out, const Noise& noise, Rng& rng);

/// What a struck object is made of: the partials of its ring.
enum class Material { Glass, Metal, Coin, Wood };

/// A struck object ringing down: a few sine partials, the higher ones dying sooner.
struct Bell {
    float start = 0;
    float frequency = 1000;
    Material material = Material::Glass;
    float decay = 0.2f;  // of the lowest partial
    float length = 0.6f;
    float level = 1;
};
void Add(Samples& out, const Bell& bell);

/// A run of tiny random clicks: debris, bubbles, sparkle. `rate` is clicks per second.
struct Crackle {
    float start = 0;
    float length = 0.5f;
    float rate = 60;
    float from = 2000;  // band centre of the clicks, swept to `to`
    float to = 0;
    float grain = 0.004f;  // length of one click
    float level = 1;
    float fade = 0;  // time constant of the run fading out; 0 keeps it even
};
void Add(Samples& out, const Crackle& crackle, Rng& rng);

/// A throat sound: a rough buzz at a wandering pitch, shaped by two mouth resonances moving from
/// one vowel to another. Zombie voices are made of it.
struct Throat {
    float start = 0;
    float length = 1;
    float from = 100;  // pitch, Hz
    float to = 0;
    float jitter = 0.03f;              // random wander of the pitch, fraction
    float growl = 0.5f;                // depth of the fast rattle in the voice, 0 to 1
    float vowelFrom[2] = {600, 1000};  // the two resonances, Hz
    float vowelTo[2] = {0, 0};         // 0 keeps the start
    float attack = 0.1f;
    float release = 0.25f;
    float level = 1;
};
void Add(Samples& out, const Throat& throat, Rng& rng);

/// A plucked string: a burst of noise circulating in a tuned, damped delay.
struct Pluck {
    float start = 0;
    float length = 1;
    float frequency = 440;
    float damping = 0.996f;   // per pass; lower dies sooner
    float brightness = 0.5f;  // 0 soft felt to 1 bright pick
    float level = 1;
};
void Add(Samples& out, const Pluck& pluck, Rng& rng);

}  // namespace sfxgen
