#include "engine/render/DrawList.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <utility>

namespace engine {

namespace {

// Orders layers first, then depth with the highest y first, as a single unsigned key.
std::uint64_t SortKey(int layer, float depth) {
    const std::uint64_t layerBits = static_cast<std::uint32_t>(layer) ^ 0x80000000u;
    // Adding zero turns -0 into +0, so that the two sort as one.
    const float back = std::isnan(depth) ? 0.0f : -depth + 0.0f;
    std::uint32_t bits = std::bit_cast<std::uint32_t>(back);
    bits = (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
    return layerBits << 32 | bits;
}

// Sorts by key and keeps the order of equal keys, a byte of the key at a time from the lowest.
// Bytes that every key shares (most of a layer number) cost no pass. Linear in the commands,
// where a comparison sort of a crowded frame's thousands of commands was a tenth of the frame.
template <typename Item>
void RadixSort(std::vector<Item>& items, std::vector<Item>& scratch) {
    if (items.empty()) return;
    constexpr int kBytes = 8;
    std::uint64_t varying = 0;
    for (const Item& item : items) varying |= item.key ^ items.front().key;
    std::uint32_t counts[kBytes][256];
    for (int b = 0; b < kBytes; ++b)
        if ((varying >> (8 * b)) & 0xff) std::fill(std::begin(counts[b]), std::end(counts[b]), 0);
    for (const Item& item : items)
        for (int b = 0; b < kBytes; ++b)
            if ((varying >> (8 * b)) & 0xff) ++counts[b][(item.key >> (8 * b)) & 0xff];
    scratch.resize(items.size());
    for (int b = 0; b < kBytes; ++b) {
        if (!((varying >> (8 * b)) & 0xff)) continue;
        std::uint32_t* count = counts[b];
        std::uint32_t start = 0;
        for (int digit = 0; digit < 256; ++digit) start += std::exchange(count[digit], start);
        for (const Item& item : items) scratch[count[(item.key >> (8 * b)) & 0xff]++] = item;
        items.swap(scratch);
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
    const std::uint64_t key = SortKey(layer, depth);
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
        if (last.key == key && last.texture == texture && last.clip == clip &&
            last.firstQuad + last.quadCount == first) {
            last.quadCount += static_cast<std::uint32_t>(added / 4);
            return out;
        }
    }
    commands.push_back({key, first, static_cast<std::uint32_t>(added / 4), texture, clip});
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

void DrawList::Finish() {
    order.clear();
    for (std::uint32_t i = 0; i < commands.size(); ++i) order.push_back({commands[i].key, i});
    RadixSort(order, sortScratch);
    indexCount = vertexCount / 4 * 6;
    if (indices.size() < indexCount) indices.resize(indexCount);
    int* out = indices.data();
    batches.clear();
    for (const SortItem& item : order) {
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
