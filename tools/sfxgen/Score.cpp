/*
 * Turns lines of text into timed notes, drum hits and chords. Melodies and chords are split into
 * tokens, whose letters become pitch classes through one shared reader; drum lines are read
 * character by character. Time is a running count of beats that grows by one step at a time, so an
 * event's place in the text decides when it sounds. Malformed text throws through one helper, so
 * no partial result is returned.
 */
#include "Score.h"

#include <stdexcept>
#include <string>

namespace sfxgen {

namespace {

// The tokens are views into `line`, so its text must outlive them.
std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> tokens;
    size_t at = 0;
    constexpr std::string_view kBetween = " |";
    while (at < line.size()) {
        size_t start = line.find_first_not_of(kBetween, at);
        if (start == std::string_view::npos) break;
        // After the last token the search may find no separator and give npos; min then cuts at
        // the end of the line.
        size_t end = std::min(line.size(), line.find_first_of(kBetween, start));
        tokens.push_back(line.substr(start, end - start));
        at = end;
    }
    return tokens;
}

[[noreturn]] void Fail(std::string_view what, std::string_view token) {
    throw std::invalid_argument(std::string(what) + " '" + std::string(token) + "'");
}

// Reads a pitch class with its accidental from the front of `text` and drops what it read.
int ReadPitchClass(std::string_view& text, std::string_view token) {
    // A letter's index is its semitone above C, with dots for the black keys: d is 2, a is 9. A
    // dot in the text would match one of these gaps, so it is refused below.
    constexpr std::string_view kNames = "c.d.ef.g.a.b";
    if (text.empty()) Fail("no note name in", token);
    char letter = static_cast<char>(text[0] | 0x20);  // either case
    size_t index = kNames.find(letter);
    if (letter == '.' || index == std::string_view::npos) Fail("no note name in", token);
    int pitchClass = static_cast<int>(index);
    text.remove_prefix(1);
    if (!text.empty() && (text[0] == '#' || text[0] == 'b')) {
        pitchClass += text[0] == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    // Wraps at both ends: cb gives 11 and b# gives 0.
    return (pitchClass + 12) % 12;
}

int ReadPitch(std::string_view token) {
    std::string_view rest = token;
    int pitchClass = ReadPitchClass(rest, token);
    if (rest.size() != 1 || rest[0] < '0' || rest[0] > '8') Fail("no octave in", token);
    // For example, a4 gives 12 * 5 + 9 = 69.
    return 12 * (rest[0] - '0' + 1) + pitchClass;
}

}  // namespace

std::vector<Note> ReadNotes(std::string_view line, float beatsPerStep) {
    std::vector<Note> notes;
    // True while the last step was a note or a hold. It makes "-" after a rest an error and keeps
    // notes.back() off an empty list.
    bool holding = false;
    float beat = 0;
    for (std::string_view token : Tokens(line)) {
        if (token == "-") {
            if (!holding) Fail("a hold with no note before it:", token);
            notes.back().beats += beatsPerStep;
        } else if (token == ".") {
            holding = false;
        } else {
            notes.push_back({beat, beatsPerStep, ReadPitch(token)});
            holding = true;
        }
        beat += beatsPerStep;
    }
    return notes;
}

std::vector<Hit> ReadHits(std::string_view line, float beatsPerStep) {
    std::vector<Hit> hits;
    float beat = 0;
    for (char step : line) {
        if (step == ' ' || step == '|') continue;
        if (step == 'x') hits.push_back({beat, 1});
        if (step == 'o') hits.push_back({beat, 0.55f});
        if (step != 'x' && step != 'o' && step != '.') Fail("not a drum step:", {&step, 1});
        beat += beatsPerStep;
    }
    return hits;
}

std::array<int, 3> Chord::Notes(int lowest) const {
    // Adding 12 keeps the remainder from going negative: C from 55 up is 55 + (0 - 7 + 12) % 12 =
    // 60.
    int bottom = lowest + (root - lowest % 12 + 12) % 12;
    return {bottom, bottom + (minor ? 3 : 4), bottom + 7};
}

std::vector<Chord> ReadChords(std::string_view line) {
    std::vector<Chord> chords;
    for (std::string_view token : Tokens(line)) {
        std::string_view rest = token;
        int root = ReadPitchClass(rest, token);
        if (!rest.empty() && rest != "m") Fail("not a chord:", token);
        chords.push_back({root, rest == "m"});
    }
    return chords;
}

}  // namespace sfxgen
