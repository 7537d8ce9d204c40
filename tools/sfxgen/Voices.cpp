/*
 * Synthesises the basic sounds and mixes them into a shared buffer. Each Add sums onto what is
 * already there, so calls can be layered, and the sample loop lengthens the buffer when needed.
 * Oscillators and filters are local to one call and carry their state from sample to sample, so
 * samples must be made in order. Bells are built from tones and crackles from short noises, so a
 * change to those two reaches them as well. The random voices take the caller's Rng, and how much
 * they draw from it depends on their length.
 */
#include "Voices.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sfxgen {

namespace {

// Calls write(sample, t) for every sample of [start, start + length), with t the time since the
// start. The buffer grows to hold the whole sound, so no ring is ever cut short.
template <typename Write>
void ForEachSample(Samples& out, float start, float length, Write write) {
    size_t first = SamplesFor(start);
    size_t end = first + SamplesFor(length);
    // Growth fills with zeros, so a sound that starts past the end leaves silence before it. It
    // may also move the buffer, so references into `out` from before this call must not be kept.
    if (out.size() < end) out.resize(end);
    for (size_t i = first; i < end; ++i) {
        write(out[i], static_cast<float>(i - first) / kSampleRate);
    }
}

struct Partial {
    float ratio;
    float amplitude;
    float decay;  // fraction of the lowest partial's decay
};

std::array<Partial, 4> PartialsOf(Material material) {
    switch (material) {
        case Material::Glass:
            return {{{1, 1, 1}, {2.01f, 0.45f, 0.6f}, {3.03f, 0.25f, 0.4f}, {5.2f, 0.12f, 0.25f}}};
        case Material::Metal:  // the modes of a free bar
            return {{{1, 1, 1}, {2.76f, 0.6f, 0.7f}, {5.4f, 0.4f, 0.5f}, {8.93f, 0.25f, 0.35f}}};
        case Material::Coin:
            return {{{1, 1, 1}, {2.39f, 0.5f, 0.5f}, {4.1f, 0.3f, 0.35f}, {6.4f, 0.2f, 0.25f}}};
        case Material::Wood:
            // Wood has three partials; the zero amplitude of the fourth entry makes the bell skip
            // it.
            return {{{1, 1, 1}, {3.93f, 0.3f, 0.35f}, {9.6f, 0.1f, 0.15f}, {0, 0, 1}}};
    }
    // A value outside the enum gets four partials of zero amplitude, so its bell adds nothing.
    return {};
}

}  // namespace

void Add(Samples& out, const Tone& tone) {
    Oscillator oscillator;
    Oscillator vibrato;
    Filter filter;
    // Zero stands for "not set" here and in the voices below, so a glide can't be asked to end at
    // 0 Hz.
    float to = tone.to > 0 ? tone.to : tone.from;
    float glide = tone.glide > 0 ? tone.glide : tone.length;
    ForEachSample(out, tone.start, tone.length, [&](float& sample, float t) {
        float frequency = Glide(tone.from, to, t, glide);
        if (tone.vibratoDepth > 0) {
            // The depth scales the pitch rather than adding Hz, so the wobble is the same musical
            // width at any point of the glide.
            frequency *= 1 + tone.vibratoDepth * vibrato.Next(Wave::Sine, tone.vibratoRate);
        }
        float value = oscillator.Next(tone.wave, frequency);
        if (tone.cutoff > 0) value = filter.Next(value, Pass::Low, tone.cutoff, 0.7f);
        sample +=
            tone.level * value * Envelope(t, tone.attack, tone.decay, tone.release, tone.length);
    });
}

void Add(Samples& out, const Noise& noise, Rng& rng) {
    Filter filter;
    float to = noise.to > 0 ? noise.to : noise.from;
    ForEachSample(out, noise.start, noise.length, [&](float& sample, float t) {
        float cutoff = Glide(noise.from, to, t, noise.length);
        // One random draw per sample: changing a noise's length shifts the random numbers for what
        // comes after it.
        float value = filter.Next(rng.Bipolar(), noise.pass, cutoff, noise.resonance);
        sample += noise.level * value *
                  Envelope(t, noise.attack, noise.decay, noise.release, noise.length);
    });
}

void Add(Samples& out, const Bell& bell) {
    for (const Partial& partial : PartialsOf(bell.material)) {
        if (partial.amplitude <= 0) continue;
        Tone tone;
        tone.start = bell.start;
        tone.length = bell.length;
        tone.from = bell.frequency * partial.ratio;
        tone.attack = 0.0015f;
        tone.decay = bell.decay * partial.decay;
        // Below 0.2 s the release shrinks with the bell: a length of 0.1 s gives 0.025 s instead
        // of 0.05.
        tone.release = std::min(0.05f, bell.length / 4);
        tone.level = bell.level * partial.amplitude;
        // Partials close to half the sample rate are dropped, as those above it would fold back as
        // false low tones. At a rate of 44100 the limit is 19845 Hz, so a 4000 Hz glass bell loses
        // its 5.2 partial at 20800 Hz.
        if (tone.from < 0.45f * kSampleRate) Add(out, tone);
    }
}

