/*
 * Composes two tracks from text scores and renders each to interleaved stereo samples. Each
 * composer makes a Loop, sets its echo, parses its chords, tune and drum lines, and mixes the
 * rendered notes in at times given by TimeOf. Render comes last, since the room and echo are
 * worked out from what has been mixed before it. One Rng runs through a whole track, so adding,
 * dropping or reordering a random part changes the random details of what follows. Callers reach
 * the composers through the function pointers in the song table.
 */
#include "Music.h"

#include <array>
#include <string>

#include "Instruments.h"
#include "Loop.h"
#include "Score.h"

namespace sfxgen {

namespace {

constexpr float kEighth = 0.5f;
constexpr float kSixteenth = 0.25f;

// Plays one drum line in every bar of [first, last) with `sound` (a hit of a velocity).
template <typename Sound>
void Drum(Loop& loop, int first, int last, std::string_view line, float pan, float reverb,
          Sound sound) {
    // The line is read once and its beats count from the start of a bar, so it should hold 16
    // steps: a longer one would spill into the next bar.
    std::vector<Hit> hits = ReadHits(line, kSixteenth);
    for (int bar = first; bar < last; ++bar) {
        for (const Hit& hit : hits) {
            // `sound` runs again for each hit, so a drum that draws from the Rng differs every
            // time. An 'o' passes 0.55, which the calm shaker scales by 0.08 to 0.044 before
            // Touch.
            loop.Mix(sound(hit.velocity), loop.TimeOf(bar, hit.beat), pan, reverb);
        }
    }
}

// A little unevenness of touch, so repeated notes are not copies of each other.
float Touch(Rng& rng, float velocity) {
    // Touch only softens, by up to 12 percent, so the velocity passed in is the upper limit.
    return velocity * rng.Range(0.88f, 1.0f);
}

// --- Calm: 80 beats a minute, A minor, a plucked tune over a slow pad.

constexpr std::string_view kCalmChords = "Am F C G  Am F C E  F G Em Am  F G Am E";

// Sixteen bars of eight eighth-note steps: 128 steps, or 64 beats, which fills the loop exactly.
// One step too few or too many would shift the rest of the tune against the chords.
constexpr std::string_view kCalmTune =
    "a4 - c5 - e5 - - d5 | c5 - a4 - - - . .  | g4 - c5 - e5 - g5 - | f5 - e5 - d5 - - - |"
    "e5 - - c5 a4 - c5 - | d5 - c5 - a4 - f4 - | g4 - - - e5 - d5 c5 | b4 - - - g#4 - - - |"
    "a4 - c5 - f5 - - e5 | d5 - - - b4 - g4 - | g5 - - e5 - - b4 - | c5 - e5 - a5 - - - |"
    "a5 - g5 - f5 - e5 - | d5 - - - g5 - - - | e5 - c5 - a4 - b4 c5 | b4 - - - - - . .";

Samples Calm(Rng& rng) {
    Loop loop(80, 16);
    loop.SetEcho(0.75f, 0.3f);
    float beat = loop.SecondsPerBeat();
    std::vector<Chord> chords = ReadChords(kCalmChords);
    for (int bar = 0; bar < loop.Bars(); ++bar) {
        // The chord line must name at least as many chords as the loop has bars; here both are 16.
        const Chord& chord = chords[static_cast<size_t>(bar)];
        // Notes picks the first root at or above 55, so the pad stays in one register: Am gives
        // 57, 60, 64 and C gives 60, 64, 67.
        std::array<int, 3> pad = chord.Notes(55);
        loop.Mix(Pad(pad, 4 * beat), loop.TimeOf(bar, 0), -0.2f, 0.5f);
        int root = chord.Notes(40)[0];
        loop.Mix(SoftBass(root, 2.5f * beat, 0.5f), loop.TimeOf(bar, 0), 0);
        loop.Mix(SoftBass(chord.Notes(40)[2], beat, 0.35f), loop.TimeOf(bar, 3), 0);
        if (bar >= 8) {
            // The second half adds chimes walking up and down the chord.
            constexpr std::array<size_t, 4> kWalk{0, 1, 2, 1};
            std::array<int, 3> high = chord.Notes(72);
            for (size_t step = 0; step < kWalk.size(); ++step) {
                loop.Mix(Chime(high[kWalk[step]], Touch(rng, 0.1f)),
                         loop.TimeOf(bar, static_cast<float>(step)), -0.4f, 0.5f);
            }
        }
    }
    // Note beats count from the start of the tune, not of a bar, so TimeOf gets bar 0: a note on
    // step 16 is at beat 8, 6 seconds in.
    for (const Note& note : ReadNotes(kCalmTune, kEighth)) {
        loop.Mix(PluckedString(rng, note.pitch, note.beats * beat, Touch(rng, 0.8f)),
                 loop.TimeOf(0, note.beat), 0.15f, 0.35f, 0.2f);
    }
    Drum(loop, 0, 16, "o.x.o.x.o.x.o.x.", 0.35f, 0.2f,
         [&](float velocity) { return Shaker(rng, Touch(rng, 0.08f * velocity)); });
    Drum(loop, 0, 16, "........x.......", -0.1f, 0.3f,
         [&](float velocity) { return Rim(rng, Touch(rng, 0.22f * velocity)); });
    Drum(loop, 4, 16, "x.........x.....", 0, 0.05f,
         [](float velocity) { return SoftKick(0.6f * velocity); });
    return loop.Render();
}

// --- Battle: 150 beats a minute, D minor, a square lead over eighth-note bass and a rock beat.

constexpr std::string_view kBattleChordsA = "Dm Bb C Dm  Dm Bb C A";
constexpr std::string_view kBattleChordsB = "Gm Bb F C  Gm Bb A A";

constexpr std::string_view kBattleTuneA =
    "d5 - - a4 d5 - e5 f5 | g5 - f5 - d5 - - - | e5 - - c5 e5 - f5 g5 | a5 - - - f5 - d5 - |"
    "d5 - - a4 d5 - e5 f5 | g5 - a5 - bb5 - a5 g5 | a5 - g5 - e5 - c5 - | e5 - - - c#5 - - - |";
constexpr std::string_view kBattleTuneB =
    "bb4 - d5 - g5 - - f5 | f5 - d5 - bb4 - - - | a4 - c5 - f5 - - e5 | e5 - g5 - - - . . |"
    "bb4 - d5 - g5 - a5 bb5 | a5 - f5 - d5 - f5 - | e5 - - - a5 - - - | c#5 - - - . . . . |";

constexpr int kSection = 8;  // bars

Samples Battle(Rng& rng) {
    Loop loop(150, 32);
    loop.SetEcho(0.75f, 0.25f);
    float beat = loop.SecondsPerBeat();
    std::string chordLine = std::string(kBattleChordsA) + " " + std::string(kBattleChordsB);
    std::string tune = std::string(kBattleTuneA) + std::string(kBattleTuneB);
    // The space matters: without it the last A and the first Dm would merge into ADm, which
    // ReadChords rejects. The tune needs none, as both of its halves end in a bar line.
    chordLine += " " + chordLine;
    tune += tune;
    std::vector<Chord> chords = ReadChords(chordLine);
    for (int bar = 0; bar < loop.Bars(); ++bar) {
        const Chord& chord = chords[static_cast<size_t>(bar)];
        int root = chord.Notes(38)[0];
        constexpr std::array<int, 8> kOctaves{0, 0, 12, 0, 0, 0, 12, 0};
        for (size_t step = 0; step < kOctaves.size(); ++step) {
            loop.Mix(DrivingBass(root + kOctaves[step], 0.9f * kEighth * beat, Touch(rng, 0.5f)),
                     loop.TimeOf(bar, kEighth * static_cast<float>(step)), 0, 0.02f);
        }
        // Root, fifth and octave with no third, so one shape fits both major and minor chords.
        std::array<int, 3> power{root + 12, root + 19, root + 24};
        for (float at : {1.5f, 3.5f}) {
            loop.Mix(Stab(power, Touch(rng, 0.3f)), loop.TimeOf(bar, at), at < 2 ? -0.5f : 0.5f,
                     0.15f);
        }
        if (bar >= 2 * kSection) {
            // The second time round a bright arpeggio runs under the tune.
            constexpr std::array<size_t, 4> kRun{0, 1, 2, 1};
            std::array<int, 3> arpeggio = chord.Notes(62);
            for (int step = 0; step < 16; ++step) {
                int pitch = arpeggio[kRun[static_cast<size_t>(step) % kRun.size()]];
                loop.Mix(PluckedString(rng, pitch, kSixteenth * beat, Touch(rng, 0.3f)),
                         loop.TimeOf(bar, kSixteenth * static_cast<float>(step)), 0.45f, 0.2f);
            }
        }
    }
    for (const Note& note : ReadNotes(tune, kEighth)) {
        // Taking 20 ms off the length separates a note from the next: an eighth asks for 0.18 s of
        // its 0.2 s.
        loop.Mix(Lead(note.pitch, note.beats * beat - 0.02f, Touch(rng, 0.3f)),
                 loop.TimeOf(0, note.beat), -0.1f, 0.25f, 0.15f);
    }
    auto kick = [](float velocity) { return Kick(0.6f * velocity); };
    auto snare = [&](float velocity) { return Snare(rng, Touch(rng, 0.45f * velocity)); };
    auto hat = [&](float velocity) { return HiHat(rng, Touch(rng, 0.25f * velocity)); };
    for (int section = 0; section < loop.Bars() / kSection; ++section) {
        int first = section * kSection;
        int fill = first + kSection - 1;
        // Odd sections, bars 8 to 15 and 24 to 31, are where the B chords and the B tune fall.
        bool chorus = section % 2 == 1;
        loop.Mix(Crash(rng), loop.TimeOf(first, 0), 0.3f, 0.2f);
        Drum(loop, first, fill + 1, chorus ? "x...x...x...x..." : "x.....x.x.......", 0, 0.03f,
             kick);
        // Ranges exclude their last bar: the plain snare stops before `fill`, bar 7 in the first
        // section, and the next call plays that bar alone, so the patterns never overlap.
        Drum(loop, first, fill, "....x.......x...", 0.05f, 0.15f, snare);
        Drum(loop, fill, fill + 1, "....x...x.x.xoxx", 0.05f, 0.15f, snare);
        Drum(loop, first, fill + 1, chorus ? "xoxoxoxoxoxoxoxo" : "x.x.x.x.x.x.x.x.", 0.3f, 0.05f,
             hat);
    }
    return loop.Render();
}

const std::array kSongs{
    Song{"calm", Calm},
    Song{"battle", Battle},
};

}  // namespace

// The span points at an array with static storage, so it stays valid after the call.
std::span<const Song> Songs() {
    return kSongs;
}

}  // namespace sfxgen
