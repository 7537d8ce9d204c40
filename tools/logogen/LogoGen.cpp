// Writes a logo picture: the name in thick glossy gold letters with an ink outline and a dropped
// shadow, each letter tilted a little, on a bolted wooden plank.
//
//   logogen <font file> <family> <text> <out.svg>
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "GlyphPaths.h"

namespace {

// With the margin off both sides, 640 - 2 * 44 = 552 units are left for the letters.
constexpr float kCanvasWidth = 640;  // interface units; the loading screen is 720 wide
constexpr float kMargin = 44;
// The size of the trial layout, from which the final size is worked out.
constexpr float kEm = 100;

std::string Num(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

// A cheerful wobble: letters lean alternately, never by more than a few degrees.
float Tilt(std::size_t index) {
    static const float kTilts[] = {-5, 3, -2, 4, -3, 2, -4, 3, -1};
    return kTilts[index % (sizeof kTilts / sizeof kTilts[0])];
}

// Vertical shifts for a letter size of 100, scaled with the real size by the caller. SVG's y runs
// down, so positive values lower a letter.
float Bob(std::size_t index) {
    static const float kBobs[] = {2, -3, 1, -2, 3, -1, 2, -3, 0};
    return kBobs[index % (sizeof kBobs / sizeof kBobs[0])];
}

// Returns the plank as one group turned 2 degrees anticlockwise about its own centre. Later shapes
// cover earlier ones, so the order is shadow, board, light edge, grain lines, bolts. The board is
// filled from the "wood" gradient, which the document around it must define.
std::string Plank(float x, float y, float width, float height) {
    const float r = height * 0.22f;
    std::string s;
    s += "  <g transform=\"rotate(-2 " + Num(x + width / 2) + " " + Num(y + height / 2) + ")\">\n";
    // The same shape as the board but 7 units lower, so only a strip shows beneath it.
    s += "    <rect x=\"" + Num(x) + "\" y=\"" + Num(y + 7) + "\" width=\"" + Num(width) +
         "\" height=\"" + Num(height) + "\" rx=\"" + Num(r) +
         "\" fill=\"#2a2033\" opacity=\"0.35\"/>\n";
    s += "    <rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(width) +
         "\" height=\"" + Num(height) + "\" rx=\"" + Num(r) +
         "\" fill=\"url(#wood)\" stroke=\"#2a2033\" stroke-width=\"6\"/>\n";
    s += "    <path d=\"M" + Num(x + r) + " " + Num(y + height * 0.2f) + " H" + Num(x + width - r) +
         "\" stroke=\"#c08a5a\" stroke-width=\"5\" stroke-linecap=\"round\" fill=\"none\"/>\n";
    s += "    <path d=\"M" + Num(x + width * 0.3f) + " " + Num(y + height * 0.62f) + " H" +
         Num(x + width * 0.55f) + " M" + Num(x + width * 0.68f) + " " + Num(y + height * 0.78f) +
         " H" + Num(x + width * 0.86f) +
         "\" stroke=\"#6b4226\" stroke-width=\"4\" stroke-linecap=\"round\" fill=\"none\"/>\n";
    // Each bolt sits 0.32 of the height in from its end, so the bolts keep their distance from the
    // ends however wide the plank is.
    for (const float bx : {x + height * 0.32f, x + width - height * 0.32f}) {
        const float by = y + height / 2;
        s += "    <circle cx=\"" + Num(bx) + "\" cy=\"" + Num(by) + "\" r=\"" +
             Num(height * 0.12f) + "\" fill=\"#a3a6b8\" stroke=\"#2a2033\" stroke-width=\"4\"/>\n";
        // A small glint, moved up and to the left of the bolt's centre.
        s += "    <circle cx=\"" + Num(bx - height * 0.03f) + "\" cy=\"" +
             Num(by - height * 0.03f) + "\" r=\"" + Num(height * 0.04f) + "\" fill=\"#ffffff\"/>\n";
    }
    s += "  </g>\n";
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: logogen <font file> <family> <text> <out.svg>\n");
        return 2;
    }
    try {
        // This pass only measures the width, so it needs no inset.
        auto line = logogen::LayOut(argv[1], argv[2], argv[3], kEm, 0);
        const float size = kEm * (kCanvasWidth - 2 * kMargin) / line.width;
        const float outline = size * 0.13f;  // ink around the letters, in units
        const float rim = size * 0.035f;     // the pale bevel left around each letter's face
        // The paths hold finished coordinates, so the text is laid out again at the final size
        // instead of being scaled. That keeps the stroke widths, which follow from the same size,
        // in plain units.
        line = logogen::LayOut(argv[1], argv[2], argv[3], size, rim);
        const float capHeight = line.ascent;
        // The outline reaches beyond the letters, so its thickness is added above them here and
        // below them in the height.
        const float top = kMargin * 0.6f + outline;
        const float baseline = top + capHeight;
        const float height = baseline + line.descent + outline + kMargin * 1.1f;
        // Centres the line by its pen width, not by its ink.
        const float x0 = (kCanvasWidth - line.width) / 2;

        std::string svg;
        svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(kCanvasWidth) +
               "\" height=\"" + Num(height) + "\" viewBox=\"0 0 " + Num(kCanvasWidth) + " " +
               Num(height) + "\">\n";
        svg += "  <defs>\n";
        // User space here is each letter's own, with the baseline at 0. The colours therefore
        // change at the same height in tall and short letters, which a gradient fitted to each
        // letter's box would not do.
        svg += "    <linearGradient id=\"gold\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"" +
               Num(-capHeight) + "\" x2=\"0\" y2=\"" + Num(line.descent) +
               "\">\n"
               "      <stop offset=\"0\" stop-color=\"#fffbe3\"/>\n"
               "      <stop offset=\"0.4\" stop-color=\"#ffe680\"/>\n"
               "      <stop offset=\"0.46\" stop-color=\"#ffc62a\"/>\n"
               "      <stop offset=\"1\" stop-color=\"#f08a1e\"/>\n"
               "    </linearGradient>\n";
        // These percentages refer to the box of the filled shape, so the gradient spans the board
        // at any height.
        svg +=
            "    <linearGradient id=\"wood\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\">\n"
            "      <stop offset=\"0\" stop-color=\"#a8744a\"/>\n"
            "      <stop offset=\"0.55\" stop-color=\"#8f5f3a\"/>\n"
            "      <stop offset=\"1\" stop-color=\"#6b4226\"/>\n"
            "    </linearGradient>\n";
        svg += "  </defs>\n";
        // The plank shows above and below the letters' lower half.
        const float plankHeight = capHeight * 0.62f + line.descent * 0.5f + outline;
        // Comes before the letters so that they lie on top of it. It leaves 8.8 units free on
        // either side.
        svg += Plank(kMargin * 0.2f, baseline - capHeight * 0.42f, kCanvasWidth - kMargin * 0.4f,
                     plankHeight);

        // Whole passes, so that no letter's outline covers its neighbour's face. The bevel is the
        // face shrunk and dropped a little, so that a pale rim shows along each letter's top.
        const std::string kPasses[] = {"shadow", "outline", "face", "bevel"};
        for (const auto& pass : kPasses) {
            svg += "  <!-- " + pass + " -->\n";
            for (std::size_t i = 0; i < line.glyphs.size(); ++i) {
                const auto& glyph = line.glyphs[i];
                // Spaces have nothing to draw; their width is already in the pens of the letters
                // after them.
                if (glyph.path.empty()) continue;
                const float cx = (glyph.left + glyph.right) / 2;
                const float cy = (glyph.top + glyph.bottom) / 2;
                // Only two passes are lowered: the shadow by 0.7 of the outline, the bevel by 0.8
                // of the rim.
                const float dy = pass == "shadow"  ? outline * 0.7f
                                 : pass == "bevel" ? rim * 0.8f
                                                   : 0;
                // SVG applies the rightmost transform first: the letter is turned about the centre
                // of its box in its own coordinates, then moved to its pen. In the other order the
                // centre would have to be given in canvas coordinates.
                svg += "  <path transform=\"translate(" + Num(x0 + line.pens[i]) + " " +
                       Num(baseline + Bob(i) * size / 100 + dy) + ") rotate(" + Num(Tilt(i)) + " " +
                       Num(cx) + " " + Num(cy) + ")\" d=\"" +
                       (pass == "bevel" ? glyph.inner : glyph.path) + "\"";
                if (pass == "face") {
                    svg += " fill=\"#fff6c8\" stroke=\"#c2571a\" stroke-width=\"" +
                           Num(outline * 0.18f) + "\" stroke-linejoin=\"round\"/>\n";
                } else if (pass == "bevel") {
                    svg += " fill=\"url(#gold)\"/>\n";
                } else {
                    // A stroke lies half inside the path, so twice the thickness is needed for the
                    // full outline to show outside. At size 138 the outline is 17.9 and the stroke
                    // 35.9. The shadow uses the same stroke, so it has the outline's shape.
                    svg += " fill=\"#2a2033\" stroke=\"#2a2033\" stroke-width=\"" +
                           Num(outline * 2) + "\" stroke-linejoin=\"round\"/>\n";
                }
            }
        }
        svg += "</svg>\n";
        std::ofstream out(argv[4], std::ios::binary);
        out << svg;
        if (!out) throw std::runtime_error(std::string("cannot write ") + argv[4]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "logogen: %s\n", error.what());
        return 1;
    }
    return 0;
}
