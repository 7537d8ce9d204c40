#include "engine/render/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Measures are taken at this many pixels to the em and scaled, so that layout is the same at
// every density and shrinking a text to fit needs no new fonts.
constexpr int kMeasureSize = 128;
constexpr int kMaxPixelSize = 1024;
constexpr int kMaxOutline = 64;
// Time a frame spends rasterising glyphs at new sizes before stand-ins are used; the rest of a
// screenful of new text follows in the next frames. By the clock, as a large outlined glyph
// costs as much as a dozen small plain ones. A glyph with no size made yet is made regardless.
constexpr std::chrono::microseconds kGlyphTimePerFrame{2000};
// While a glyph's size moves, a copy this close in size stands in for the frames below after a
// glyph was last made. A larger copy drawn smaller stays sharp for longer than a smaller one
// drawn larger.
constexpr float kLargerStandIn = 2;
constexpr float kSmallerStandIn = 1.25f;
constexpr std::uint64_t kSettleFrames = 8;

bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Whether one of the values of a pattern's property equals the wanted name.
bool HasValue(FcPattern* pattern, const char* property, std::string_view wanted) {
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(pattern, property, i, &value) == FcResultMatch; ++i) {
        if (SameName(reinterpret_cast<const char*>(value), wanted)) return true;
    }
    return false;
}

struct Match {
    std::string file;
    int index = 0;
    std::string family;
    bool exact = false;
};

std::optional<Match> FindFont(const std::string& text) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(text.c_str()));
    if (!pattern) return std::nullopt;
    FcChar8* wantedFamily = nullptr;
    FcChar8* wantedStyle = nullptr;
    const std::string family =
        FcPatternGetString(pattern, FC_FAMILY, 0, &wantedFamily) == FcResultMatch
            ? reinterpret_cast<const char*>(wantedFamily)
            : "";
    const std::string style =
        FcPatternGetString(pattern, FC_STYLE, 0, &wantedStyle) == FcResultMatch
            ? reinterpret_cast<const char*>(wantedStyle)
            : "";
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!found) return std::nullopt;
    Match match;
    FcChar8* file = nullptr;
    FcChar8* foundFamily = nullptr;
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) {
        match.file = reinterpret_cast<const char*>(file);
    }
    FcPatternGetInteger(found, FC_INDEX, 0, &match.index);
    if (FcPatternGetString(found, FC_FAMILY, 0, &foundFamily) == FcResultMatch) {
        match.family = reinterpret_cast<const char*>(foundFamily);
    }
    match.exact = (family.empty() || HasValue(found, FC_FAMILY, family)) &&
                  (style.empty() || HasValue(found, FC_STYLE, style));
    FcPatternDestroy(found);
    if (match.file.empty()) return std::nullopt;
    return match;
}

}  // namespace

// One font file, opened three times: for measuring at the reference size, and for rasterising
// fills and outlines, each of which changes size and style as glyphs need.
struct FontLibrary::Face {
    std::string file;
    int index = 0;
    TTF_Font* measure = nullptr;
    TTF_Font* fill = nullptr;
    TTF_Font* outline = nullptr;
    float ascent = 0, lineHeight = 0;

    ~Face() {
        for (TTF_Font* font : {measure, fill, outline}) {
            if (font) TTF_CloseFont(font);
        }
    }
};

namespace {

void SetSizeAndStyle(TTF_Font* font, int pixelSize, bool bold) {
    TTF_SetFontSize(font, pixelSize);
    const int style = bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
    if (TTF_GetFontStyle(font) != style) TTF_SetFontStyle(font, style);
}

std::uint64_t GlyphKey(FontId face, char32_t code, int pixelSize, bool bold, int outline) {
    return static_cast<std::uint64_t>(code & 0x1fffff) |
           static_cast<std::uint64_t>(face & 0xff) << 21 |
           static_cast<std::uint64_t>(pixelSize & 0xfff) << 29 |
           static_cast<std::uint64_t>(outline & 0xff) << 41 |
           static_cast<std::uint64_t>(bold) << 49;
}

}  // namespace

