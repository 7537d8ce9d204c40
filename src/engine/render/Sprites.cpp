#include "engine/render/Sprites.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

namespace engine {

namespace {

// A copy is reused while it is at most this much larger than needed; beyond it a sharper one is
// made. Smaller copies are never stretched up.
constexpr float kReuseRatio = 1.3f;
// A size that creeps up just past a copy (a crowd of one kind of zombie, each a little larger
// than the last) gets its next copy this much larger than asked, so that the next small steps
// fit it rather than making a copy each.
constexpr float kCreepHeadroom = 1.2f;
// Pictures are never rasterised smaller than this many pixels on their long side.
constexpr float kMinRasterPixels = 4;
constexpr float kMaxRasterPixels = 4096;
constexpr std::uint64_t kSettleFrames = 8;
// A sharper copy asked for by drawing is read on other threads and packed this many frames
// later, the nearest copy standing in meanwhile: the frames between give the readers a refresh
// or two, and which frame shows it does not hang on the readers' speed.
constexpr std::uint64_t kSharperCopyFrames = 2;
// A small picture is read from its SVG at this many times the density first asked for, and its
// copies up to that density are shrunk from the pixels kept; only pictures of at most
// kMasterPixels pixels at that density are kept so.
constexpr float kMasterHeadroom = 2;
constexpr int kMasterPixels = 64 * 64;
// Equal to no density, not even itself.
constexpr float kNothingAsked = std::numeric_limits<float>::quiet_NaN();

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',';
}

// The numbers of an attribute, separated by spaces or commas; units such as "px" are dropped.
std::vector<float> Numbers(std::string_view text) {
    std::vector<float> values;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && IsSpace(text[at])) ++at;
        if (at >= text.size()) break;
        float value = 0;
        const auto [end, error] =
            std::from_chars(text.data() + at, text.data() + text.size(), value);
        if (error != std::errc()) return {};
        values.push_back(value);
        at = static_cast<std::size_t>(end - text.data());
        while (at < text.size() && !IsSpace(text[at])) ++at;
    }
    return values;
}

// The value of one attribute of an element's opening tag, or nothing.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    std::size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        const bool starts = at > 0 && IsSpace(tag[at - 1]);
        std::size_t after = at + name.size();
        while (after < tag.size() && IsSpace(tag[after])) ++after;
        if (starts && after < tag.size() && tag[after] == '=') {
            ++after;
            while (after < tag.size() && IsSpace(tag[after])) ++after;
            if (after < tag.size() && (tag[after] == '"' || tag[after] == '\'')) {
                const std::size_t close = tag.find(tag[after], after + 1);
                if (close == std::string_view::npos) return std::nullopt;
                return tag.substr(after + 1, close - after - 1);
            }
        }
        at += name.size();
    }
    return std::nullopt;
}

// A picture's size in whole pixels at a density; the tolerance keeps 400 units at 0.3 from
// becoming 121 pixels.
glm::ivec2 PixelSize(glm::vec2 size, float pixelsPerUnit) {
    const glm::vec2 pixels = size * pixelsPerUnit - 0.01f;
    return {std::max(1, SaturatingCast<int>(std::ceil(pixels.x))),
            std::max(1, SaturatingCast<int>(std::ceil(pixels.y)))};
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

}  // namespace

