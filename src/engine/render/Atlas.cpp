#include "engine/render/Atlas.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Display.h"

namespace engine {

namespace {

// A page holds the pictures of a screen or two, so that sorting by depth seldom switches
// textures; more pages are added as the game shows more. A page is held whole by the driver from
// the moment it is made (16 MB), so a larger one would mostly hold nothing.
constexpr int kPreferredPageSize = 2048;
// Enough for every picture of a level at a phone's density, several times over.
constexpr int kMaxPages = 32;
// Transparent pixels around each picture, so that filtering never reads a neighbour.
constexpr int kPadding = 2;
constexpr int kBlockSize = 4;
// A shelf is reused for pictures no shorter than this share of its height.
constexpr float kShelfFit = 0.7f;

}  // namespace

Atlas::Atlas(Display& display)
    : display(display), pageSize(std::min(kPreferredPageSize, display.MaxTextureSize())) {
    AddBuiltIns();
}

Atlas::~Atlas() {
    Release();
}

void Atlas::Release() {
    for (Page& page : pages) SDL_DestroyTexture(page.texture);
    pages.clear();
}

void Atlas::AddBuiltIns() {
    std::vector<std::uint32_t> block(kBlockSize * kBlockSize);
    const auto pack = [&](Color color) {
        const std::uint32_t pixel = static_cast<std::uint32_t>(color.r) | color.g << 8 |
                                    color.b << 16 | static_cast<std::uint32_t>(color.a) << 24;
        std::fill(block.begin(), block.end(), pixel);
        return Add(block.data(), kBlockSize * 4, kBlockSize, kBlockSize).value();
    };
    white = pack(Color::White());
    standIn = pack(Color::Rgb(0xff00ff));
}

void Atlas::BeginFrame() {
    ++frame;
    if (!full) return;
    Log::Warning("The picture atlas is full; packing again from scratch");
    full = false;
    Release();
    ++generation;
    AddBuiltIns();
}

SDL_Texture* Atlas::Texture(TextureId page) const {
    return page < pages.size() ? pages[page].texture : nullptr;
}

std::optional<TextureId> Atlas::NewPage(int width, int height, bool dedicated) {
    if (static_cast<int>(pages.size()) >= kMaxPages) return std::nullopt;
    const int w = dedicated ? width : pageSize, h = dedicated ? height : pageSize;
    SDL_Texture* texture = SDL_CreateTexture(display.NativeRenderer(), SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture) {
        Log::Warning("Could not make a {}x{} texture: {}", w, h, SDL_GetError());
        return std::nullopt;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // The page is not cleared: every picture is uploaded with its padding, and nothing samples
    // beyond that, so clearing a whole page would only cost a frame (a quarter of the start).
    pages.push_back({texture, dedicated, {}, 0});
    return static_cast<TextureId>(pages.size() - 1);
}

std::optional<AtlasRegion> Atlas::Place(TextureId index, int width, int height) {
    Page& page = pages[index];
    const int w = width + 2 * kPadding, h = height + 2 * kPadding;
    Shelf* chosen = nullptr;
    for (Shelf& shelf : page.shelves) {
        if (shelf.height >= h && h >= shelf.height * kShelfFit && shelf.usedWidth + w <= pageSize &&
            (!chosen || shelf.height < chosen->height)) {
            chosen = &shelf;
        }
    }
    if (!chosen) {
        if (page.usedHeight + h > pageSize || w > pageSize) return std::nullopt;
        page.shelves.push_back({page.usedHeight, h, 0});
        page.usedHeight += h;
        chosen = &page.shelves.back();
    }
    const int x = chosen->usedWidth + kPadding, y = chosen->y + kPadding;
    chosen->usedWidth += w;
    const float size = static_cast<float>(pageSize);
    return AtlasRegion{
        index, {x / size, y / size, (x + width) / size, (y + height) / size}, width, height};
}

void Atlas::Upload(const AtlasRegion& region, const void* pixels, int pitch) {
    const Page& page = pages[region.page];
    if (page.dedicated) {
        SDL_UpdateTexture(page.texture, nullptr, pixels, pitch);
        return;
    }
    // The border repeats the picture's edge pixels, so that a tiled or stretched picture shows
    // no seam where filtering reaches past its edge.
    const int w = region.width + 2 * kPadding, h = region.height + 2 * kPadding;
    padded.resize(static_cast<std::size_t>(w) * h);
    const auto* source = static_cast<const std::uint8_t*>(pixels);
    for (int y = 0; y < h; ++y) {
        const int row = std::clamp(y - kPadding, 0, region.height - 1);
        const auto* line = reinterpret_cast<const std::uint32_t*>(source + row * pitch);
        std::uint32_t* target = padded.data() + static_cast<std::size_t>(y) * w;
        for (int x = 0; x < w; ++x) target[x] = line[std::clamp(x - kPadding, 0, region.width - 1)];
    }
    const float size = static_cast<float>(pageSize);
    const SDL_Rect rect{static_cast<int>(region.uv.u0 * size + 0.5f) - kPadding,
                        static_cast<int>(region.uv.v0 * size + 0.5f) - kPadding, w, h};
    SDL_UpdateTexture(page.texture, &rect, padded.data(), w * 4);
}

std::optional<AtlasRegion> Atlas::Add(const void* pixels, int pitch, int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    std::optional<AtlasRegion> region;
    if (width + 2 * kPadding > pageSize || height + 2 * kPadding > pageSize) {
        if (const auto page = NewPage(width, height, true)) {
            region = AtlasRegion{*page, {0, 0, 1, 1}, width, height};
        }
    } else {
        for (std::size_t i = 0; i < pages.size() && !region; ++i) {
            if (!pages[i].dedicated) region = Place(static_cast<TextureId>(i), width, height);
        }
        if (!region) {
            if (const auto page = NewPage(pageSize, pageSize, false)) {
                region = Place(*page, width, height);
            }
        }
    }
    if (!region) {
        full = true;
        return std::nullopt;
    }
    Upload(*region, pixels, pitch);
    return region;
}

}  // namespace engine
