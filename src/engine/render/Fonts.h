#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/Atlas.h"

namespace engine {

/// A loaded font by its index in the library; 0 is none.
using FontId = std::uint16_t;

/// One rasterised glyph: where it lies in the atlas and where its top left sits relative to the
/// pen on the baseline, in pixels. Blank glyphs (spaces) have no region.
struct GlyphImage {
    AtlasRegion region;
    float left = 0, top = 0;
    int pixelSize = 0;  // what it was rasterised for; may differ from the size asked for
    bool blank = true;
};

/// The fonts of the interface, found by fontconfig patterns such as "Roboto:style=Black". Every
/// character is drawn by the font asked for when it has the glyph, else by the first other
/// loaded font that has it, so Latin texts show Chinese names and the reverse. Measures are
/// taken once at a reference size and scaled; glyphs are rasterised at the pixel size they are
/// drawn at and packed into the atlas beside the pictures.
class FontLibrary {
public:
    explicit FontLibrary(Atlas& atlas);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The font of a fontconfig pattern, loaded once. A font that is not installed is named in
    /// one warning and replaced by fontconfig's nearest one; 0 only when there is none at all.
    FontId Load(std::string_view pattern);
    // A text whose font is 0 (or unknown) is set in the first loaded font.

    /// Which loaded font draws a character for a text in `font`, and its advance at size 1.
    struct Choice {
        FontId face;
        float advance;
    };
    Choice Pick(FontId font, char32_t code, bool bold);
    /// Vertical measures of a font at size 1: the baseline's distance from the line's top, and
    /// the distance between baselines.
    float Ascent(FontId font) const;
    float LineHeight(FontId font) const;

    /// The glyph of `code` in `face` at a pixel size, with an outline of `outline` pixels when
    /// above 0 (drawn under the fill in the outline colour). When this frame has spent its time
    /// on new glyphs, or the atlas has no room left until it is packed afresh, a copy at another
    /// size may come back; its pixelSize tells how to scale it.
    const GlyphImage& Glyph(FontId face, char32_t code, int pixelSize, bool bold, int outline);
    /// How many glyphs were rasterised, for tests and the frame statistics.
    int RasterCount() const { return rasterCount; }

private:
    struct Face;

    Face* FaceAt(FontId font) const;
    /// Nothing when the atlas has no room for it this frame.
    std::optional<GlyphImage> Rasterise(Face& face, char32_t code, int pixelSize, bool bold,
                                        int outline);

    Atlas& atlas;
    std::vector<std::unique_ptr<Face>> faces;
    std::unordered_map<std::string, FontId> byPattern;
    std::unordered_map<std::uint64_t, Choice> choices;
    std::unordered_map<std::uint64_t, GlyphImage> glyphs;
    // For each glyph, the sizes it has been rasterised at and their keys, and the frame it was
    // last rasterised in.
    struct Family {
        std::vector<std::pair<int, std::uint64_t>> sizes;
        std::uint64_t madeIn = 0;
    };
    std::unordered_map<std::uint64_t, Family> families;
    std::uint32_t generation = 0;
    std::uint64_t budgetFrame = 0;
    std::chrono::steady_clock::duration spentThisFrame{};  // rasterising, in budgetFrame
    int rasterCount = 0;
};

}  // namespace engine
