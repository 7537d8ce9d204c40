#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Geometry.h"

struct SDL_Texture;

namespace engine {

class Display;

/// Where one packed picture lies: its page, and its top left and size in the page's pixels; the
/// atlas gives its texture coordinates.
struct AtlasRegion {
    TextureId page = 0;
    int x = 0, y = 0;
    int width = 0, height = 0;
};

/// Textures that pictures and glyphs are packed into, shelf by shelf, so that most of a frame
/// samples one texture and goes out in few draw calls: one large page, and smaller ones when it
/// is full. Until the first picture comes (or the host asks for the first page), only the
/// built-in blocks are held, on a texture of a few pixels. A picture too large for a page gets a
/// texture of its own. When every page is full, the next frame starts the atlas afresh and
/// whatever is drawn then is packed again.
class Atlas {
public:
    explicit Atlas(Display& display);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// Packs straight-alpha RGBA pixels (4 bytes a pixel, rows `pitch` bytes apart). Nothing
    /// when the atlas is full: it is then cleared at the next BeginFrame.
    std::optional<AtlasRegion> Add(const void* pixels, int pitch, int width, int height);
    /// Packs pixels into the room of a region given up, at its top left, when they fit in it
    /// and it lies on a shared page; nothing otherwise. The room must be of this generation,
    /// and its old picture not drawn in this frame.
    std::optional<AtlasRegion> Reuse(const AtlasRegion& room, const void* pixels, int pitch,
                                     int width, int height);
    /// Makes the first large page now, for a host that is about to draw: made in the frame of
    /// the first picture, it stalls that frame while the driver clears it.
    void MakeFirstPage();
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
    /// The width of a page in pixels.
    int PageSize(TextureId page) const;
    /// A region's texture coordinates on its page.
    UvRect Uv(const AtlasRegion& region) const {
        const Page& page = pages[region.page < pages.size() ? region.page : 0];
        return {static_cast<float>(region.x) * page.scaleU,
                static_cast<float>(region.y) * page.scaleV,
                static_cast<float>(region.x + region.width) * page.scaleU,
                static_cast<float>(region.y + region.height) * page.scaleV};
    }
    SDL_Texture* Texture(TextureId page) const;

private:
    struct Shelf {
        int y, height, usedWidth;
    };
    struct Page {
        SDL_Texture* texture;
        bool dedicated;
        int width, height;
        float scaleU, scaleV;  // texture coordinates per pixel
        std::vector<Shelf> shelves;
        int usedHeight;
    };

    std::optional<TextureId> NewPage(int width, int height, bool dedicated);
    std::optional<AtlasRegion> Place(TextureId page, int width, int height);
    void Upload(const AtlasRegion& region, const void* pixels, int pitch);
    void AddBuiltIns();
    void Release();

    Display& display;
    int largestPage;
    std::vector<Page> pages;
    std::vector<std::uint32_t> padded;  // scratch for uploads
    AtlasRegion white, standIn;
    std::uint32_t generation = 0;
    std::uint64_t frame = 0;
    bool full = false;
    bool blocksAlone = false;     // the built-in blocks are still on their own small texture
    std::int64_t pixelsHeld = 0;  // by all pages together
};

}  // namespace engine
