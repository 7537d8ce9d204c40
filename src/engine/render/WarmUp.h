#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/render/Fonts.h"
#include "engine/render/Sprites.h"

namespace engine {

class Graphics;

/// Rasterising done ahead of a screen's first drawing, queued during a wait (the loading
/// screen), so that the screen does not stall when it first shows: glyphs a little in each
/// frame, pictures on the sprite library's reading threads. Each picture
/// gets a copy at the density it is expected at, and each character a copy at one size, plain and
/// outlined: drawn at another size, that copy stands in while the exact one is made within the
/// frame's budget.
class WarmUp {
public:
    explicit WarmUp(Graphics& graphics);

    /// Every picture under a folder of the art folder ("ui"), at that many screen pixels per SVG
    /// unit, in the order of their names.
    void Pictures(std::string_view folder, float pixelsPerUnit);
    /// Every character of a text, in a font and at a pixel size, plain and with an outline.
    void Glyphs(std::string_view text, FontId font, int pixelSize, int outline);

    /// Does the queued work, pictures first (handed to the readers), one piece at a time until
    /// the budget is spent; a piece is never cut short. True when nothing is left.
    bool Run(std::chrono::microseconds budget);
    /// Pieces not yet done, pictures still being read included.
    std::size_t Left() const;

private:
    // Reading a picture's file and finding a character's font are part of the work.
    struct Picture {
        std::string name;
        float pixelsPerUnit;
    };
    struct Glyph {
        FontId font;
        char32_t code;
        int pixelSize, outline;
    };

    Graphics& graphics;
    std::deque<Picture> pictures;
    std::deque<Glyph> glyphs;
};

}  // namespace engine
