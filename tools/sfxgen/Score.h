#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace sfxgen {

// The loops are written as text, one token or character a step, so a phrase reads like a
// drum-machine grid. Bad text throws std::invalid_argument naming the token.

struct Note {
    float beat;   // from the start of the line
    float beats;  // how long it is held
    int pitch;    // MIDI note number
};

/// A melody line: a note name with its octave ("a4", "c#5", "bb3") starts a note, "-" holds the
/// note before for one more step, "." rests. A "|" between bars is only for the eye.
std::vector<Note> ReadNotes(std::string_view line, float beatsPerStep);

struct Hit {
    float beat;
    float velocity;  // 1 for an accent, less for a ghost
};

/// A drum line, one character a step: 'x' a full hit, 'o' a soft one, '.' nothing.
std::vector<Hit> ReadHits(std::string_view line, float beatsPerStep);

/// A triad named as in a lead sheet: "Am", "F", "C#m", "Bb".
struct Chord {
    int root;  // pitch class, 0 is C
    bool minor;

    /// The root at or above `lowest`, then its third and fifth.
    std::array<int, 3> Notes(int lowest) const;
};

/// Chord names separated by spaces, one per bar.
std::vector<Chord> ReadChords(std::string_view line);

}  // namespace sfxgen