std::optional<SvgRoot> ReadSvgRoot(std::string_view document) {
    std::size_t start = document.find("<svg");
    while (start != std::string_view::npos && start + 4 < document.size() &&
           !IsSpace(document[start + 4]) && document[start + 4] != '>') {
        start = document.find("<svg", start + 4);
    }
    if (start == std::string_view::npos) return std::nullopt;
    const std::size_t end = document.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view tag = document.substr(start, end - start);

    std::optional<glm::vec2> viewBox;
    if (const auto box = Attribute(tag, "viewBox")) {
        const auto values = Numbers(*box);
        if (values.size() == 4 && values[2] > 0 && values[3] > 0) {
            viewBox = glm::vec2{values[2], values[3]};
        }
    }
    glm::vec2 size = viewBox.value_or(glm::vec2{0, 0});
    const auto width = Attribute(tag, "width"), height = Attribute(tag, "height");
    if (width && height && width->find('%') == std::string_view::npos &&
        height->find('%') == std::string_view::npos) {
        const auto w = Numbers(*width), h = Numbers(*height);
        if (w.size() == 1 && h.size() == 1 && w[0] > 0 && h[0] > 0) size = {w[0], h[0]};
    }
    if (!(size.x > 0 && size.y > 0)) return std::nullopt;

    SvgRoot root{size, {}};
    if (const auto slice = Attribute(tag, "data-slice")) {
        const auto values = Numbers(*slice);
        if (values.size() == 4) {
            // Borders are in user units; a document drawn larger than its viewBox scales them.
            const glm::vec2 scale = viewBox ? size / *viewBox : glm::vec2{1, 1};
            root.slice = {values[0] * scale.x, values[1] * scale.y, values[2] * scale.x,
                          values[3] * scale.y};
        }
    }
    return root;
}

SpriteLibrary::SpriteLibrary(Atlas& atlas, std::filesystem::path artFolder)
    : atlas(atlas), folder(std::move(artFolder)) {
    entries.emplace_back();  // id 0: none
}

SpriteId SpriteLibrary::Find(std::string_view name) {
    const auto known = byName.find(name);
    if (known != byName.end()) return known->second;
    const auto id = static_cast<SpriteId>(entries.size());
    Entry& entry = entries.emplace_back();
    entry.info.name = name;
    Load(entry);
    byName.emplace(std::string(name), id);
    return id;
}

void SpriteLibrary::Load(Entry& entry) {
    const std::filesystem::path path = folder / (entry.info.name + ".svg");
    auto source = ReadFile(path);
    if (!source) {
        Log::Warning("Missing picture {} ({})", entry.info.name, path.string());
        entry.warned = true;
        return;
    }
    const auto root = ReadSvgRoot(*source);
    if (!root) {
        Log::Warning("Broken picture {}: no usable <svg> size", entry.info.name);
        entry.warned = true;
        return;
    }
    entry.info.size = root->size;
    entry.info.slice = root->slice;
    const float longSide = std::max(root->size.x, root->size.y);
    entry.leastDensity = kMinRasterPixels / longSide;
    entry.greatestDensity = kMaxRasterPixels / longSide;
    entry.info.valid = true;
    entry.source = std::make_shared<const std::string>(std::move(*source));
}

SpriteLibrary::Entry& SpriteLibrary::Current(SpriteId sprite) {
    Entry& entry = entries[sprite];
    if (entry.generation != atlas.Generation()) {
        entry.variants.clear();
        entry.spare.clear();
        entry.lastAsked = kNothingAsked;
        ++entry.copiesChanged;
        entry.generation = atlas.Generation();
    }
    return entry;
}

const AtlasRegion& SpriteLibrary::Region(SpriteId sprite, float pixelsPerUnit) {
    RegionHint none;
    return Region(sprite, pixelsPerUnit, none);
}

