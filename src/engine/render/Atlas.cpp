#include "engine/render/Atlas.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Display.h"

namespace engine {

namespace {

// One large page keeps a level's pictures and glyphs on one texture, so that sorting by depth
// seldom switches textures. A page is held whole by the driver from the moment it is made, so
// the first is made only when the first picture comes: a game that never draws (the headless
// tools) holds none.
constexpr int kLargestPageSize = 4096;
// The pages after the first are smaller: the driver clears a page whole when it is made, about
// a millisecond for each 4 MB, in the frame that needs it, while the first is made before the first
// frame. A picture larger than this gets a later page that holds it.
constexpr int kLaterPageSize = 1024;
// Enough for every picture of a level at a phone's density, several times over, in pixels of all
// pages together: eight large pages' worth.
constexpr std::int64_t kMostPixels = 8LL * kLargestPageSize * kLargestPageSize;
// Transparent pixels around each picture, so that filtering never reads a neighbour.
constexpr int kPadding = 2;
constexpr int kBlockSize = 4;
// Room for the two built-in blocks with their padding, until the first page comes.
constexpr int kBlocksPageWidth = 2 * (kBlockSize + 2 * kPadding);
constexpr int kBlocksPageHeight = kBlockSize + 2 * kPadding;
// A shelf is reused for pictures no shorter than this share of its height.
constexpr float kShelfFit = 0.7f;

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        Log::Warning("Could not make a {}x{} texture: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

Atlas::Atlas(Display& display)
    : display(display), largestPage(std::min(kLargestPageSize, display.MaxTextureSize())) {
    AddBuiltIns();
}

Atlas::~Atlas() {
    Release();
}

void Atlas::Release() {
    for (Page& page : pages) SDL_DestroyTexture(page.texture);
    pages.clear();
    pixelsHeld = 0;
}

void Atlas::AddBuiltIns() {
    if (pages.empty()) {
        NewPage(kBlocksPageWidth, kBlocksPageHeight, false);
        blocksAlone = true;
    }
    std::vector<std::uint32_t> block(static_cast<std::size_t>(kBlockSize) * kBlockSize);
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

void Atlas::MakeFirstPage() {
    if (blocksAlone) NewPage(largestPage, largestPage, false);
}

SDL_Texture* Atlas::Texture(TextureId page) const {
    return page < pages.size() ? pages[page].texture : nullptr;
}

int Atlas::PageSize(TextureId page) const {
    return page < pages.size() ? pages[page].width : 0;
}

std::optional<TextureId> Atlas::NewPage(int width, int height, bool dedicated) {
    // A texture of a picture's own counts as a large page at least: a few of them are as much
    // as the driver holds of a few large pages.
    const std::int64_t side = largestPage;
    const std::int64_t area =
        std::max(static_cast<std::int64_t>(width) * height, dedicated ? side * side : 0);
    if (pixelsHeld + area > kMostPixels) return std::nullopt;
    SDL_Texture* texture = MakeTexture(display.NativeRenderer(), width, height);
    if (!texture) return std::nullopt;
    // The page is not cleared: every picture is uploaded with its padding, and nothing samples
    // beyond that, so clearing a whole page would only cost a frame.
    Page page{texture,
              dedicated,
              width,
              height,
              1.0f / static_cast<float>(width),
              1.0f / static_cast<float>(height),
              {},
              0};
    pages.push_back(std::move(page));
    pixelsHeld += area;
    const auto index = static_cast<TextureId>(pages.size() - 1);
    // The blocks move to the first large page, so that lines and pictures share its texture.
    if (!dedicated && blocksAlone && index > 0) {
        blocksAlone = false;
        AddBuiltIns();
    }
    return index;
}

std::optional<AtlasRegion> Atlas::Place(TextureId index, int width, int height) {
    Page& page = pages[index];
    const int w = width + 2 * kPadding, h = height + 2 * kPadding;
    Shelf* chosen = nullptr;
    for (Shelf& shelf : page.shelves) {
        if (shelf.height >= h && h >= shelf.height * kShelfFit &&
            shelf.usedWidth + w <= page.width && (!chosen || shelf.height < chosen->height)) {
            chosen = &shelf;
        }
    }
    if (!chosen) {
        if (page.usedHeight + h > page.height || w > page.width) return std::nullopt;
        page.shelves.push_back({page.usedHeight, h, 0});
        page.usedHeight += h;
        chosen = &page.shelves.back();
    }
    const int x = chosen->usedWidth + kPadding, y = chosen->y + kPadding;
    chosen->usedWidth += w;
    return AtlasRegion{index, x, y, width, height};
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
        const auto* line = reinterpret_cast<const std::uint32_t*>(
            source + static_cast<std::ptrdiff_t>(row) * pitch);
        std::uint32_t* target = padded.data() + static_cast<std::size_t>(y) * w;
        for (int x = 0; x < w; ++x) target[x] = line[std::clamp(x - kPadding, 0, region.width - 1)];
    }
    const SDL_Rect rect{region.x - kPadding, region.y - kPadding, w, h};
    SDL_UpdateTexture(page.texture, &rect, padded.data(), w * 4);
}

std::optional<AtlasRegion> Atlas::Add(const void* pixels, int pitch, int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    std::optional<AtlasRegion> region;
    if (width + 2 * kPadding > largestPage || height + 2 * kPadding > largestPage) {
        if (const auto page = NewPage(width, height, true)) {
            region = AtlasRegion{*page, 0, 0, width, height};
        }
    } else {
        for (std::size_t i = 0; i < pages.size() && !region; ++i) {
            if (!pages[i].dedicated) region = Place(static_cast<TextureId>(i), width, height);
        }
        if (!region) {
            // The first large page is made as large as may be; later ones hold the picture.
            int side = largestPage;
            if (!blocksAlone) {
                side = kLaterPageSize;
                while (side < largestPage &&
                       (side < width + 2 * kPadding || side < height + 2 * kPadding))
                    side *= 2;
                side = std::min(side, largestPage);
            }
            if (const auto page = NewPage(side, side, false)) {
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

std::optional<AtlasRegion> Atlas::Reuse(const AtlasRegion& room, const void* pixels, int pitch,
                                        int width, int height) {
    if (width <= 0 || height <= 0 || width > room.width || height > room.height)
        return std::nullopt;
    if (room.page >= pages.size() || pages[room.page].dedicated) return std::nullopt;
    const AtlasRegion region{room.page, room.x, room.y, width, height};
    Upload(region, pixels, pitch);
    return region;
}

}  // namespace engine
