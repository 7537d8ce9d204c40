#include "engine/render/DrawList.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <span>
#include <utility>

namespace engine {

namespace {

// Depths as unsigned keys in drawing order: the highest y first. Adding zero turns -0 into +0, so
// that the two sort as one; a depth that is not a number sorts as zero.
std::uint32_t DepthKey(float depth) {
    const float back = std::isnan(depth) ? 0.0f : -depth + 0.0f;
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(back);
    return (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
}

// Below this many, a run is sorted by insertion: the radix sort's tables would cost more.
constexpr std::size_t kInsertionRun = 64;
// From this many, the key is sorted eleven bits at a time, in three passes rather than four:
// the larger tables cost more to clear and sum than a crowd's pass over its thousands.
constexpr std::size_t kWideDigitRun = 1024;

// Sorts a run by depth key and keeps the order of equal keys, `Bits` of the key at a time from
// the lowest; a digit that every key of the run shares costs no pass.
template <int Bits, typename Item>
void RadixSort(std::span<Item> run, std::vector<Item>& scratch) {
    constexpr int kPasses = (32 + Bits - 1) / Bits;
    constexpr std::uint32_t kMask = (1u << Bits) - 1;
    // Every digit's counts in one pass; a digit whose keys all fall in one count needs no pass.
    std::uint32_t counts[kPasses][kMask + 1] = {};
    for (const Item& item : run)
        for (int pass = 0; pass < kPasses; ++pass)
            ++counts[pass][(item.key >> (Bits * pass)) & kMask];
    scratch.resize(run.size());
    Item* from = run.data();
    Item* to = scratch.data();
    for (int pass = 0; pass < kPasses; ++pass) {
        std::uint32_t* count = counts[pass];
        const int shift = Bits * pass;
        if (count[(run.front().key >> shift) & kMask] == run.size()) continue;
        std::uint32_t start = 0;
        for (std::uint32_t digit = 0; digit <= kMask; ++digit)
            start += std::exchange(count[digit], start);
        // Neighbours often share a digit (a zombie's parts, a text's glyphs): the place after
        // the last one is kept at hand rather than waited for through its count.
        std::uint32_t digit = (from[0].key >> shift) & kMask;
        std::uint32_t next = count[digit];
        for (std::size_t i = 0; i < run.size(); ++i) {
            const Item item = from[i];
            const std::uint32_t own = (item.key >> shift) & kMask;
            if (own != digit) {
                count[digit] = next;
                digit = own;
                next = count[own];
            }
            to[next++] = item;
        }
        std::swap(from, to);
    }
    if (from != run.data()) std::copy(from, from + run.size(), run.data());
}

// Sorts one layer's run by depth key and keeps the order of equal keys. Linear in the run,
// where a comparison sort of a crowded frame's thousands of commands was a tenth of the frame.
template <typename Item>
void SortByDepth(std::span<Item> run, std::vector<Item>& scratch) {
    if (run.size() < kInsertionRun) {
        for (std::size_t i = 1; i < run.size(); ++i) {
            const Item item = run[i];
            std::size_t at = i;
            for (; at > 0 && run[at - 1].key > item.key; --at) run[at] = run[at - 1];
            run[at] = item;
        }
        return;
    }
    if (run.size() < kWideDigitRun) {
        RadixSort<8>(run, scratch);
    } else {
        RadixSort<11>(run, scratch);
    }
}

}  // namespace

ClipRect ClipRect::Intersect(const ClipRect& other) const {
    const float left = std::max(x, other.x), top = std::max(y, other.y);
    const float right = std::min(x + w, other.x + other.w);
    const float bottom = std::min(y + h, other.y + other.h);
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

Vertex* DrawList::AddQuads(TextureId texture, int layer, float depth, int count) {
    const auto first = static_cast<std::uint32_t>(vertexCount / 4);
    const std::uint32_t key = DepthKey(depth);
    const int clip = clipStack.empty() ? -1 : clipStack.back();
    const std::size_t added = 4 * static_cast<std::size_t>(std::max(count, 0));
    if (vertexCount + added > vertices.size())
        vertices.resize(std::max(vertexCount + added, 2 * vertices.size()));
    Vertex* out = vertices.data() + vertexCount;
    vertexCount += added;
    // Consecutive primitives of one kind (the glyphs of a text, a swarm of particles) extend one
    // command, which keeps the sort short.
    if (!commands.empty()) {
        Command& last = commands.back();
        if (last.depthKey == key && last.layer == layer && last.texture == texture &&
            last.clip == clip && last.firstQuad + last.quadCount == first) {
            last.quadCount += static_cast<std::uint32_t>(added / 4);
            return out;
        }
    }
    commands.push_back({key, layer, first, static_cast<std::uint32_t>(added / 4), texture, clip});
    return out;
}

void DrawList::TrimLast(int unused) {
    if (commands.empty() || unused <= 0) return;
    Command& last = commands.back();
    const auto dropped = std::min(static_cast<std::uint32_t>(unused), last.quadCount);
    last.quadCount -= dropped;
    vertexCount -= 4 * static_cast<std::size_t>(dropped);
    if (last.quadCount == 0) commands.pop_back();
}

void DrawList::PushClip(const ClipRect& rect) {
    const ClipRect clipped = clipStack.empty() ? rect : rect.Intersect(clips[clipStack.back()]);
    clips.push_back(clipped);
    clipStack.push_back(static_cast<int>(clips.size()) - 1);
}

void DrawList::PopClip() {
    if (!clipStack.empty()) clipStack.pop_back();
}

void DrawList::Sort() {
    // The frame's layers are few: each command finds its layer's place among them, the runs of
    // one layer are laid out back to front by a counting pass, and each run is sorted by depth.
    layers.clear();
    int lastLayer = 0;
    std::size_t lastRank = 0;
    ranks.resize(commands.size());
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const int layer = commands[i].layer;
        if (layers.empty() || layer != lastLayer) {
            const auto found =
                std::find_if(layers.begin(), layers.end(),
                             [layer](const LayerRun& run) { return run.layer == layer; });
            lastRank = static_cast<std::size_t>(found - layers.begin());
            if (found == layers.end()) layers.push_back({layer, 0, 0, 0});
            lastLayer = layer;
        }
        ++layers[lastRank].count;
        ranks[i] = static_cast<std::uint32_t>(lastRank);
    }
    // Ranks are in order of first use; the runs go back to front.
    byLayer.resize(layers.size());
    for (std::size_t r = 0; r < layers.size(); ++r) byLayer[r] = static_cast<std::uint32_t>(r);
    std::sort(byLayer.begin(), byLayer.end(), [this](std::uint32_t a, std::uint32_t b) {
        return layers[a].layer < layers[b].layer;
    });
    std::uint32_t start = 0;
    for (const std::uint32_t r : byLayer) {
        layers[r].start = layers[r].next = start;
        start += layers[r].count;
    }
    order.resize(commands.size());
    for (std::size_t i = 0; i < commands.size(); ++i)
        order[layers[ranks[i]].next++] = {commands[i].depthKey, static_cast<std::uint32_t>(i)};
    for (const LayerRun& run : layers)
        SortByDepth(std::span(order).subspan(run.start, run.count), sortScratch);
}

void DrawList::Finish() {
    Sort();
    indexCount = vertexCount / 4 * 6;
    if (indices.size() < indexCount) indices.resize(indexCount);
    int* out = indices.data();
    batches.clear();
    for (const DepthItem& item : order) {
        const Command& command = commands[item.command];
        const auto written = static_cast<std::uint32_t>(out - indices.data());
        if (batches.empty() || batches.back().texture != command.texture ||
            batches.back().clip != command.clip) {
            batches.push_back({command.texture, command.clip, written, 0});
        }
        for (std::uint32_t q = 0; q < command.quadCount; ++q) {
            const int base = static_cast<int>(4 * (command.firstQuad + q));
            out[0] = base;
            out[1] = out[4] = base + 1;
            out[2] = out[3] = base + 2;
            out[5] = base + 3;
            out += 6;
        }
        batches.back().indexCount += 6 * command.quadCount;
    }
}

void DrawList::Clear() {
    vertexCount = 0;
    commands.clear();
    clips.clear();
    clipStack.clear();
    indexCount = 0;
    batches.clear();
}

}  // namespace engine