const AtlasRegion& SpriteLibrary::Region(SpriteId sprite, float pixelsPerUnit, RegionHint& hint) {
    if (sprite == 0) return atlas.White();
    if (sprite >= entries.size()) return atlas.StandIn();
    if (!entries[sprite].info.valid) return atlas.StandIn();
    Entry& entry = Current(sprite);
    const std::uint64_t frame = atlas.Frame();
    // Which copy fits depends on the density and the copies alone: a drawer that asks for what
    // it asked for last, with the copies unchanged, gets the copy it got.
    if (pixelsPerUnit == hint.asked && hint.copies == entry.copiesChanged) {
        Variant& again = entry.variants[hint.fit];
        again.usedFrame = frame;
        return again.region;
    }
    // A crowd of one kind asks for its parts at one size again and again.
    if (pixelsPerUnit == entry.lastAsked) {
        Variant& again = entry.variants[entry.lastFit];
        again.usedFrame = frame;
        hint = {pixelsPerUnit, entry.copiesChanged, static_cast<std::uint32_t>(entry.lastFit)};
        return again.region;
    }
    // A broken transform (NaN) gets the smallest copy rather than one new copy a frame.
    const float asked = pixelsPerUnit > 0 ? pixelsPerUnit : 0;
    const float need = std::clamp(asked, entry.leastDensity, entry.greatestDensity);
    // The smallest copy that fits, the first of equals; chosen without branches, as whether a
    // copy fits is anyone's guess from one drawing to the next.
    const std::size_t copies = entry.variants.size();
    const float least = need * 0.999f, most = need * kReuseRatio;
    std::size_t best = copies;
    float bestDensity = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < copies; ++i) {
        const float density = entry.densities[i];
        const bool better = density >= least && density <= most && density < bestDensity;
        best = better ? i : best;
        bestDensity = better ? density : bestDensity;
    }
    if (best < copies) {
        entry.variants[best].usedFrame = frame;
        entry.lastAsked = pixelsPerUnit;
        entry.lastFit = best;
        hint = {pixelsPerUnit, entry.copiesChanged, static_cast<std::uint32_t>(best)};
        return entry.variants[best].region;
    }
    // Only a picture without a fitting copy looks for its nearest one: nearly every sprite drawn
    // in a frame has one, and the logarithms are the dearest part of this lookup.
    Variant* nearest = nullptr;
    for (Variant& variant : entry.variants) {
        if (!nearest || std::fabs(std::log(variant.pixelsPerUnit / need)) <
                            std::fabs(std::log(nearest->pixelsPerUnit / need))) {
            nearest = &variant;
        }
    }
    // The nearest copy stands in while the one for this size is read on the readers' threads (a
    // crowd that first comes near the camera would otherwise stall a frame with a copy for each).
    // While its size is moving (a popup scaling in, the camera zooming) a picture makes a new
    // copy only every few frames; once it settles, the copy for its resting size follows.
    if (nearest) {
        if (frame >= entry.rasterFrame + kSettleFrames) {
            const std::uint32_t copies = entry.copiesChanged;
            Request(sprite, pixelsPerUnit, frame + kSharperCopyFrames);
            // Shrunk at once from the pixels kept: the copies have changed under `nearest`.
            if (entry.copiesChanged != copies) return Region(sprite, pixelsPerUnit, hint);
        }
        nearest->usedFrame = frame;
        return nearest->region;
    }
    // A picture with no copy yet whose copy is being read waits for it rather than reading it
    // twice; what comes may not fit, and is then the nearest.
    if (entry.reading.ticket != 0) {
        const std::uint64_t ticket = entry.reading.ticket;
        TakeRead(sprite, Await(ticket));
        return Region(sprite, pixelsPerUnit, hint);
    }
    const float made = DensityToMake(entry, need);
    MakeRoomForCopy(entry);
    const AtlasRegion* region = Rasterise(entry, made);
    return region ? *region : atlas.StandIn();
}

float SpriteLibrary::DensityToMake(const Entry& entry, float need) const {
    const bool creeping =
        std::any_of(entry.variants.begin(), entry.variants.end(), [need](const Variant& variant) {
            return variant.pixelsPerUnit < need && variant.pixelsPerUnit * kReuseRatio >= need;
        });
    return creeping ? std::min(need * kCreepHeadroom, entry.greatestDensity) : need;
}

void SpriteLibrary::MakeRoomForCopy(Entry& entry) {
    if (entry.variants.size() >= kMaxVariants) {
        const auto stalest = std::min_element(
            entry.variants.begin(), entry.variants.end(),
            [](const Variant& a, const Variant& b) { return a.usedFrame < b.usedFrame; });
        const auto at = static_cast<std::size_t>(stalest - entry.variants.begin());
        std::copy(entry.densities.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                  entry.densities.begin() + static_cast<std::ptrdiff_t>(entry.variants.size()),
                  entry.densities.begin() + static_cast<std::ptrdiff_t>(at));
        entry.spare.push_back({stalest->room, stalest->usedFrame});
        entry.variants.erase(stalest);
    }
    entry.lastAsked = kNothingAsked;  // a new copy may fit better
    ++entry.copiesChanged;
    entry.rasterFrame = atlas.Frame();
}

