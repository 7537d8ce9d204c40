/*
 * Builds the game's sound effects in code. Each recipe starts from an empty buffer, adds a few
 * voices (tones, bells, noise, crackle, plucks, throats) at their own start times and returns the
 * mix. The table at the end ties each recipe to a name, a group and a number of variants, and
 * Effects() hands that table out. Recipes keep no state: differences come from the variant and the
 * Rng passed in, so the order in which a recipe draws random numbers is part of its sound.
 */
#include "Effects.h"

#include <array>
#include <cmath>

#include "Voices.h"

namespace sfxgen {

namespace {

// The number is the group's level, and a more negative one is quieter: interface sounds at -22 lie
// under rewards at -20.
const Group kInterface{"interface", -22};
const Group kReward{"reward", -20};
const Group kBuilding{"building", -21};
// Shots, hits and zombies repeat by the dozen in a wave, so they sit lower than the rest.
const Group kShot{"shot", -24};
const Group kZombie{"zombie", -24};

// Turns a step count into a factor for a frequency: 12 gives 2, 5 gives about 1.335 and -2 about
// 0.891.
float Semitones(float steps) {
    return std::pow(2.0f, steps / 12);
}

// Picks the value for this variant, so a recipe can say how its variants differ in one place.
template <size_t N>
float Pick(const std::array<float, N>& values, int variant) {
    // Wraps round, so variant 4 of three values takes the second. Callers spell out N because it
    // cannot be deduced from a braced list. A list shorter than N still compiles and is padded
    // with zeros, which would mean a pitch or length of 0.
    return values[static_cast<size_t>(variant) % N];
}

// --- Interface: short, light, mid-high; wood and air.

Samples SimpleClick(Rng& rng, int variant) {
    Samples out;
    // The second and third pitches lie about two semitones above and below the first, enough to
    // keep repeated clicks from sounding mechanical.
    float pitch = Pick<3>({1400, 1570, 1250}, variant);
    Add(out,
        Bell{.frequency = pitch, .material = Material::Wood, .decay = 0.018f, .length = 0.08f});
    // A 12 millisecond tick at the front of the wooden note gives the click its edge. It is the
    // only part that uses the random numbers.
    Add(out,
        Noise{.length = 0.012f,
              .from = 4200,
              .resonance = 2,
              .decay = 0.003f,
              .release = 0.004f,
              .level = 0.3f},
        rng);
    return out;
}

Samples PopupOpen(Rng& rng, int) {
    Samples out;
    // Air that opens from 500 to 3200 Hz. PopupClose runs nearly the same sweep backwards, so the
    // two are heard as a pair.
    Add(out,
        Noise{.length = 0.3f,
              .from = 500,
              .to = 3200,
              .resonance = 1.5f,
              .attack = 0.12f,
              .decay = 0.06f,
              .release = 0.05f,
              .level = 0.7f},
        rng);
    // The glide is over at 0.14 seconds, before the tone ends at 0.24, so the ear gets a moment of
    // the final pitch.
    Add(out, Tone{.length = 0.24f,
                  .from = 520,
                  .to = 880,
                  .glide = 0.14f,
                  .attack = 0.02f,
                  .decay = 0.09f,
                  .release = 0.04f,
                  .level = 0.5f});
    // Enters just as the tone arrives at 880 and rings an octave above it. It lasts until 0.33
    // seconds, a little longer than the noise, so the clip ends on the bell.
    Add(out,
        Bell{.start = 0.13f, .frequency = 1760, .decay = 0.08f, .length = 0.2f, .level = 0.2f});
    return out;
}

Samples PopupClose(Rng& rng, int) {
    Samples out;
    Add(out,
        Noise{.length = 0.2f,
              .from = 2800,
              .to = 450,
              .resonance = 1.5f,
              .attack = 0.02f,
              .decay = 0.07f,
              .release = 0.04f,
              .level = 0.7f},
        rng);
    // Falls one octave, from 880 to 440. No glide time is given here, unlike in PopupOpen.
    Add(out, Tone{.length = 0.18f,
                  .from = 880,
                  .to = 440,
                  .attack = 0.01f,
                  .decay = 0.07f,
                  .release = 0.04f,
                  .level = 0.5f});
    // A wooden tap as the sweep dies away, like a lid shutting. It runs to 0.27 seconds, past the
    // noise that ends at 0.2.
    Add(out, Bell{.start = 0.15f,
                  .frequency = 620,
                  .material = Material::Wood,
                  .decay = 0.02f,
                  .length = 0.12f,
                  .level = 0.4f});
    return out;
}

// The side panel slides: a two-note marimba step over a soft swish, up to open, down to close.
Samples SideSlide(Rng& rng, bool opening) {
    Samples out;
    // The two notes are a fifth apart (784 / 523 is about 1.5). Opening plays low then high and
    // closing high then low, while timing and levels stay the same.
    float low = 523;
    float high = 784;
    Add(out,
        Noise{.length = 0.26f,
              .pass = Pass::Low,
              .from = opening ? 600.0f : 2600.0f,
              .to = opening ? 2600.0f : 600.0f,
              .attack = 0.09f,
              .decay = 0.08f,
              .release = 0.04f,
              .level = 0.5f},
        rng);
    Add(out, Bell{.frequency = opening ? low : high,
                  .material = Material::Wood,
                  .decay = 0.07f,
                  .length = 0.25f,
                  .level = 0.6f});
    // Begins 0.07 seconds into the first note, which is still sounding, so the two steps run
    // together as one gesture.
    Add(out, Bell{.start = 0.07f,
                  .frequency = opening ? high : low,
                  .material = Material::Wood,
                  .decay = 0.08f,
                  .length = 0.25f,
                  .level = 0.6f});
    return out;
}

Samples SideMenuOpen(Rng& rng, int) {
    return SideSlide(rng, true);
}
Samples SideMenuClose(Rng& rng, int) {
    return SideSlide(rng, false);
}

// Uses no random numbers, so the result is the same whatever the seed.
Samples SelectItem(Rng&, int) {
    Samples out;
    Add(out, Tone{.length = 0.3f,
                  .from = 784,
                  .wave = Wave::Triangle,
                  .decay = 0.08f,
                  .release = 0.05f,
                  .level = 0.3f});
    // The bell is an octave above the soft tone under it, and the next one, at 2349 Hz, a fifth
    // higher still, so the three blend into one bright chime.
    Add(out, Bell{.frequency = 1568, .decay = 0.15f, .length = 0.5f, .level = 0.6f});
    Add(out,
        Bell{.start = 0.05f, .frequency = 2349, .decay = 0.13f, .length = 0.45f, .level = 0.45f});
    return out;
}

// --- Rewards and money: bells, coins, glass; bright and rising when gained, falling when spent.

Samples PopupVictory(Rng& rng, int) {
    Samples out;
    // C, E and G climb towards the high C that enters at 0.36 seconds, exactly where a fourth step
    // of 0.12 would fall. Changing the step means moving every 0.36 below.
    constexpr std::array<float, 3> kRun{523.3f, 659.3f, 784.0f};
    for (size_t i = 0; i < kRun.size(); ++i) {
        Add(out, Tone{.start = 0.12f * static_cast<float>(i),
                      .length = 0.13f,
                      .from = kRun[i],
                      .wave = Wave::Saw,
                      .attack = 0.008f,
                      .release = 0.03f,
                      .level = 0.35f,
                      .cutoff = 2600});
    }
    // The held top note of the fanfare, twice the 523.3 Hz the run began on. Its vibrato sets it
    // apart from the short notes before it.
    Add(out, Tone{.start = 0.36f,
                  .length = 1.3f,
                  .from = 1046.5f,
                  .wave = Wave::Saw,
                  .attack = 0.01f,
                  .decay = 0.7f,
                  .release = 0.3f,
                  .level = 0.35f,
                  .cutoff = 3000,
                  .vibratoRate = 5.5f,
                  .vibratoDepth = 0.006f});
    // A C major chord under the held note. It lasts 1.4 seconds against 1.3, so the chord is the
    // last thing heard, at 1.76 seconds.
    for (float note : {261.6f, 329.6f, 392.0f}) {
        Add(out, Tone{.start = 0.36f,
                      .length = 1.4f,
                      .from = note,
                      .wave = Wave::Triangle,
                      .attack = 0.02f,
                      .decay = 0.6f,
                      .release = 0.3f,
                      .level = 0.3f});
    }
    // A deep thump on the same beat, which gives the arrival its weight.
    Add(out, Tone{.start = 0.36f,
                  .length = 0.9f,
                  .from = 98,
                  .to = 92,
                  .attack = 0.005f,
                  .decay = 0.25f,
                  .release = 0.2f,
                  .level = 0.6f});
    Add(out,
        Crackle{.start = 0.36f,
                .length = 1.2f,
                .rate = 35,
                .from = 7000,
                .grain = 0.006f,
                .level = 0.12f,
                .fade = 0.4f},
        rng);
    return out;
}

Samples PopupReward(Rng& rng, int) {
    Samples out;
    // A G major chord spread over two octaves. With steps of 0.06 seconds against notes 1 second
    // long, all five end up ringing together; the last one starts at 0.24.
    constexpr std::array<float, 5> kArpeggio{784.0f, 987.8f, 1174.7f, 1568.0f, 1975.5f};
    for (size_t i = 0; i < kArpeggio.size(); ++i) {
        Add(out, Bell{.start = 0.06f * static_cast<float>(i),
                      .frequency = kArpeggio[i],
                      .decay = 0.25f,
                      .length = 1.0f,
                      .level = 0.45f});
    }
    // A soft pad an octave below the first bell, swelling in from the start to hold the separate
    // bells together.
    Add(out, Tone{.length = 1.2f,
                  .from = 392,
                  .wave = Wave::Triangle,
                  .attack = 0.05f,
                  .decay = 0.4f,
                  .release = 0.3f,
                  .level = 0.3f});
    Add(out,
        Crackle{.start = 0.1f,
                .length = 1.0f,
                .rate = 40,
                .from = 6000,
                .to = 9000,
                .grain = 0.006f,
                .level = 0.12f,
                .fade = 0.4f},
        rng);
    return out;
}

Samples CollectCoins(Rng&, int variant) {
    Samples out;
    // Variants play the same figure in place, a whole tone up or a whole tone down. Every voice
    // below uses this factor, so the notes keep their intervals.
    float shift = Semitones(Pick<3>({0, 2, -2}, variant));
    float gap = Pick<3>({0.07f, 0.06f, 0.08f}, variant);
    // The first note overruns the gap by 5 milliseconds, so its fade meets the start of the second
    // note. In variant 0 it ends at 0.075 seconds and the second starts at 0.07.
    Add(out, Tone{.length = gap + 0.005f,
                  .from = 987.8f * shift,
                  .wave = Wave::Square,
                  .attack = 0.002f,
                  .release = 0.008f,
                  .level = 0.3f,
                  .cutoff = 5000});
    // The jump from 987.8 to 1318.5 Hz is a fourth upwards, the rising step that says something
    // was gained. SpendCoins passes through the same two pitches on its way down.
    Add(out, Tone{.start = gap,
                  .length = 0.28f,
                  .from = 1318.5f * shift,
                  .wave = Wave::Square,
                  .attack = 0.002f,
                  .decay = 0.08f,
                  .release = 0.05f,
                  .level = 0.3f,
                  .cutoff = 5000});
    // Sounds an octave above the second note and starts with it, which adds a metal ring to the
    // plain square wave.
    Add(out, Bell{.start = gap,
                  .frequency = 2637 * shift,
                  .material = Material::Coin,
                  .decay = 0.06f,
                  .length = 0.25f,
                  .level = 0.25f});
    return out;
}

Samples CollectGems(Rng&, int) {
    Samples out;
    // C, E and G, two octaves above the run in PopupVictory, which places gems higher and more
    // glassy than coins.
    constexpr std::array<float, 3> kSparkle{2093.0f, 2637.0f, 3136.0f};
    for (size_t i = 0; i < kSparkle.size(); ++i) {
        Add(out, Bell{.start = 0.045f * static_cast<float>(i),
                      .frequency = kSparkle[i],
                      .decay = 0.22f,
                      .length = 0.7f,
                      .level = 0.4f});
    }
    // Starts at 0.09 seconds, together with the third bell, and shimmers an octave above the first
    // one.
    Add(out, Tone{.start = 0.09f,
                  .length = 0.6f,
                  .from = 4186,
                  .attack = 0.05f,
                  .decay = 0.2f,
                  .release = 0.15f,
                  .level = 0.12f,
                  .vibratoRate = 9,
                  .vibratoDepth = 0.01f});
    return out;
}

Samples CollectCoinsMap(Rng& rng, int) {
    Samples out;
    constexpr std::array<float, 4> kCoins{2637.0f, 2960.0f, 3136.0f, 3520.0f};
    for (int i = 0; i < 8; ++i) {
        // The jitter of up to 0.03 is half the step, so coins never change places: neighbours
        // start between 0.03 and 0.09 seconds apart.
        float start = 0.06f * static_cast<float>(i) + rng.Range(0, 0.03f);
        // The cast drops the fraction, so values below 3.99 give an index from 0 to 3. The upper
        // bound must stay under 4, the size of kCoins.
        auto which = static_cast<size_t>(rng.Range(0, 3.99f));
        // Each coin draws three numbers in a fixed order: start, pitch, then level. Moving a draw
        // would change every coin after it, and the crackle too.
        Add(out, Bell{.start = start,
                      .frequency = kCoins[which] * 0.5f,
                      .material = Material::Coin,
                      .decay = 0.07f,
                      .length = 0.3f,
                      .level = rng.Range(0.3f, 0.5f)});
    }
    Add(out, Crackle{.length = 0.6f, .rate = 30, .from = 5000, .grain = 0.003f, .level = 0.15f},
        rng);
    return out;
}

Samples SpendCoins(Rng& rng, int) {
    Samples out;
    // The wooden knock and the dull noise burst sound together as one thud, like coins put down on
    // a counter.
    Add(out, Bell{.frequency = 220,
                  .material = Material::Wood,
                  .decay = 0.04f,
                  .length = 0.15f,
                  .level = 0.7f});
    Add(out,
        Noise{.length = 0.08f,
              .pass = Pass::Low,
              .from = 500,
              .decay = 0.03f,
              .release = 0.02f,
              .level = 0.6f},
        rng);
    // The coins fall in pitch and start at 0.06, 0.12 and 0.18 seconds, leaving the thud a moment
    // on its own.
    constexpr std::array<float, 3> kDown{1760.0f, 1318.5f, 987.8f};
    for (size_t i = 0; i < kDown.size(); ++i) {
        Add(out, Bell{.start = 0.06f + 0.06f * static_cast<float>(i),
                      .frequency = kDown[i],
                      .material = Material::Coin,
                      .decay = 0.06f,
                      .length = 0.3f,
                      .level = 0.4f});
    }
    return out;
}

Samples SpendGems(Rng& rng, int) {
    Samples out;
    // Slides down from 2600 to 700 Hz while the three bells step down over it and the noise closes
    // from 6000 to 1500. Everything moves in one direction, the opposite of CollectGems.
    Add(out, Tone{.length = 0.38f,
                  .from = 2600,
                  .to = 700,
                  .attack = 0.01f,
                  .decay = 0.15f,
                  .release = 0.06f,
                  .level = 0.35f,
                  .vibratoRate = 12,
                  .vibratoDepth = 0.01f});
    constexpr std::array<float, 3> kDown{2093.0f, 1568.0f, 1174.7f};
    for (size_t i = 0; i < kDown.size(); ++i) {
        Add(out, Bell{.start = 0.07f * static_cast<float>(i),
                      .frequency = kDown[i],
                      .decay = 0.15f,
                      .length = 0.45f,
                      .level = 0.35f});
    }
    Add(out,
        Noise{.length = 0.4f,
              .from = 6000,
              .to = 1500,
              .resonance = 1.2f,
              .attack = 0.02f,
              .decay = 0.15f,
              .release = 0.08f,
              .level = 0.25f},
        rng);
    return out;
}

Samples Refill(Rng& rng, int) {
    Samples out;
    // Rises two octaves in 0.6 seconds, like a vessel filling up. No decay is set, so the rise
    // keeps going until the release.
    Add(out, Tone{.length = 0.6f,
                  .from = 300,
                  .to = 1200,
                  .attack = 0.05f,
                  .release = 0.1f,
                  .level = 0.45f,
                  .vibratoRate = 14,
                  .vibratoDepth = 0.03f});
    Add(out,
        Crackle{
            .length = 0.55f, .rate = 25, .from = 800, .to = 2500, .grain = 0.012f, .level = 0.4f},
        rng);
    // Enters while the rising tone is fading and rings an octave above its final 1200 Hz, which
    // marks the moment of being full and covers the end of the slide.
    Add(out,
        Bell{.start = 0.55f, .frequency = 2400, .decay = 0.12f, .length = 0.25f, .level = 0.4f});
    return out;
}

// --- Towers and buildings: wood, metal and thuds; weight in the low end.

Samples BuildingComplete(Rng& rng, int variant) {
    Samples out;
    // The second variant is five semitones, a fourth, higher. The factor goes to the strings and
    // to the bell alike, so both variants stay in tune with themselves.
    float shift = Semitones(Pick<2>({0, 5}, variant));
    constexpr std::array<float, 4> kChord{261.6f, 329.6f, 392.0f, 523.3f};
    for (size_t i = 0; i < kChord.size(); ++i) {
        // Starting the strings 0.035 seconds apart makes a strum instead of a block chord. The
        // bell below takes the next place in the same rhythm, at 0.14, an octave over the top
        // string.
        Add(out,
            Pluck{.start = 0.035f * static_cast<float>(i),
                  .length = 0.9f,
                  .frequency = kChord[i] * shift,
                  .damping = 0.994f,
                  .brightness = 0.6f,
                  .level = 0.45f},
            rng);
    }
    Add(out, Bell{.start = 0.14f,
                  .frequency = 1046.5f * shift,
                  .decay = 0.25f,
                  .length = 0.8f,
                  .level = 0.35f});
    return out;
}

Samples BuildingDestroy(Rng& rng, int) {
    Samples out;
    // The body of the collapse: rumble whose low-pass closes from 1800 to 200 Hz, so it gets
    // duller as it settles.
    Add(out,
        Noise{.length = 1.3f,
              .pass = Pass::Low,
              .from = 1800,
              .to = 200,
              .attack = 0.01f,
              .decay = 0.35f,
              .release = 0.2f,
              .level = 0.8f},
        rng);
    // Sinks from 70 to 40 Hz under the rumble and supplies the weight of the fall.
    Add(out, Tone{.length = 1.0f,
                  .from = 70,
                  .to = 40,
                  .attack = 0.005f,
                  .decay = 0.3f,
                  .release = 0.2f,
                  .level = 0.7f});
    Add(out,
        Crackle{.length = 1.2f,
                .rate = 80,
                .from = 1500,
                .to = 500,
                .grain = 0.008f,
                .level = 0.5f,
                .fade = 0.4f},
        rng);
    // Loose planks knocking at random moments. The latest can start at 0.9 and end at 1.05
    // seconds, inside the 1.3 of the rumble, so the clip's length does not depend on the random
    // numbers.
    for (int i = 0; i < 5; ++i) {
        Add(out, Bell{.start = rng.Range(0.05f, 0.9f),
                      .frequency = rng.Range(280, 520),
                      .material = Material::Wood,
                      .decay = 0.03f,
                      .length = 0.15f,
                      .level = 0.35f});
    }
    return out;
}

Samples BuildingPickup(Rng& rng, int) {
    Samples out;
    // A quick rise of one octave that arrives at 0.08 seconds and holds for the rest, a light
    // upward pop for lifting.
    Add(out, Tone{.length = 0.13f,
                  .from = 330,
                  .to = 660,
                  .glide = 0.08f,
                  .decay = 0.05f,
                  .release = 0.03f,
                  .level = 0.8f});
    // Stays exactly an octave above the first tone, because both glide from one pitch to its
    // double in the same time. At level 0.2 it is heard as a brighter colour, not as a second
    // note.
    Add(out, Tone{.length = 0.13f,
                  .from = 660,
                  .to = 1320,
                  .glide = 0.08f,
                  .wave = Wave::Triangle,
                  .decay = 0.04f,
                  .release = 0.03f,
                  .level = 0.2f});
    Add(out,
        Noise{.length = 0.06f,
              .from = 1500,
              .to = 3000,
              .decay = 0.03f,
              .release = 0.02f,
              .level = 0.2f},
        rng);
    return out;
}

Samples BuildingPlace(Rng& rng, int) {
    Samples out;
    // Drops from 180 to 70 Hz, the reverse of the rise in BuildingPickup, so lifting and setting
    // down answer each other.
    Add(out, Tone{.length = 0.2f,
                  .from = 180,
                  .to = 70,
                  .attack = 0.002f,
                  .decay = 0.05f,
                  .release = 0.04f,
                  .level = 1});
    Add(out,
        Noise{.length = 0.1f,
              .pass = Pass::Low,
              .from = 900,
              .to = 300,
              .attack = 0.001f,
              .decay = 0.025f,
              .release = 0.03f,
              .level = 0.6f},
        rng);
    // A short wooden knock over the thump. Its higher pitch lets the landing be heard even where
    // deep tones are weak.
    Add(out, Bell{.frequency = 420,
                  .material = Material::Wood,
                  .decay = 0.03f,
                  .length = 0.15f,
                  .level = 0.4f});
    return out;
}

Samples BuildingUpgrade(Rng& rng, int) {
    Samples out;
    // The noise grows for 0.3 of its 0.36 seconds, so it swells towards the chord and does not
    // start with a hit. The saw tone beside it climbs two octaves in the same time.
    Add(out,
        Noise{.length = 0.36f,
              .from = 400,
              .to = 4000,
              .resonance = 2,
              .attack = 0.3f,
              .release = 0.05f,
              .level = 0.5f},
        rng);
    Add(out, Tone{.length = 0.36f,
                  .from = 220,
                  .to = 880,
                  .wave = Wave::Saw,
                  .attack = 0.2f,
                  .release = 0.05f,
                  .level = 0.25f,
                  .cutoff = 3000});
    // The strings start at 0.33 seconds, while the swell is still fading until 0.36, so there is
    // no hole before the arrival. The metal bell and the crackle share this start and should move
    // with it.
    for (float note : {261.6f, 392.0f, 523.3f}) {
        Add(out,
            Pluck{.start = 0.33f,
                  .length = 0.75f,
                  .frequency = note,
                  .damping = 0.995f,
                  .brightness = 0.7f,
                  .level = 0.4f},
            rng);
    }
    Add(out, Bell{.start = 0.33f,
                  .frequency = 1046.5f,
                  .material = Material::Metal,
                  .decay = 0.25f,
                  .length = 0.75f,
                  .level = 0.3f});
    // Comes 0.03 seconds after the metal bell and an octave higher, which spreads the arrival into
    // a small flourish.
    Add(out,
        Bell{.start = 0.36f, .frequency = 2093, .decay = 0.2f, .length = 0.7f, .level = 0.25f});
    Add(out,
        Crackle{.start = 0.33f,
                .length = 0.7f,
                .rate = 40,
                .from = 5000,
                .to = 8000,
                .grain = 0.005f,
                .level = 0.15f,
                .fade = 0.3f},
        rng);
    return out;
}

Samples TowerBuildStart(Rng& rng, int variant) {
    Samples out;
    // Hammering speed: the second variant is slower as well as lower. With a spacing of 0.052 the
    // loop makes eight blows, the last at 0.364 seconds.
    float spacing = Pick<2>({0.04f, 0.052f}, variant);
    float pitch = Pick<2>({1800, 1500}, variant);
    for (float time = 0.0f; time < 0.4f; time += spacing) {
        // Each blow is detuned by up to 5 percent so that the row does not sound like a machine. A
        // ring of 0.035 seconds ends before the next blow even at the tighter spacing of 0.04.
        Add(out, Bell{.start = time,
                      .frequency = pitch * rng.Range(0.95f, 1.05f),
                      .material = Material::Metal,
                      .decay = 0.012f,
                      .length = 0.035f,
                      .level = 0.5f});
        Add(out,
            Noise{.start = time,
                  .length = 0.01f,
                  .from = 3000,
                  .resonance = 2,
                  .decay = 0.003f,
                  .release = 0.003f,
                  .level = 0.25f},
            rng);
    }
    // A low hum under the blows. No blow starts at 0.4 seconds or later, so the last ring is over
    // before the hum ends at 0.46, and the clip closes on its fade.
    Add(out, Tone{.length = 0.46f,
                  .from = 90,
                  .to = 110,
                  .wave = Wave::Saw,
                  .attack = 0.05f,
                  .release = 0.1f,
                  .level = 0.5f,
                  .cutoff = 400});
    return out;
}

Samples TowerBuildFinished(Rng& rng, int variant) {
    Samples out;
    // The second variant is a whole tone lower. The closing bell is derived from the same value,
    // so it always sits one octave above the metal one.
    float pitch = Pick<2>({880, 784}, variant);
    // A dull knock of 50 milliseconds, the last piece dropping into place under the ring of the
    // bell.
    Add(out,
        Noise{.length = 0.05f,
              .pass = Pass::Low,
              .from = 1200,
              .attack = 0.001f,
              .decay = 0.02f,
              .release = 0.02f,
              .level = 0.6f},
        rng);
    Add(out, Bell{.frequency = pitch,
                  .material = Material::Metal,
                  .decay = 0.25f,
                  .length = 0.8f,
                  .level = 0.45f});
    Add(out,
        Bell{.start = 0.08f, .frequency = pitch * 2, .decay = 0.2f, .length = 0.7f, .level = 0.3f});
    return out;
}

Samples Defeat(Rng& rng, int) {
    Samples out;
    // Four falling "wah"s, the last one long and shaking.
    constexpr std::array<float, 4> kFall{196.0f, 185.0f, 174.6f, 164.8f};
    for (size_t i = 0; i < kFall.size(); ++i) {
        bool last = i + 1 == kFall.size();
        // Notes last 0.36 seconds and start 0.38 apart, so a short breath separates them. The
        // fourth begins at 1.14 and runs to 2.24.
        float start = 0.38f * static_cast<float>(i);
        float length = last ? 1.1f : 0.36f;
        Add(out,
            Throat{.start = start,
                   .length = length,
                   .from = kFall[i],
                   .to = last ? kFall[i] * 0.97f : 0,
                   .jitter = 0.005f,
                   .growl = 0,
                   .vowelFrom = {300, 800},
                   .vowelTo = {700, 1200},
                   .attack = 0.04f,
                   .release = last ? 0.4f : 0.08f},
            rng);
        // Follows the voice an octave lower with the same start, length and fades. Only the last
        // note gets vibrato, which makes its shake.
        Add(out, Tone{.start = start,
                      .length = length,
                      .from = kFall[i] / 2,
                      .attack = 0.04f,
                      .release = last ? 0.4f : 0.08f,
                      .level = 0.3f,
                      .vibratoRate = last ? 5.0f : 0,
                      .vibratoDepth = last ? 0.02f : 0});
    }
    return out;
}

// --- Shots: booms, whistles and impacts; noise bursts over falling low tones.

Samples CannonShot(Rng& rng, int variant) {
    Samples out;
    // A higher shot is also a shorter one: 1.12 goes with a decay of 0.1 and 0.9 with 0.14, as if
    // each came from a barrel of another size. The two lists have to keep the same order.
    float pitch = Pick<3>({1, 0.9f, 1.12f}, variant);
    Add(out, Tone{.length = 0.42f,
                  .from = 110 * pitch,
                  .to = 38 * pitch,
                  .attack = 0.002f,
                  .decay = Pick<3>({0.12f, 0.14f, 0.1f}, variant),
                  .release = 0.1f,
                  .level = 1});
    // The blast starts bright and closes to 250 Hz in every variant. Only the upper end moves with
    // the pitch, so the variants differ at the front and share their tail.
    Add(out,
        Noise{.length = 0.4f,
              .pass = Pass::Low,
              .from = 4000 * pitch,
              .to = 250,
              .attack = 0.001f,
              .decay = 0.07f,
              .release = 0.1f,
              .level = 0.9f},
        rng);
    // A crack of 30 milliseconds with a rise of half a millisecond, about 22 samples, so the shot
    // has a sharp front before the boom takes over.
    Add(out,
        Noise{.length = 0.03f,
              .from = 1200 * pitch,
              .attack = 0.0005f,
              .decay = 0.01f,
              .release = 0.01f,
              .level = 0.4f},
        rng);
    return out;
}

Samples CannonTrail(Rng& rng, int variant) {
    // As with the shot, the higher variant is the shorter: 1.1 lasts 0.5 seconds and 0.88 lasts
    // 0.6.
    float pitch = Pick<3>({1, 1.1f, 0.88f}, variant);
    float length = Pick<3>({0.55f, 0.5f, 0.6f}, variant);
    Samples out;
    // The high resonance narrows the noise until it whistles. It fades in over 0.15 seconds and
    // out over 0.2, so the ball seems to pass by and has no hard start.
    Add(out,
        Noise{.length = length,
              .from = 2200 * pitch,
              .to = 700 * pitch,
              .resonance = 4,
              .attack = 0.15f,
              .release = 0.2f,
              .level = 0.8f},
        rng);
    // A faint clear tone falls close to the noise and gives the whistle a pitch. It uses the same
    // length, so both end together.
    Add(out, Tone{.length = length,
                  .from = 1900 * pitch,
                  .to = 800 * pitch,
                  .attack = 0.1f,
                  .release = 0.2f,
                  .level = 0.2f});
    return out;
}

Samples CannonHit(Rng& rng, int variant) {
    Samples out;
    // Scales where the noise and the tone begin, while the ends at 400 and 55 Hz stay put.
    // Variants therefore differ in their first moment and settle the same way.
    float pitch = Pick<3>({1, 1.15f, 0.87f}, variant);
    Add(out,
        Noise{.length = 0.2f,
              .pass = Pass::Low,
              .from = 2500 * pitch,
              .to = 400,
              .attack = 0.001f,
              .decay = 0.04f,
              .release = 0.05f,
              .level = 1},
        rng);
    Add(out, Tone{.length = 0.18f,
                  .from = 140 * pitch,
                  .to = 55,
                  .attack = 0.001f,
                  .decay = 0.05f,
                  .release = 0.04f,
                  .level = 0.8f});
    // A faint, very short metal note that tells a cannonball's impact from a plain thud.
    Add(out, Bell{.frequency = 600 * pitch,
                  .material = Material::Metal,
                  .decay = 0.03f,
                  .length = 0.15f,
                  .level = 0.2f});
    return out;
}

// --- Zombies: throats, squelches and the horn that calls a wave.

Samples CallZombies(Rng& rng, int) {
    Samples out;
    // The horn: 164.8 is a fifth above 110, while 116.5 is only a semitone above it and rubs
    // against it, which makes the call menacing. All three sag by a tenth over their length.
    for (float note : {110.0f, 164.8f, 116.5f}) {
        Add(out, Tone{.length = 2.2f,
                      .from = note,
                      .to = note * 0.9f,
                      .wave = Wave::Saw,
                      .attack = 0.5f,
                      .release = 0.6f,
                      .level = 0.3f,
                      .cutoff = 700,
                      .vibratoRate = 4,
                      .vibratoDepth = 0.01f});
    }
    // A small crowd of three voices, 10 Hz apart. They draw from the same generator in turn, so
    // their jitter differs and they do not fuse into one throat.
    for (float pitch : {85.0f, 95.0f, 105.0f}) {
        Add(out,
            Throat{.start = 0.2f,
                   .length = 1.9f,
                   .from = pitch,
                   .to = pitch * 0.85f,
                   .jitter = 0.05f,
                   .growl = 0.4f,
                   .vowelFrom = {500, 900},
                   .vowelTo = {650, 1000},
                   .attack = 0.3f,
                   .release = 0.5f,
                   .level = 0.35f},
            rng);
    }
    Add(out, Tone{.length = 1.0f,
                  .from = 60,
                  .to = 40,
                  .attack = 0.005f,
                  .decay = 0.4f,
                  .release = 0.3f,
                  .level = 0.6f});
    return out;
}

Samples ZombieGroan(Rng& rng, int variant) {
    float length = Pick<3>({1.1f, 1.3f, 0.9f}, variant);
    Samples out;
    // Used directly as an index into both tables, so the variant must not be negative. Row, length
    // and growl belong together: variant 1 is the longest, at 1.3 seconds, and the roughest, and
    // slides from 110 to 88 Hz.
    auto index = static_cast<size_t>(variant % 3);
    constexpr std::array<std::array<float, 2>, 3> kPitch{{{95, 80}, {110, 88}, {85, 75}}};
    // Each row holds two resonances to start from and then two to end on. Row 0 moves from 550 and
    // 900 to 450 and 750 Hz, a mouth closing, while row 2 opens.
    constexpr std::array<std::array<float, 4>, 3> kVowels{
        {{550, 900, 450, 750}, {700, 1100, 500, 850}, {400, 800, 600, 1000}}};
    Add(out,
        Throat{.length = length,
               .from = kPitch[index][0],
               .to = kPitch[index][1],
               .jitter = 0.05f,
               .growl = Pick<3>({0.55f, 0.7f, 0.45f}, variant),
               .vowelFrom = {kVowels[index][0], kVowels[index][1]},
               .vowelTo = {kVowels[index][2], kVowels[index][3]}},
        rng);
    return out;
}

Samples ZombieEat(Rng& rng, int variant) {
    Samples out;
    float gap = Pick<2>({0.18f, 0.15f}, variant);
    // A low growl under the whole meal. At 0.6 seconds it outlasts the last bite, which ends at
    // 0.45 in the slower variant.
    Add(out,
        Throat{.length = 0.6f,
               .from = Pick<2>({90, 78}, variant),
               .jitter = 0.06f,
               .growl = 0.7f,
               .vowelFrom = {500, 800},
               .attack = 0.05f,
               .release = 0.2f,
               .level = 0.4f},
        rng);
    // Three bites at even steps: 0, 0.18 and 0.36 seconds in the first variant. Each is a wet
    // noise burst with a crunch of crackle on top, both starting together.
    for (int bite = 0; bite < 3; ++bite) {
        float start = gap * static_cast<float>(bite);
        Add(out,
            Noise{.start = start,
                  .length = 0.09f,
                  .from = 1200 * rng.Range(0.85f, 1.2f),
                  .resonance = 1.5f,
                  .attack = 0.002f,
                  .decay = 0.03f,
                  .release = 0.02f,
                  .level = 0.8f},
            rng);
        Add(out,
            Crackle{.start = start,
                    .length = 0.08f,
                    .rate = 200,
                    .from = 2000,
                    .grain = 0.003f,
                    .level = 0.35f},
            rng);
    }
    return out;
}

Samples ZombieExplosion(Rng& rng, int variant) {
    Samples out;
    float pitch = Pick<3>({1, 0.85f, 1.2f}, variant);
    // The burst itself, at full level, closing to 200 Hz whatever the variant. The low tone below
    // gives it its punch.
    Add(out,
        Noise{.length = 0.5f,
              .pass = Pass::Low,
              .from = 3000 * pitch,
              .to = 200,
              .attack = 0.002f,
              .decay = 0.08f,
              .release = 0.1f,
              .level = 1},
        rng);
    Add(out, Tone{.length = 0.35f,
                  .from = 90 * pitch,
                  .to = 40,
                  .attack = 0.002f,
                  .decay = 0.08f,
                  .release = 0.08f,
                  .level = 0.8f});
    // The squelch: strongly resonant noise sliding down to 400 Hz. It starts 20 milliseconds late,
    // so the bang is heard first and does not mask it.
    Add(out,
        Noise{.start = 0.02f,
              .length = 0.25f,
              .from = 1800 * pitch,
              .to = 400,
              .resonance = 5,
              .attack = 0.005f,
              .decay = 0.06f,
              .release = 0.05f,
              .level = 0.5f},
        rng);
    // Scattered bits falling after the burst, getting lower as they go. This crackle is nearly as
    // long as the noise and fades earlier than it would by length alone.
    Add(out,
        Crackle{.length = 0.45f,
                .rate = 120,
                .from = 1200,
                .to = 400,
                .grain = 0.006f,
                .level = 0.45f,
                .fade = 0.15f},
        rng);
    return out;
}

Samples ZombieDropGems(Rng& rng, int) {
    Samples out;
    // A gem hitting the ground and bouncing: each bounce sooner and softer than the last.
    constexpr std::array<float, 5> kBounces{0, 0.16f, 0.27f, 0.34f, 0.38f};
    // The gaps shrink from 0.16 to 0.11, 0.07 and 0.04 seconds while the level falls by 0.7 each
    // time: 0.5, 0.35, 0.245, about 0.17 and 0.12.
    float level = 0.5f;
    for (float start : kBounces) {
        Add(out, Bell{.start = start,
                      .frequency = 1975.5f * rng.Range(0.98f, 1.02f),
                      .decay = 0.1f,
                      .length = 0.35f,
                      .level = level});
        level *= 0.7f;
    }
    Add(out,
        Crackle{
            .length = 0.6f, .rate = 30, .from = 7000, .grain = 0.005f, .level = 0.1f, .fade = 0.2f},
        rng);
    return out;
}

// The number is how many variants a recipe offers, and it should match the lists the recipe gives
// to Pick: three for CannonHit, two for ZombieEat. A larger number would wrap round and repeat
// those values. Recipes that ignore their variant are entered with 1.
const std::array kEffects{
    Effect{"simpleInterfaceClicks", kInterface, 3, SimpleClick},
    Effect{"popupMenuOpen", kInterface, 1, PopupOpen},
    Effect{"popupMenuClose", kInterface, 1, PopupClose},
    Effect{"popupVictory", kReward, 1, PopupVictory},
    Effect{"popupReward", kReward, 1, PopupReward},
    Effect{"selectItem", kInterface, 1, SelectItem},
    Effect{"sideMenuOpen", kInterface, 1, SideMenuOpen},
    Effect{"sideMenuClose", kInterface, 1, SideMenuClose},
    Effect{"collectCoins", kReward, 3, CollectCoins},
    Effect{"collectGems", kReward, 1, CollectGems},
    Effect{"collectCoinsMap", kReward, 1, CollectCoinsMap},
    Effect{"spendCoins", kReward, 1, SpendCoins},
    Effect{"spendGems", kReward, 1, SpendGems},
    Effect{"cannonHit", kShot, 3, CannonHit},
    Effect{"cannonShot", kShot, 3, CannonShot},
    Effect{"cannonTrail", kShot, 3, CannonTrail},
    Effect{"buildingComplete", kBuilding, 2, BuildingComplete},
    Effect{"buildingDestroy", kBuilding, 1, BuildingDestroy},
    Effect{"buildingPickup", kBuilding, 1, BuildingPickup},
    Effect{"buildingPlace", kBuilding, 1, BuildingPlace},
    Effect{"buildingUpgrade", kBuilding, 1, BuildingUpgrade},
    Effect{"defeatSound", kBuilding, 1, Defeat},
    Effect{"refillSound", kReward, 1, Refill},
    Effect{"towerBuildStartSound", kBuilding, 2, TowerBuildStart},
    Effect{"towerBuildFinishedSound", kBuilding, 2, TowerBuildFinished},
    Effect{"callZombies", kZombie, 1, CallZombies},
    Effect{"zombieDropGems", kZombie, 1, ZombieDropGems},
    Effect{"zombieEat", kZombie, 2, ZombieEat},
    Effect{"zombieExplosion", kZombie, 3, ZombieExplosion},
    Effect{"zombieGroan", kZombie, 3, ZombieGroan},
};

}  // namespace

std::span<const Effect> Effects() {
    // A view of the table above, which lives as long as the program, so callers may keep the span.
    return kEffects;
}

}  // namespace sfxgen
