// Glyph outlines of one line of text as SVG path data, laid out left to right.
#pragma once

#include <string>
#include <vector>

namespace logogen {

struct Glyph {
    std::string path;   // SVG path data, y down, baseline at 0, pen at x = 0
    std::string inner;  // the same outline shrunk by the inset on every side, centred on it
    float advance = 0;
    float left = 0, right = 0, top = 0, bottom = 0;  // ink box in the same units
};

struct Line {
    std::vector<Glyph> glyphs;
    std::vector<float> pens;  // x of each glyph's pen
    float width = 0;
    float ascent = 0;   // highest ink above the baseline, positive
    float descent = 0;  // lowest ink below it, positive
};

// Opens the face of `file` whose family name is `family` (collections hold several) and lays out
// the UTF-8 `text` at `size` units to the em, with each glyph's inner outline `inset` units inside
// it. Throws std::runtime_error on any failure.
Line LayOut(const std::string& file, const std::string& family, const std::string& text, float size,
            float inset);

}  // namespace logogen