std::pair<float, glm::ivec2> SpriteLibrary::MasterFor(const Entry& entry,
                                                      float pixelsPerUnit) const {
    // Reading the SVG costs the same at a few pixels as at a few dozen: a small picture is read
    // once at a larger size, kept, and its copies up to that size are shrunk from it.
    const float larger = std::min(pixelsPerUnit * kMasterHeadroom, entry.greatestDensity);
    const glm::ivec2 masterPixels = PixelSize(entry.info.size, larger);
    if (masterPixels.x * masterPixels.y > kMasterPixels) return {0.0f, {0, 0}};
    return {larger, masterPixels};
}

const AtlasRegion* SpriteLibrary::Rasterise(Entry& entry, float pixelsPerUnit) {
    const glm::ivec2 pixels = PixelSize(entry.info.size, pixelsPerUnit);
    if (entry.master.density < pixelsPerUnit) {
        const auto [density, masterPixels] = MasterFor(entry, pixelsPerUnit);
        if (density > 0) {
            if (!RenderSvg(entry, masterPixels, entry.master.pixels)) return nullptr;
            entry.master.size = masterPixels;
            entry.master.density = density;
        }
    }
    std::vector<std::uint32_t> made;
    if (entry.master.density >= pixelsPerUnit) {
        made = ShrinkPicture(entry.master.pixels, entry.master.size, pixels,
                             entry.master.density / pixelsPerUnit);
    } else if (!RenderSvg(entry, pixels, made)) {
        return nullptr;
    }
    return Pack(entry, pixelsPerUnit, pixels, made);
}

const AtlasRegion* SpriteLibrary::Pack(Entry& entry, float pixelsPerUnit, glm::ivec2 pixels,
                                       const std::vector<std::uint32_t>& made) {
    ++rasterCount;
    // A picture drawn at more sizes than it keeps copies of gives up one copy for each new one:
    // the new one goes into the smallest room given up that holds it, as copies made again and
    // again would otherwise fill the atlas until it is packed afresh.
    const std::uint64_t frame = atlas.Frame();
    const auto fits = [&](const Room& spare) {
        return spare.drawnFrame < frame && spare.room.width >= pixels.x &&
               spare.room.height >= pixels.y;
    };
    auto smallest = entry.spare.end();
    for (auto it = entry.spare.begin(); it != entry.spare.end(); ++it) {
        if (fits(*it) &&
            (smallest == entry.spare.end() ||
             it->room.width * it->room.height < smallest->room.width * smallest->room.height))
            smallest = it;
    }
    std::optional<AtlasRegion> region, room;
    if (smallest != entry.spare.end()) {
        region = atlas.Reuse(smallest->room, made.data(), pixels.x * 4, pixels.x, pixels.y);
        if (region) {
            room = smallest->room;
            entry.spare.erase(smallest);
        }
    }
    if (!region) region = room = atlas.Add(made.data(), pixels.x * 4, pixels.x, pixels.y);
    if (!region) return nullptr;
    entry.densities[entry.variants.size()] = pixelsPerUnit;
    entry.variants.push_back({pixelsPerUnit, *region, frame, *room});
    return &entry.variants.back().region;
}

bool SpriteLibrary::RenderSvg(Entry& entry, glm::ivec2 pixels, std::vector<std::uint32_t>& out) {
    std::string error;
    if (ReadSvgPixels(*entry.source, pixels, out, error)) return true;
    Broken(entry, error);
    return false;
}

void SpriteLibrary::Broken(Entry& entry, const std::string& why) {
    if (!entry.warned) Log::Warning("Broken picture {}: {}", entry.info.name, why);
    entry.warned = true;
    entry.info.valid = false;
}

