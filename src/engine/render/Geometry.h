#pragma once

#include <glm/mat3x2.hpp>
#include <glm/vec2.hpp>

#include <span>

#include "engine/render/DrawList.h"

namespace engine {

/// A rectangle in a primitive's own units; y grows downwards, as in the pictures.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
};

/// Where a picture lies in its atlas page, in texture coordinates.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

/// Borders of a nine-slice picture: left, top, right, bottom, in the picture's own units.
struct Borders {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return left <= 0 && top <= 0 && right <= 0 && bottom <= 0; }
};

/// How a filled image shows part of itself: bars grow from one end, cooldown dials sweep.
enum class FillMethod { Horizontal, Vertical, Radial };
/// Horizontal: the left end (Start) or right; vertical: the bottom (Start) or top; radial: the
/// sweep begins at the top (Start) or bottom.
enum class FillOrigin { Start, End };

struct Fill {
    FillMethod method = FillMethod::Horizontal;
    FillOrigin origin = FillOrigin::Start;
    bool clockwise = true;  // radial only
    float amount = 1;       // in [0, 1]
};

// The writers below turn a primitive into quads (four vertices in the order of
// DrawList::AddQuads). Each transform maps the primitive's own units to screen pixels. They
// return the number of quads written; out must hold the stated maximum.

// The writer of nearly every quad of a frame, here to be inlined into the loops that call it.
inline void WriteQuad(Vertex* out, const glm::mat3x2& toScreen, const Rect& rect, const UvRect& uv,
                      Color color) {
    // The corners that a rect's corner at (0 or 1, 0 or 1) of the way across gives, without the
    // multiplications by 0 and 1.
    const auto apply = [&toScreen](float x, float y) {
        return toScreen[0] * x + toScreen[1] * y + toScreen[2];
    };
    const float x1 = rect.x + ((rect.x + rect.w) - rect.x);
    const float y1 = rect.y + ((rect.y + rect.h) - rect.y);
    const float u1 = uv.u0 + (uv.u1 - uv.u0), v1 = uv.v0 + (uv.v1 - uv.v0);
    out[0] = {apply(rect.x, rect.y), color, {uv.u0, uv.v0}};
    out[1] = {apply(x1, rect.y), color, {u1, uv.v0}};
    out[2] = {apply(rect.x, y1), color, {uv.u0, v1}};
    out[3] = {apply(x1, y1), color, {u1, v1}};
}

/// Whether any of a rectangle, mapped by `toScreen`, may show on a screen of `viewport` pixels.
/// A transform that is not a number answers yes: what it draws is the caller's to judge.
bool OnScreen(const glm::mat3x2& toScreen, const Rect& rect, glm::vec2 viewport);

inline constexpr int kMaxNineSliceQuads = 9;
/// A picture of `pictureSize` with `borders` stretched over `rect`: corners keep their size,
/// edges stretch one way, the middle both. Borders shrink evenly when the rect is too small.
int WriteNineSlice(Vertex* out, const glm::mat3x2& toScreen, const Rect& rect,
                   glm::vec2 pictureSize, const Borders& borders, const UvRect& uv, Color color);

inline constexpr int kMaxFillQuads = 8;
/// The shown part of a filled image; an amount of 0 (or NaN) writes nothing.
int WriteFill(Vertex* out, const glm::mat3x2& toScreen, const Rect& rect, const Fill& fill,
              const UvRect& uv, Color color);

/// Quads for a polyline of `points` and `width`, mitred at the joints; a closed line joins its
/// last point to its first. A line of fewer than two points writes nothing.
int PolylineQuadCount(std::size_t pointCount, bool closed);
int WritePolyline(Vertex* out, const glm::mat3x2& toScreen, std::span<const glm::vec2> points,
                  float width, bool closed, glm::vec2 uv, Color color);

}  // namespace engine
