/*
 * Turns a line of text into SVG path data with FreeType. LayOut opens the wanted face, decodes the
 * text into code points and loads one glyph at a time. Each glyph's outline is decomposed through
 * the four callbacks into a Writer, which collects the path and its box, and Inner repeats this on
 * a shrunken copy. FreeType measures in 1/64 units with y up, while the paths use whole units with
 * y down, so Writer::Point converts and flips every coordinate.
 */
#include "GlyphPaths.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace logogen {

namespace {

// Holds the state of one outline while FreeType walks it. The box starts inside out, so the first
// point sets all four sides; with no points it stays that way and must not be used.
struct Writer {
    std::string path;
    float scale = 1.0f / 64.0f;  // 26.6 fixed point to units
    float dx = 0, dy = 0;        // added to every point, in units
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;

    // With no offset, the FreeType point (640, 1280) becomes "10.0 -20.0 ". Control points widen
    // the box too, so it encloses the curves but can be larger than them.
    void Point(const FT_Vector* v) {
        const float x = static_cast<float>(v->x) * scale + dx;
        const float y = -static_cast<float>(v->y) * scale + dy;
        char text[48];
        std::snprintf(text, sizeof text, "%.1f %.1f ", static_cast<double>(x),
                      static_cast<double>(y));
        path += text;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
};

Writer& Of(void* user) {
    return *static_cast<Writer*>(user);
}

// FreeType reports where a contour starts but not where it ends, so each new start closes the
// contour before it. The last one is left open, and whoever ran the decomposition adds its "Z".
// Like the other callbacks it returns 0, since any other value stops the walk.
int MoveTo(const FT_Vector* to, void* user) {
    auto& w = Of(user);
    if (!w.path.empty()) w.path += "Z ";
    w.path += "M";
    w.Point(to);
    return 0;
}

int LineTo(const FT_Vector* to, void* user) {
    Of(user).path += "L";
    Of(user).Point(to);
    return 0;
}

int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    Of(user).path += "Q";
    Of(user).Point(control);
    Of(user).Point(to);
    return 0;
}

int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    Of(user).path += "C";
    Of(user).Point(c1);
    Of(user).Point(c2);
    Of(user).Point(to);
    return 0;
}

// Decodes UTF-8 into code points; malformed bytes are skipped.
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        if (i + static_cast<std::size_t>(length) > text.size()) break;
        // The shift leaves the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
        char32_t code = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            code = (code << 6) |
                   (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        out.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// Owns the FreeType library and one open face for the length of a layout, so both are released
// when LayOut throws.
class Face {
public:
    Face(const std::string& file, const std::string& family) {
        if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType did not start");
        // One is enough to open the first face, which then tells how many the file really holds.
        FT_Long count = 1;
        for (FT_Long index = 0; index < count; ++index) {
            FT_Face face = nullptr;
            if (FT_New_Face(library_, file.c_str(), index, &face) != 0) break;
            count = face->num_faces;
            if (face->family_name && family == face->family_name) {
                face_ = face;
                return;
            }
            FT_Done_Face(face);
        }
        // The destructor does not run when a constructor throws, so the library is released here.
        FT_Done_FreeType(library_);
        throw std::runtime_error("no family '" + family + "' in " + file);
    }
    // The face belongs to the library and has to go first.
    ~Face() {
        FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    FT_Face get() const { return face_; }
    FT_Library library() const { return library_; }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

}  // namespace

// The outline shrunk by `inset` units on every side and moved back over the original's centre,
// since FreeType keeps the lower left corner where it was.
std::string Inner(FT_Library library, const FT_Outline& source, float inset) {
    FT_Outline copy;
    if (FT_Outline_New(library, static_cast<FT_UInt>(source.n_points),
                       static_cast<FT_Int>(source.n_contours), &copy) != 0) {
        throw std::runtime_error("cannot copy an outline");
    }
    FT_Outline_Copy(&source, &copy);
    FT_BBox before, after;
    FT_Outline_Get_CBox(&copy, &before);
    // The strength is the change of the whole width in 1/64 units, so an inset of 3 gives -384:
    // six units in all, three on each side.
    const auto strength = static_cast<FT_Pos>(-2 * inset * 64);
    FT_Outline_EmboldenXY(&copy, strength, strength);
    FT_Outline_Get_CBox(&copy, &after);
    Writer writer;
    // Dividing by 128 halves the sum into a centre and converts it to units. A box from 0 to 640
    // that shrinks to 0 to 256 gives dx = 384 / 128 = 3.
    writer.dx =
        static_cast<float>((before.xMin + before.xMax) - (after.xMin + after.xMax)) / 128.0f;
    writer.dy =
        -static_cast<float>((before.yMin + before.yMax) - (after.yMin + after.yMax)) / 128.0f;
    const FT_Outline_Funcs funcs{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
    FT_Outline_Decompose(&copy, &funcs, &writer);
    FT_Outline_Done(library, &copy);
    if (!writer.path.empty()) writer.path += "Z";
    return writer.path;
}

Line LayOut(const std::string& file, const std::string& family, const std::string& text, float size,
            float inset) {
    Face face(file, family);
    // At 72 dpi a point equals a pixel, so `size` is directly the em height in path units.
    if (FT_Set_Char_Size(face.get(), 0, static_cast<FT_F26Dot6>(size * 64), 72, 72) != 0) {
        throw std::runtime_error("cannot size the face");
    }
    const FT_Outline_Funcs funcs{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
    Line line;
    float pen = 0;
    FT_UInt previous = 0;
    for (const char32_t code : CodePoints(text)) {
        const FT_UInt index = FT_Get_Char_Index(face.get(), code);
        // Index 0 is the font's "missing glyph" picture, which would otherwise be drawn without
        // notice.
        if (index == 0) throw std::runtime_error("the font lacks a character of the text");
        if (previous != 0 && FT_HAS_KERNING(face.get())) {
            FT_Vector kern{};
            FT_Get_Kerning(face.get(), previous, index, FT_KERNING_UNFITTED, &kern);
            pen += static_cast<float>(kern.x) / 64.0f;
        }
        previous = index;
        if (FT_Load_Glyph(face.get(), index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            face.get()->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
            throw std::runtime_error("a glyph has no outline");
        }
        Writer writer;
        FT_Outline_Decompose(&face.get()->glyph->outline, &funcs, &writer);
        if (!writer.path.empty()) writer.path += "Z";
        Glyph glyph;
        glyph.path = writer.path;
        glyph.inner = Inner(face.library(), face.get()->glyph->outline, inset);
        glyph.advance = static_cast<float>(face.get()->glyph->advance.x) / 64.0f;
        // A space has no contours; its box stays zero here, but its advance still moves the pen.
        if (!glyph.path.empty()) {
            glyph.left = writer.left;
            glyph.right = writer.right;
            glyph.top = writer.top;
            glyph.bottom = writer.bottom;
            line.ascent = std::max(line.ascent, -writer.top);
            line.descent = std::max(line.descent, writer.bottom);
        }
        // The pen is stored after kerning and before the advance. Advances of 60 and 50 with a
        // kerning of -5 give pens 0 and 55 and a width of 105.
        line.pens.push_back(pen);
        line.glyphs.push_back(glyph);
        pen += glyph.advance;
    }
    line.width = pen;
    return line;
}

}  // namespace logogen