void SpriteLibrary::Request(SpriteId sprite, float pixelsPerUnit, std::uint64_t due) {
    if (sprite == 0 || sprite >= entries.size() || !entries[sprite].info.valid) return;
    Entry& entry = Current(sprite);
    if (entry.reading.ticket != 0) return;
    const float need = std::clamp(pixelsPerUnit > 0 ? pixelsPerUnit : 0, entry.leastDensity,
                                  entry.greatestDensity);
    const bool fits =
        std::any_of(entry.variants.begin(), entry.variants.end(), [need](const Variant& variant) {
            return variant.pixelsPerUnit >= need * 0.999f &&
                   variant.pixelsPerUnit <= need * kReuseRatio;
        });
    if (fits) return;
    const float made = DensityToMake(entry, need);
    Entry::Reading reading{0, due, made, 0, PixelSize(entry.info.size, made)};
    if (entry.master.density >= made) {
        // Shrinking from the master kept costs less than handing it over.
        MakeRoomForCopy(entry);
        Pack(entry, made, reading.pixels,
             ShrinkPicture(entry.master.pixels, entry.master.size, reading.pixels,
                           entry.master.density / made));
        return;
    }
    glm::ivec2 read = reading.pixels;
    if (const auto [density, masterPixels] = MasterFor(entry, made); density > 0) {
        reading.masterDensity = density;
        read = masterPixels;
    }
    reading.ticket = readers.Queue(entry.source, read);
    entry.reading = reading;
    readingFor.emplace(reading.ticket, sprite);
}

void SpriteLibrary::TakeQueued(std::chrono::microseconds budget) {
    for (SvgReaders::Read& read : readers.TakeRead()) arrived.push_back(std::move(read));
    std::vector<std::pair<std::uint64_t, SpriteId>> due;
    for (const auto& [ticket, sprite] : readingFor) {
        const std::uint64_t by = entries[sprite].reading.due;
        if (by != 0 && by <= atlas.Frame()) due.emplace_back(ticket, sprite);
    }
    std::sort(due.begin(), due.end());  // in the order asked, whatever the map's
    for (const auto& [ticket, sprite] : due) TakeRead(sprite, Await(ticket));
    const auto end = std::chrono::steady_clock::now() + budget;
    // Packing a large copy costs a frame more than a millisecond: what the budget leaves waits
    // for the next frame. A sharper copy read early waits for its frame all the same.
    for (auto it = arrived.begin(); it != arrived.end();) {
        const auto owner = readingFor.find(it->ticket);
        if (owner != readingFor.end() && entries[owner->second].reading.due != 0) {
            ++it;
            continue;
        }
        SvgReaders::Read read = std::move(*it);
        it = arrived.erase(it);
        if (owner == readingFor.end()) continue;
        TakeRead(owner->second, std::move(read));
        if (std::chrono::steady_clock::now() >= end) break;
    }
}

void SpriteLibrary::FinishQueued() {
    while (!readingFor.empty()) {
        const auto [ticket, sprite] = *readingFor.begin();
        TakeRead(sprite, Await(ticket));
    }
}

SvgReaders::Read SpriteLibrary::Await(std::uint64_t ticket) {
    const auto found = std::find_if(arrived.begin(), arrived.end(),
                                    [ticket](const auto& read) { return read.ticket == ticket; });
    if (found == arrived.end()) return readers.Wait(ticket);
    SvgReaders::Read read = std::move(*found);
    arrived.erase(found);
    return read;
}

void SpriteLibrary::TakeRead(SpriteId sprite, SvgReaders::Read read) {
    readingFor.erase(read.ticket);
    Entry& entry = entries[sprite];
    if (entry.reading.ticket != read.ticket) return;
    const Entry::Reading reading = entry.reading;
    entry.reading = {};
    if (!read.ok) {
        Broken(entry, read.error);
        return;
    }
    // The atlas packed afresh meanwhile: the copy is still worth making.
    Current(sprite);
    std::vector<std::uint32_t> made;
    if (reading.masterDensity > 0) {
        if (entry.master.density < reading.masterDensity) {
            entry.master.pixels = std::move(read.pixels);
            entry.master.size = PixelSize(entry.info.size, reading.masterDensity);
            entry.master.density = reading.masterDensity;
        }
        made = ShrinkPicture(entry.master.pixels, entry.master.size, reading.pixels,
                             entry.master.density / reading.pixelsPerUnit);
    } else {
        made = std::move(read.pixels);
    }
    MakeRoomForCopy(entry);
    Pack(entry, reading.pixelsPerUnit, reading.pixels, made);
}