void Add(Samples& out, const Crackle& crackle, Rng& rng) {
    float to = crackle.to > 0 ? crackle.to : crackle.from;
    // `rate` must be above zero, as it divides here and in the gaps. The random offset keeps runs
    // from all opening with a click at time 0.
    float time = rng.Range(0, 1 / crackle.rate);
    // A click is placed only if its whole grain ends before the run does, so a run shorter than
    // one grain adds nothing.
    while (time + crackle.grain < crackle.length) {
        Noise click;
        click.start = crackle.start + time;
        click.length = crackle.grain;
        // The spread is even in pitch ratio, since 0.8 is 1 / 1.25. `to` stays unset, so a single
        // click keeps its centre and only the run sweeps.
        click.from = Glide(crackle.from, to, time, crackle.length) * rng.Range(0.8f, 1.25f);
        click.resonance = 3;
        click.attack = 0.0005f;
        click.decay = crackle.grain / 4;
        click.release = crackle.grain / 4;
        click.level = crackle.level * rng.Range(0.4f, 1.0f) * 3;
        // With a fade of 0.1 s, a click 0.2 s into the run is scaled by exp(-2), about 0.14.
        if (crackle.fade > 0) click.level *= std::exp(-time / crackle.fade);
        Add(out, click, rng);
        // Exponential gaps: clicks that bunch and thin like real debris.
        time += -std::log(1 - rng.Uniform()) / crackle.rate;
    }
}

void Add(Samples& out, const Throat& throat, Rng& rng) {
    Oscillator voice;
    Oscillator rattle;
    Filter low;
    Filter first;
    Filter second;
    float to = throat.to > 0 ? throat.to : throat.from;
    // Each resonance falls back to its own start, so one can move while the other stays put.
    float vowelTo[2] = {throat.vowelTo[0] > 0 ? throat.vowelTo[0] : throat.vowelFrom[0],
                        throat.vowelTo[1] > 0 ? throat.vowelTo[1] : throat.vowelFrom[1]};
    float wander = 0;
    // Drawn once per sound, so the rattle is steady within a groan but differs between groans.
    float rattleRate = rng.Range(24, 34);
    ForEachSample(out, throat.start, throat.length, [&](float& sample, float t) {
        // A slow random walk, pulled back to the centre, so the pitch drifts but never runs off.
        wander = 0.9995f * wander + 0.02f * rng.Bipolar();
        float pitch = Glide(throat.from, to, t, throat.length) * (1 + throat.jitter * wander);
        float buzz = voice.Next(Wave::Saw, pitch) + 0.15f * rng.Bipolar();
        float shake = 0.5f + 0.5f * rattle.Next(Wave::Sine, rattleRate);
        // `shake` runs from 0 to 1, so a growl of 0.5 dips the buzz to half at its deepest and a
        // growl of 1 dips it to silence.
        buzz *= 1 - throat.growl * shake;
        float along = t / throat.length;
        float f1 = throat.vowelFrom[0] + (vowelTo[0] - throat.vowelFrom[0]) * along;
        float f2 = throat.vowelFrom[1] + (vowelTo[1] - throat.vowelFrom[1]) * along;
        // The three filters run side by side on the same buzz, and each needs its own Filter
        // because it keeps state between samples.
        float value = first.Next(buzz, Pass::Band, f1, 6) +
                      0.6f * second.Next(buzz, Pass::Band, f2, 8) +
                      0.3f * low.Next(buzz, Pass::Low, 300, 0.7f);
        // A swell over the whole groan on top of its soft ends.
        float swell = 0.6f + 0.4f * std::sin(kPi * along);
        sample += throat.level * value * swell *
                  Envelope(t, throat.attack, 0, throat.release, throat.length);
    });
}

void Add(Samples& out, const Pluck& pluck, Rng& rng) {
    // The string is worked out in its own buffer because it feeds on its own past; reading from
    // `out` would draw in other sounds.
    Samples string(SamplesFor(pluck.length));
    // The averaging in the loop delays by half a sample more; take it off the period.
    float delay = kSampleRate / pluck.frequency - 0.5f;
    // One more than the whole part of the delay. At a rate of 44100, 441 Hz gives a delay of 99.5
    // and a burst of 100 samples.
    size_t period = static_cast<size_t>(delay) + 1;
    Samples burst(period);
    float smooth = 0;
    // At brightness 1 the pole is 1 and the noise passes unchanged; at 0 it is 0.15, which smooths
    // most of the highs away.
    float pole = 0.15f + 0.85f * pluck.brightness;
    for (float& value : burst) {
        smooth += pole * (rng.Bipolar() - smooth);
        value = smooth;
    }
    // The averaging doesn't weaken a constant offset, so one left in the burst would circulate as
    // long as the note; its mean is taken out.
    float mean = 0;
    for (float value : burst) mean += value / static_cast<float>(period);
    // Reads between samples, since the delay is rarely whole: position 3.25 is 0.75 of sample 3
    // plus 0.25 of sample 4. Before the start there is silence.
    auto at = [&](float position) {
        if (position < 0) return 0.0f;
        size_t whole = static_cast<size_t>(position);
        float part = position - static_cast<float>(whole);
        float next = whole + 1 < string.size() ? string[whole + 1] : 0;
        return string[whole] * (1 - part) + next * part;
    };
    for (size_t i = 0; i < string.size(); ++i) {
        float excite = i < period ? burst[i] - mean : 0;
        float back = static_cast<float>(i) - delay;
        // Averaging two neighbours wears the highs down faster than the lows, as in a real string.
        // `damping` must stay below 1 to make the lows fade too: 0.996 halves them in about 173
        // passes, 0.4 s at 440 Hz.
        string[i] = excite + pluck.damping * 0.5f * (at(back) + at(back - 1));
    }
    ForEachSample(
        out, pluck.start, pluck.length, [&, i = size_t{0}](float& sample, float t) mutable {
            // `i` can't run past the string: both lengths come from SamplesFor(pluck.length).
            sample += pluck.level * string[i++] * Envelope(t, 0.001f, 0, 0.03f, pluck.length);
        });
}

}  // namespace sfxgen