FontLibrary::FontLibrary(Atlas& atlas) : atlas(atlas) {
    if (TTF_Init() != 0) Log::Error("No text: {}", TTF_GetError());
    FcInit();
}

FontLibrary::~FontLibrary() {
    faces.clear();
    TTF_Quit();
}

FontId FontLibrary::Load(std::string_view patternText) {
    const std::string pattern(patternText);
    if (const auto known = byPattern.find(pattern); known != byPattern.end()) return known->second;
    const auto match = FindFont(pattern);
    if (!match) {
        Log::Warning("Missing font {}: no font is installed", pattern);
        byPattern.emplace(pattern, 0);
        return 0;
    }
    if (!match->exact) {
        Log::Warning("Missing font {}: using {} instead", pattern, match->family);
    }
    for (std::size_t i = 0; i < faces.size(); ++i) {
        if (faces[i]->file == match->file && faces[i]->index == match->index) {
            const auto id = static_cast<FontId>(i + 1);
            byPattern.emplace(pattern, id);
            return id;
        }
    }
    auto face = std::make_unique<Face>();
    face->file = match->file;
    face->index = match->index;
    face->measure = TTF_OpenFontIndex(match->file.c_str(), kMeasureSize, match->index);
    face->fill = TTF_OpenFontIndex(match->file.c_str(), kMeasureSize, match->index);
    face->outline = TTF_OpenFontIndex(match->file.c_str(), kMeasureSize, match->index);
    if (!face->measure || !face->fill || !face->outline) {
        Log::Warning("Missing font {}: {} cannot be read: {}", pattern, match->file,
                     TTF_GetError());
        byPattern.emplace(pattern, 0);
        return 0;
    }
    face->ascent = static_cast<float>(TTF_FontAscent(face->measure)) / kMeasureSize;
    face->lineHeight = static_cast<float>(TTF_FontLineSkip(face->measure)) / kMeasureSize;
    faces.push_back(std::move(face));
    const auto id = static_cast<FontId>(faces.size());
    byPattern.emplace(pattern, id);
    return id;
}

FontLibrary::Face* FontLibrary::FaceAt(FontId font) const {
    if (font == 0 || font > faces.size()) return faces.empty() ? nullptr : faces.front().get();
    return faces[font - 1].get();
}

float FontLibrary::Ascent(FontId font) const {
    const Face* face = FaceAt(font);
    return face ? face->ascent : 0.8f;
}

float FontLibrary::LineHeight(FontId font) const {
    const Face* face = FaceAt(font);
    return face ? face->lineHeight : 1.2f;
}

FontLibrary::Choice FontLibrary::Pick(FontId font, char32_t code, bool bold) {
    if (faces.empty()) return {0, 0};
    if (font == 0 || font > faces.size()) font = 1;
    const std::uint64_t key = GlyphKey(font, code, 0, bold, 0);
    if (const auto known = choices.find(key); known != choices.end()) return known->second;
    FontId chosen = font;
    if (!TTF_GlyphIsProvided32(faces[font - 1]->fill, code)) {
        for (std::size_t i = 0; i < faces.size(); ++i) {
            if (TTF_GlyphIsProvided32(faces[i]->fill, code)) {
                chosen = static_cast<FontId>(i + 1);
                break;
            }
        }
    }
    TTF_Font* measure = faces[chosen - 1]->measure;
    const int style = bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
    if (TTF_GetFontStyle(measure) != style) TTF_SetFontStyle(measure, style);
    int advance = 0;
    TTF_GlyphMetrics32(measure, code, nullptr, nullptr, nullptr, nullptr, &advance);
    const Choice choice{chosen, static_cast<float>(advance) / kMeasureSize};
    choices.emplace(key, choice);
    return choice;
}

