#include "engine/render/WarmUp.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextLayout.h"

namespace engine {

WarmUp::WarmUp(Graphics& graphics) : graphics(graphics) {}

void WarmUp::Pictures(std::string_view folder, float pixelsPerUnit) {
    const std::filesystem::path art = graphics.ArtFolder();
    const std::filesystem::path root = art / folder;
    std::vector<std::string> names;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->path().extension() != ".svg") continue;
        // Lexically: relative() would resolve both paths on disk for every file.
        names.push_back(it->path().lexically_relative(art).replace_extension().generic_string());
    }
    if (error)
        Log::Warning("Could not list the pictures in {}: {}", root.string(), error.message());
    std::sort(names.begin(), names.end());
    for (std::string& name : names) pictures.push_back({std::move(name), pixelsPerUnit});
}

void WarmUp::Glyphs(std::string_view text, FontId font, int pixelSize, int outline) {
    std::unordered_set<char32_t> seen;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t code = DecodeUtf8(text, at);
        if (!seen.insert(code).second) continue;
        glyphs.push_back({font, code, pixelSize, 0});
        if (outline > 0) glyphs.push_back({font, code, pixelSize, outline});
    }
}

bool WarmUp::Run(std::chrono::microseconds budget) {
    if (Left() == 0) return true;
    const auto end = std::chrono::steady_clock::now() + budget;
    // Pictures first: queuing one costs the frame little, and they are read meanwhile on other
    // threads, while the glyphs are rasterised here.
    while (!glyphs.empty() || !pictures.empty()) {
        if (pictures.empty()) {
            const Glyph glyph = glyphs.front();
            glyphs.pop_front();
            FontLibrary& fonts = graphics.Fonts();
            // The font that draws the character when the text's font has none.
            const FontId face = fonts.Pick(glyph.font, glyph.code, false).face;
            fonts.Glyph(face, glyph.code, glyph.pixelSize, false, glyph.outline);
        } else {
            // Read on the readers' threads; the frames that follow pack what they read.
            SpriteLibrary& sprites = graphics.Sprites();
            sprites.Queue(sprites.Find(pictures.front().name), pictures.front().pixelsPerUnit);
            pictures.pop_front();
        }
        if (std::chrono::steady_clock::now() >= end) break;
    }
    return Left() == 0;
}

std::size_t WarmUp::Left() const {
    return pictures.size() + glyphs.size() + graphics.Sprites().QueuedCount();
}

}  // namespace engine
