#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/Geometry.h"
#include "engine/render/SvgReaders.h"

namespace engine {

/// A picture by its index in the library; 0 is none, which draws a plain rectangle in its tint.
/// Ids stay valid for the library's life.
using SpriteId = std::uint32_t;

/// What is known of a picture without drawing it, in its own SVG units (100 units are one world
/// unit, or 100 px of the interface canvas).
struct SpriteInfo {
    std::string name;
    glm::vec2 size{100, 100};
    Borders slice;       // nine-slice borders from the root's data-slice, if any
    bool valid = false;  // false: missing or broken, drawn as a magenta stand-in
};

/// What one drawer of a picture remembers of its latest lookup: the density it asked for and the
/// copy that fitted, while the picture's copies stay as they were. A crowd draws each picture at
/// many sizes, so one memory per picture misses where one per drawer does not.
struct RegionHint {
    float asked = std::numeric_limits<float>::quiet_NaN();
    std::uint32_t copies = 0;  // the picture's count of changes to its copies, when it fitted
    std::uint32_t fit = 0;
};

/// The game's pictures, found by name under the art folder ("zombies/z1/head" is
/// art/zombies/z1/head.svg). Each is rasterised for the size it is drawn at, on first use or
/// ahead by folder, and packed into the atlas. A missing or broken file is logged once by name
/// and drawn as a stand-in, never fatal.
class SpriteLibrary {
public:
    SpriteLibrary(Atlas& atlas, std::filesystem::path artFolder);

    /// The picture of that name, read (not yet rasterised) on first request.
    SpriteId Find(std::string_view name);
    const SpriteInfo& Info(SpriteId sprite) const {
        return entries[sprite < entries.size() ? sprite : 0].info;
    }
    /// Where the picture lies in the atlas when drawn at `pixelsPerUnit` screen pixels per SVG
    /// unit; rasterises it when no copy near that size exists yet.
    const AtlasRegion& Region(SpriteId sprite, float pixelsPerUnit);
    /// The same, for a drawer that keeps a hint of its own between frames (reset it when the
    /// drawer's picture changes).
    const AtlasRegion& Region(SpriteId sprite, float pixelsPerUnit, RegionHint& hint);
    /// Reads and rasterises every picture under a folder of the art folder ("ui"), for screens
    /// that must not stall on first show.
    void Preload(std::string_view folder, float pixelsPerUnit);
    /// Has a copy at that density made on the readers' threads, for a picture without one that
    /// fits; it comes into the atlas in a later frame (TakeQueued), or at once when the picture
    /// is drawn with no copy at all before then.
    void Queue(SpriteId sprite, float pixelsPerUnit) { Request(sprite, pixelsPerUnit, 0); }
    /// Packs the sharper copies that drawing asked for two frames ago, waiting for them if need
    /// be, then other copies read since the last frame, one at a time until the budget is spent;
    /// each frame begins with it.
    void TakeQueued(std::chrono::microseconds budget);
    /// Waits for every queued copy and packs it.
    void FinishQueued();
    /// Copies queued and not yet packed.
    std::size_t QueuedCount() const { return readingFor.size(); }
    /// How many rasterisations ran, for tests and the frame statistics.
    int RasterCount() const { return rasterCount; }

private:
    struct Variant {
        float pixelsPerUnit;
        AtlasRegion region;
        std::uint64_t usedFrame;  // the atlas frame it was last drawn in
        AtlasRegion room;         // what it holds in the atlas, at least its region
    };
    // The atlas room of a copy given up, which a later copy no larger than it is packed into.
    struct Room {
        AtlasRegion room;
        std::uint64_t drawnFrame;  // the copy's last frame; its room is free after it
    };
    // Copies kept per picture; beyond it the one drawn longest ago makes room, which the
    // picture's next copies that fit in it take over.
    static constexpr std::size_t kMaxVariants = 12;
    struct Entry {
        SpriteInfo info;
        std::shared_ptr<const std::string> source;  // the SVG, kept for other sizes
        std::vector<Variant> variants;
        std::vector<Room> spare;  // rooms of copies given up
        // The variants' densities side by side, as the search for a fitting copy reads them.
        std::array<float, kMaxVariants> densities{};
        // The pixels per unit that rasterising keeps within, from the size of the long side.
        float leastDensity = 0, greatestDensity = 0;
        // The latest density asked for that a copy fitted, and that copy; not a number once the
        // copies have changed.
        float lastAsked = std::numeric_limits<float>::quiet_NaN();
        std::size_t lastFit = 0;
        std::uint32_t copiesChanged = 0;  // counts changes to the copies, for drawers' hints
        std::uint32_t generation = 0;
        std::uint64_t rasterFrame = 0;  // the atlas frame of the latest copy
        bool warned = false;
        // A copy being read on the readers' threads: its ticket (0 for none), the density it
        // is for, and that of the master it is read as (0 when read at its own size).
        struct Reading {
            std::uint64_t ticket = 0;
            std::uint64_t due = 0;  // the atlas frame that packs it at the latest; 0: any
            float pixelsPerUnit = 0, masterDensity = 0;
            glm::ivec2 pixels{0, 0};
        } reading;
        // A small picture's pixels as read from its SVG at a density above its copies', which
        // they are shrunk from; none (density 0) for a large one.
        struct Master {
            std::vector<std::uint32_t> pixels;
            glm::ivec2 size{0, 0};
            float density = 0;
        } master;
    };