const GlyphImage& FontLibrary::Glyph(FontId face, char32_t code, int pixelSize, bool bold,
                                     int outline) {
    if (generation != atlas.Generation()) {
        glyphs.clear();
        families.clear();
        generation = atlas.Generation();
    }
    if (budgetFrame != atlas.Frame()) {
        budgetFrame = atlas.Frame();
        spentThisFrame = {};
    }
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    outline = std::clamp(outline, 0, kMaxOutline);
    const std::uint64_t key = GlyphKey(face, code, pixelSize, bold, outline);
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;
    // A text whose size moves every frame (a popup scaling in, a bouncing title) would rasterise
    // every glyph at every size. While a glyph is being made at new sizes, a copy close to the
    // size stands in, scaled; once the size has rested a few frames, the copy for it follows. Past
    // the frame's budget, the nearest size made stands in whatever it is.
    Family& family = families[GlyphKey(face, code, 0, bold, outline > 0)];
    auto& sizes = family.sizes;
    const auto nearest = [&]() -> const GlyphImage& {
        const auto best = std::min_element(sizes.begin(), sizes.end(), [&](auto a, auto b) {
            return std::abs(a.first - pixelSize) < std::abs(b.first - pixelSize);
        });
        return glyphs.at(best->second);
    };
    if (!sizes.empty()) {
        if (spentThisFrame >= kGlyphTimePerFrame) return nearest();
        const GlyphImage& close = nearest();
        const bool moving = atlas.Frame() < family.madeIn + kSettleFrames;
        if (moving && close.pixelSize <= pixelSize * kLargerStandIn &&
            close.pixelSize * kSmallerStandIn >= pixelSize)
            return close;
    }
    ++rasterCount;
    Face* source = FaceAt(face);
    const auto began = std::chrono::steady_clock::now();
    std::optional<GlyphImage> image =
        source ? Rasterise(*source, code, pixelSize, bold, outline) : GlyphImage{};
    spentThisFrame += std::chrono::steady_clock::now() - began;
    if (!image) {
        // The atlas is full until the next frame packs it afresh. Nothing is kept, so that the
        // glyph is made then; until then another size stands in, or the glyph is left out.
        static const GlyphImage kLeftOut;
        return sizes.empty() ? kLeftOut : nearest();
    }
    image->pixelSize = pixelSize;
    sizes.emplace_back(pixelSize, key);
    family.madeIn = atlas.Frame();
    return glyphs.emplace(key, *image).first->second;
}

std::optional<GlyphImage> FontLibrary::Rasterise(Face& face, char32_t code, int pixelSize,
                                                 bool bold, int outline) {
    SetSizeAndStyle(face.fill, pixelSize, bold);
    TTF_Font* font = face.fill;
    if (outline > 0) {
        SetSizeAndStyle(face.outline, pixelSize, bold);
        if (TTF_GetFontOutline(face.outline) != outline) TTF_SetFontOutline(face.outline, outline);
        font = face.outline;
    }
    int minX = 0;
    TTF_GlyphMetrics32(face.fill, code, &minX, nullptr, nullptr, nullptr, nullptr);
    // The glyph's surface puts the pen at (max(0, -minX), ascent) of the plain glyph; an
    // outlined one is grown by the outline on every side.
    const float penX = static_cast<float>(std::max(0, -minX) + outline);
    const float penY = static_cast<float>(TTF_FontAscent(face.fill) + outline);

    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, code, SDL_Color{255, 255, 255, 255});
    SDL_Surface* rgba =
        rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(rendered);
    if (!rgba) return GlyphImage{};
    // Crop to the inked pixels, which keeps the atlas small and makes spaces blank.
    int left = rgba->w, right = -1, top = rgba->h, bottom = -1;
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        for (int x = 0; x < rgba->w; ++x) {
            if (pixels[y * rgba->pitch + x * 4 + 3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    std::optional<GlyphImage> image = GlyphImage{};
    if (right >= left) {
        const auto* corner = pixels + static_cast<std::ptrdiff_t>(top) * rgba->pitch +
                             static_cast<std::ptrdiff_t>(left) * 4;
        const auto region = atlas.Add(corner, rgba->pitch, right - left + 1, bottom - top + 1);
        if (region) {
            image->region = *region;
            image->left = static_cast<float>(left) - penX;
            image->top = static_cast<float>(top) - penY;
            image->blank = false;
        } else {
            image.reset();
        }
    }
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace engine
