#include "engine/render/DrawList.h"

#include <algorithm>
#include <bit>
#include <cmath>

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

}  // namespace

ClipRect ClipRect::Intersect(const ClipRect& other) const {
    const float left = std::max(x, other.x), top = std::max(y, other.y);
    const float right = std::min(x + w, other.x + other.w);
    const float bottom = std::min(y + h, other.y + other.h);
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

Vertex* DrawList::AddQuads(TextureId texture, int layer, float depth, int count) {
    const auto first = static_cast<std::uint32_t>(vertices.size() / 4);
    const std::uint64_t key = SortKey(layer, depth);
    const int clip = clipStack.empty() ? -1 : clipStack.back();
    // Consecutive primitives of one kind (the glyphs of a text, a swarm of particles) extend one
    // command, which keeps the sort short.
    if (!commands.empty()) {
        Command& last = commands.back();
        if (last.key == key && last.texture == texture && last.clip == clip &&
            last.firstQuad + last.quadCount == first) {
            last.quadCount += static_cast<std::uint32_t>(count);
            vertices.resize(vertices.size() + 4 * static_cast<std::size_t>(count));
            return vertices.data() + 4 * static_cast<std::size_t>(first);
        }
    }
    commands.push_back({key, first, static_cast<std::uint32_t>(count), texture, clip});
    vertices.resize(vertices.size() + 4 * static_cast<std::size_t>(count));
    return vertices.data() + 4 * static_cast<std::size_t>(first);
}

void DrawList::TrimLast(int unused) {
    if (commands.empty() || unused <= 0) return;
    Command& last = commands.back();
    const auto dropped = std::min(static_cast<std::uint32_t>(unused), last.quadCount);
    last.quadCount -= dropped;
    vertices.resize(vertices.size() - 4 * static_cast<std::size_t>(dropped));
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
    std::sort(order.begin(), order.end(), [](const SortItem& a, const SortItem& b) {
        return a.key != b.key ? a.key < b.key : a.command < b.command;
    });
    indices.clear();
    batches.clear();
    for (const SortItem& item : order) {
        const Command& command = commands[item.command];
        if (batches.empty() || batches.back().texture != command.texture ||
            batches.back().clip != command.clip) {
            batches.push_back(
                {command.texture, command.clip, static_cast<std::uint32_t>(indices.size()), 0});
        }
        for (std::uint32_t q = 0; q < command.quadCount; ++q) {
            const int base = static_cast<int>(4 * (command.firstQuad + q));
            indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
        }
        batches.back().indexCount += 6 * command.quadCount;
    }
}

void DrawList::Clear() {
    vertices.clear();
    commands.clear();
    clips.clear();
    clipStack.clear();
    indices.clear();
    batches.clear();
}

}  // namespace engine