    void Load(Entry& entry);
    void Request(SpriteId sprite, float pixelsPerUnit, std::uint64_t due);
    /// The entry, its copies dropped when the atlas was packed afresh since it was last asked.
    Entry& Current(SpriteId sprite);
    /// Drops the copy drawn longest ago when the picture keeps as many as it may, before a new
    /// one is made.
    void MakeRoomForCopy(Entry& entry);
    /// The density a copy is made at when `need` is asked for: a little above it for a size
    /// that creeps up past its copies.
    float DensityToMake(const Entry& entry, float need) const;
    /// The master that a copy at that density is shrunk from when none is kept that covers it:
    /// its density and size, or a density of 0 when the picture is too large for one.
    std::pair<float, glm::ivec2> MasterFor(const Entry& entry, float pixelsPerUnit) const;
    const AtlasRegion* Rasterise(Entry& entry, float pixelsPerUnit);
    /// Packs a copy of `pixels` size into the atlas as the picture's copy at that density.
    const AtlasRegion* Pack(Entry& entry, float pixelsPerUnit, glm::ivec2 pixels,
                            const std::vector<std::uint32_t>& made);
    /// Makes the picture's copy from what the readers read for it.
    void TakeRead(SpriteId sprite, SvgReaders::Read read);
    /// What the readers read for a ticket, waiting for it if need be.
    SvgReaders::Read Await(std::uint64_t ticket);
    /// Marks the picture broken, warning once.
    void Broken(Entry& entry, const std::string& why);
    /// Reads the picture's SVG into RGBA pixels of that size; false (and the picture marked
    /// broken) when it cannot be read.
    bool RenderSvg(Entry& entry, glm::ivec2 pixels, std::vector<std::uint32_t>& out);

    Atlas& atlas;
    std::filesystem::path folder;
    std::vector<Entry> entries;
    // Looked up by string_view without making a string each time.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };
    std::unordered_map<std::string, SpriteId, NameHash, std::equal_to<>> byName;
    int rasterCount = 0;
    SvgReaders readers;
    std::unordered_map<std::uint64_t, SpriteId> readingFor;  // by ticket
    std::deque<SvgReaders::Read> arrived;                    // read and not yet packed
};

/// RGBA pixels of `from` size made `ratio` times smaller each way into `to` size, each pixel the
/// average of what it covers (clear beyond the source's edges). How a small picture's copies are
/// made from the larger one read from its SVG.
std::vector<std::uint32_t> ShrinkPicture(std::span<const std::uint32_t> source, glm::ivec2 from,
                                         glm::ivec2 to, float ratio);

/// The size that an SVG document declares (width and height, else its viewBox) and its
/// data-slice borders, read from the root element; nothing when there is no usable root.
struct SvgRoot {
    glm::vec2 size;
    Borders slice;
};
std::optional<SvgRoot> ReadSvgRoot(std::string_view document);

}  // namespace engine
