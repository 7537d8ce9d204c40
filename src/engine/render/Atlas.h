#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Geometry.h"

struct SDL_Texture;

namespace engine {

class Display;

/// Where one packed picture lies: its page, its texture coordinates and its size in pixels.
struct AtlasRegion {
    TextureId page = 0;
    UvRect uv;
    int width = 0, height = 0;
};

/// Textures that pictures and glyphs are packed into, shelf by shelf, so that most of a frame
/// samples few textures and goes out in few draw calls. It starts with one page and adds another
/// whenever a picture fits on none. A picture too large for a page gets a texture of its own.
/// When no more pages can be had, the next frame starts the atlas afresh and whatever is drawn
/// then is packed again.
class Atlas {
public:
    explicit Atlas(Display& display);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// Packs straight-alpha RGBA pixels (4 bytes a pixel, rows `pitch` bytes apart). Nothing
    /// when the atlas is full: it is then cleared at the next BeginFrame.
    std::optional<AtlasRegion> Add(const void* pixels, int pitch, int width, int height);
    /// A small opaque white block, for lines and untextured particles.
    const AtlasRegion& White() const { return white; }
    /// A magenta block that stands in for a picture that cannot be shown.
    const AtlasRegion& StandIn() const { return standIn; }

    /// Clears the pages when a frame ran out of room; caches compare Generation to know that
    /// their regions are gone.
    void BeginFrame();
    std::uint32_t Generation() const { return generation; }
    /// Frames begun so far, for caches that pace their work.
    std::uint64_t Frame() const { return frame; }
    int PageCount() const { return static_cast<int>(pages.size()); }
    SDL_Texture* Texture(TextureId page) const;

private:
    struct Shelf {
        int y, height, usedWidth;
    };
    struct Page {
        SDL_Texture* texture;
        bool dedicated;
        std::vector<Shelf> shelves;
        int usedHeight;
    };

    std::optional<TextureId> NewPage(int width, int height, bool dedicated);
    std::optional<AtlasRegion> Place(TextureId page, int width, int height);
    void Upload(const AtlasRegion& region, const void* pixels, int pitch);
    void AddBuiltIns();
    void Release();

    Display& display;
    int pageSize;
    std::vector<Page> pages;
    std::vector<std::uint32_t> padded;  // scratch for uploads
    AtlasRegion white, standIn;
    std::uint32_t generation = 0;
    std::uint64_t frame = 0;
    bool full = false;
};

}  // namespace engine
