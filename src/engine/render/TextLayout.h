#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Fonts.h"
#include "engine/render/Geometry.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };
/// The moving tags: "<bounce>" hops the glyphs in a wave, "<shake>" jitters them.
enum class TextMotion : std::uint8_t { None, Bounce, Shake };

/// How a text is set. Sizes are in the units of the box it is laid out in (canvas px for the
/// interface).
struct TextStyle {
    FontId font = 0;  // 0: the first loaded font
    float size = 32;  // the em size
    Color color = Color::White();
    float outline = 0;  // outline width; 0 draws none
    Color outlineColor = Color::Rgb(0x2a2033);
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    bool wrap = true;
    /// Shrinks the size, down to minSize, until the text fits the box.
    bool shrinkToFit = false;
    float minSize = 8;
    float lineSpacing = 1;  // a factor of the font's line height
    bool richText = true;   // reads <color>, <b>, <size>, <link>, <bounce> and <shake>
};

/// One placed glyph: its pen position on the baseline, in the box's units.
struct PlacedGlyph {
    char32_t code;
    FontId face;
    bool bold;
    TextMotion motion;
    std::uint16_t motionIndex;  // its place in its moving run, for the wave's phase
    float size;
    glm::vec2 pen;
    Color color;
};

/// The box of a link's text on one line; a link broken over lines has one per line.
struct LinkArea {
    std::string id;
    Rect rect;
};

/// A text set in a box: glyphs placed, lines broken, links located. Layout is the costly part,
/// so a text widget keeps its layout and lays out again only when its text, style or box
/// change; drawing it is cheap.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<LinkArea> links;
    TextStyle style;
    float size = 0;      // the size used, smaller than the style's when shrunk
    glm::vec2 extent{};  // width of the widest line and height of all lines
    Rect bounds;         // where the lines lie in the box
    int lines = 0;
    bool fits = true;  // false: even at the smallest size the text overflows the box

    /// The id of the link under a point in the box's units, or empty.
    std::string_view LinkAt(glm::vec2 point) const;
};

/// Sets a text in a box of `box` units (a width of 0 means no limit, for measuring).
TextLayout LayoutText(FontLibrary& fonts, std::string_view text, const TextStyle& style,
                      glm::vec2 box);

/// The size a text needs on one line (or wrapped at `maxWidth` when above 0).
glm::vec2 MeasureText(FontLibrary& fonts, std::string_view text, const TextStyle& style,
                      float maxWidth = 0);

/// The character at `at` of UTF-8 text, moving `at` past it; a broken sequence reads as U+FFFD
/// and moves on by one byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& at);

/// How far a moving glyph is pushed at a moment, in units of its size.
glm::vec2 MotionOffset(TextMotion motion, int index, float time);

}  // namespace engine
