#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

/// One corner of a drawn triangle: a screen position in pixels, a colour that multiplies the
/// texture, and a texture coordinate in [0, 1].
struct Vertex {
    glm::vec2 position;
    Color color;
    glm::vec2 uv;
};

/// Which texture a batch samples: one of the atlas pages.
using TextureId = std::uint16_t;

/// A rectangle on screen, in pixels, that drawing is cut to (a scroll view's window).
struct ClipRect {
    float x = 0, y = 0, w = 0, h = 0;
    ClipRect Intersect(const ClipRect& other) const;
    bool operator==(const ClipRect&) const = default;
};

/// A run of triangles that share a texture and a clip, sent to the graphics driver as one call.
struct DrawBatch {
    TextureId texture = 0;
    int clip = -1;  // index into Clips(), or -1 for the whole screen
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// The frame's drawing as plain arrays: every primitive is written as quads into one vertex list
/// with its layer and depth, and Finish orders them (layer, then depth with the highest y at the
/// back, then submission order) and cuts them into as few batches as the textures allow. Nothing
/// here talks to the graphics driver, so a benchmark can stop at the finished vertex lists.
/// Storage is kept from frame to frame: a steady scene allocates nothing.
class DrawList {
public:
    /// Room for `count` quads, four vertices each in the order top-left, top-right, bottom-left,
    /// bottom-right. The pointer is valid until the next call that adds quads.
    Vertex* AddQuads(TextureId texture, int layer, float depth, int count);
    /// Gives back the last `unused` quads of the latest AddQuads.
    void TrimLast(int unused);

    /// Cuts what follows to a rectangle, inside any rectangle pushed before.
    void PushClip(const ClipRect& rect);
    void PopClip();

    /// Sorts and builds the index list and batches; call once after the frame's drawing.
    void Finish();
    /// Starts a new frame, keeping the storage.
    void Clear();

    std::span<const Vertex> Vertices() const { return {vertices.data(), vertexCount}; }
    std::span<const int> Indices() const { return {indices.data(), indexCount}; }
    std::span<const DrawBatch> Batches() const { return batches; }
    std::span<const ClipRect> Clips() const { return clips; }
    int QuadCount() const { return static_cast<int>(vertexCount / 4); }
    int DrawCallCount() const { return static_cast<int>(batches.size()); }

private:
    struct Command {
        std::uint32_t depthKey;  // the depth as a key that sorts back to front
        int layer;
        std::uint32_t firstQuad;
        std::uint32_t quadCount;
        TextureId texture;
        int clip;
    };
    struct DepthItem {
        std::uint32_t key;
        std::uint32_t command;
    };
    struct LayerRun {
        int layer;
        std::uint32_t count, start, next;
    };

    /// Orders the commands by layer, then depth, then submission, into `order`.
    void Sort();

    // Grown but never shrunk, and only the first vertexCount are this frame's: a frame's quads
    // are written over the last frame's rather than cleared and made afresh.
    std::vector<Vertex> vertices;
    std::size_t vertexCount = 0;
    std::vector<Command> commands;
    std::vector<DepthItem> order, sortScratch;
    std::vector<LayerRun> layers;
    std::vector<std::uint32_t> ranks, byLayer;  // each command's layer run; the runs in order
    std::vector<int> indices;  // as the vertices: only the first indexCount are this frame's
    std::size_t indexCount = 0;
    std::vector<DrawBatch> batches;
    std::vector<ClipRect> clips;
    std::vector<int> clipStack;
};

}  // namespace engine