void SpriteLibrary::Preload(std::string_view subfolder, float pixelsPerUnit) {
    std::error_code error;
    const std::filesystem::path root = folder / subfolder;
    std::vector<std::string> names;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->path().extension() != ".svg") continue;
        names.push_back(it->path().lexically_relative(folder).replace_extension().generic_string());
    }
    if (error)
        Log::Warning("Could not list the pictures in {}: {}", root.string(), error.message());
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) Region(Find(name), pixelsPerUnit);
}

std::vector<std::uint32_t> ShrinkPicture(std::span<const std::uint32_t> source, glm::ivec2 from,
                                         glm::ivec2 to, float ratio) {
    // Each pixel made covers `ratio` pixels of the source each way; the source's are weighed by
    // how much of them it covers, in premultiplied alpha so that clear pixels lend no colour.
    const auto sourceAt = [&](int x, int y) -> std::array<float, 4> {
        if (x < 0 || y < 0 || x >= from.x || y >= from.y) return {0, 0, 0, 0};
        const std::uint32_t pixel =
            source[static_cast<std::size_t>(y) * static_cast<std::size_t>(from.x) +
                   static_cast<std::size_t>(x)];
        std::array<std::uint8_t, 4> bytes;
        std::memcpy(bytes.data(), &pixel, 4);
        const float alpha = bytes[3] / 255.0f;
        return {bytes[0] * alpha, bytes[1] * alpha, bytes[2] * alpha, static_cast<float>(bytes[3])};
    };
    // The share of source cell `cell` that the span [start, end) covers.
    const auto overlap = [](int cell, float start, float end) {
        return std::max(0.0f,
                        std::min(end, cell + 1.0f) - std::max(start, static_cast<float>(cell)));
    };
    std::vector<std::uint32_t> out(static_cast<std::size_t>(to.x) * static_cast<std::size_t>(to.y));
    for (int y = 0; y < to.y; ++y) {
        const float top = static_cast<float>(y) * ratio, bottom = top + ratio;
        for (int x = 0; x < to.x; ++x) {
            const float left = static_cast<float>(x) * ratio, right = left + ratio;
            std::array<float, 4> sum{0, 0, 0, 0};
            for (int sy = static_cast<int>(top); static_cast<float>(sy) < bottom; ++sy) {
                const float down = overlap(sy, top, bottom);
                for (int sx = static_cast<int>(left); static_cast<float>(sx) < right; ++sx) {
                    const float weight = down * overlap(sx, left, right);
                    const std::array<float, 4> pixel = sourceAt(sx, sy);
                    for (int c = 0; c < 4; ++c)
                        sum[static_cast<std::size_t>(c)] +=
                            pixel[static_cast<std::size_t>(c)] * weight;
                }
            }
            const float area = ratio * ratio;
            const float alpha = sum[3] / area;
            std::array<std::uint8_t, 4> bytes{0, 0, 0, 0};
            if (alpha > 0) {
                for (int c = 0; c < 3; ++c)
                    bytes[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(std::clamp(
                        std::lround(sum[static_cast<std::size_t>(c)] / area * 255.0f / alpha), 0L,
                        255L));
                bytes[3] = static_cast<std::uint8_t>(std::clamp(std::lround(alpha), 0L, 255L));
            }
            std::memcpy(&out[static_cast<std::size_t>(y) * static_cast<std::size_t>(to.x) +
                             static_cast<std::size_t>(x)],
                        bytes.data(), 4);
        }
    }
    return out;
}

}  // namespace engine
