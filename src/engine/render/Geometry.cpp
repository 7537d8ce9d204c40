#include "engine/render/Geometry.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

glm::vec2 Apply(const glm::mat3x2& m, glm::vec2 p) {
    return m[0] * p.x + m[1] * p.y + m[2];
}

Vertex MakeVertex(const glm::mat3x2& m, glm::vec2 local, glm::vec2 uv, Color color) {
    return {Apply(m, local), color, uv};
}

glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, glm::vec2 t) {
    return a + (b - a) * t;
}

// One corner of a rectangle and the matching texture corner, scaled by where in the rect it is.
Vertex RectPoint(const glm::mat3x2& m, const Rect& rect, const UvRect& uv, glm::vec2 at,
                 Color color) {
    const glm::vec2 local = Lerp({rect.x, rect.y}, {rect.x + rect.w, rect.y + rect.h}, at);
    return MakeVertex(m, local, Lerp({uv.u0, uv.v0}, {uv.u1, uv.v1}, at), color);
}

// Shrinks a pair of borders evenly when they do not fit in the length.
void FitBorders(float length, float& first, float& second) {
    const float sum = first + second;
    if (sum > length && sum > 0) {
        const float scale = std::max(0.0f, length) / sum;
        first *= scale;
        second *= scale;
    }
}

// The point where a ray from the centre of [-1, 1]² at `degrees` from straight up (clockwise,
// y down) leaves the square.
glm::vec2 SquareEdge(float degrees) {
    const float radians = degrees * 3.14159265358979f / 180.0f;
    const glm::vec2 direction{std::sin(radians), -std::cos(radians)};
    return direction / std::max(std::fabs(direction.x), std::fabs(direction.y));
}

}  // namespace

bool OnScreen(const glm::mat3x2& toScreen, const Rect& rect, glm::vec2 viewport) {
    // The mapped rectangle is a parallelogram: its centre, give or take half of each mapped side.
    const glm::vec2 centre = Apply(toScreen, {rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f});
    const glm::vec2 across = toScreen[0] * (rect.w * 0.5f), down = toScreen[1] * (rect.h * 0.5f);
    // std::fabs clears the sign bit; glm::abs compares and branches, and the signs of a crowd's
    // turned parts are anyone's guess.
    const glm::vec2 reach{std::fabs(across.x) + std::fabs(down.x),
                          std::fabs(across.y) + std::fabs(down.y)};
    const bool outside = centre.x + reach.x < 0 || centre.x - reach.x > viewport.x ||
                         centre.y + reach.y < 0 || centre.y - reach.y > viewport.y;
    return !outside;
}

int WriteNineSlice(Vertex* out, const glm::mat3x2& toScreen, const Rect& rect,
                   glm::vec2 pictureSize, const Borders& borders, const UvRect& uv, Color color) {
    float left = std::max(0.0f, borders.left), right = std::max(0.0f, borders.right);
    float top = std::max(0.0f, borders.top), bottom = std::max(0.0f, borders.bottom);
    const float uvLeft = pictureSize.x > 0 ? left / pictureSize.x : 0;
    const float uvRight = pictureSize.x > 0 ? right / pictureSize.x : 0;
    const float uvTop = pictureSize.y > 0 ? top / pictureSize.y : 0;
    const float uvBottom = pictureSize.y > 0 ? bottom / pictureSize.y : 0;
    FitBorders(rect.w, left, right);
    FitBorders(rect.h, top, bottom);

    const float xs[4] = {rect.x, rect.x + left, rect.x + rect.w - right, rect.x + rect.w};
    const float ys[4] = {rect.y, rect.y + top, rect.y + rect.h - bottom, rect.y + rect.h};
    const float du = uv.u1 - uv.u0, dv = uv.v1 - uv.v0;
    const float us[4] = {uv.u0, uv.u0 + du * uvLeft, uv.u1 - du * uvRight, uv.u1};
    const float vs[4] = {uv.v0, uv.v0 + dv * uvTop, uv.v1 - dv * uvBottom, uv.v1};

    int written = 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            const Rect piece{xs[column], ys[row], xs[column + 1] - xs[column],
                             ys[row + 1] - ys[row]};
            WriteQuad(out + 4 * static_cast<std::ptrdiff_t>(written), toScreen, piece,
                      {us[column], vs[row], us[column + 1], vs[row + 1]}, color);
            ++written;
        }
    }
    return written;
}

int WriteFill(Vertex* out, const glm::mat3x2& toScreen, const Rect& rect, const Fill& fill,
              const UvRect& uv, Color color) {
    const float amount = std::isnan(fill.amount) ? 0.0f : std::clamp(fill.amount, 0.0f, 1.0f);
    if (amount <= 0) return 0;
    const bool fromStart = fill.origin == FillOrigin::Start;
    if (fill.method == FillMethod::Horizontal) {
        const glm::vec2 low{fromStart ? 0 : 1 - amount, 0}, high{fromStart ? amount : 1, 1};
        const Rect part{rect.x + rect.w * low.x, rect.y, rect.w * (high.x - low.x), rect.h};
        const float du = uv.u1 - uv.u0;
        WriteQuad(out, toScreen, part, {uv.u0 + du * low.x, uv.v0, uv.u0 + du * high.x, uv.v1},
                  color);
        return 1;
    }
    if (fill.method == FillMethod::Vertical) {
        // Start is the bottom, which is the far end in picture coordinates.
        const float low = fromStart ? 1 - amount : 0, high = fromStart ? 1 : amount;
        const Rect part{rect.x, rect.y + rect.h * low, rect.w, rect.h * (high - low)};
        const float dv = uv.v1 - uv.v0;
        WriteQuad(out, toScreen, part, {uv.u0, uv.v0 + dv * low, uv.u1, uv.v0 + dv * high}, color);
        return 1;
    }
    // Radial: up to eight triangles from the centre, one per eighth of the square's edge, each
    // written as a quad whose last corner repeats.
    const float sweep = amount * 360.0f;
    const auto toRect = [&](glm::vec2 square) {
        if (!fill.clockwise) square.x = -square.x;
        if (!fromStart) square = -square;
        const glm::vec2 at = (square + 1.0f) * 0.5f;
        return RectPoint(toScreen, rect, uv, at, color);
    };
    int written = 0;
    for (int eighth = 0; eighth < 8 && eighth * 45.0f < sweep; ++eighth) {
        const float end = std::min((eighth + 1) * 45.0f, sweep);
        Vertex* quad = out + 4 * static_cast<std::ptrdiff_t>(written);
        quad[0] = toRect({0, 0});
        quad[1] = toRect(SquareEdge(eighth * 45.0f));
        quad[2] = toRect(SquareEdge(end));
        quad[3] = quad[2];
        ++written;
    }
    return written;
}

int PolylineQuadCount(std::size_t pointCount, bool closed) {
    if (pointCount < 2) return 0;
    return static_cast<int>(closed ? pointCount : pointCount - 1);
}

int WritePolyline(Vertex* out, const glm::mat3x2& toScreen, std::span<const glm::vec2> points,
                  float width, bool closed, glm::vec2 uv, Color color) {
    const int segments = PolylineQuadCount(points.size(), closed);
    if (segments == 0) return 0;
    const std::size_t count = points.size();
    const float half = width * 0.5f;
    const auto normalOf = [&](std::size_t from, std::size_t to) {
        const glm::vec2 along = points[to] - points[from];
        const float length = glm::length(along);
        return length > 0 ? glm::vec2{-along.y, along.x} / length : glm::vec2{0, 0};
    };
    // The offset of each point: along the mitre of its two segments, capped so that a sharp turn
    // does not throw a spike across the screen.
    const auto offsetAt = [&](std::size_t i) {
        const bool hasPrevious = closed || i > 0;
        const bool hasNext = closed || i + 1 < count;
        const glm::vec2 before = hasPrevious ? normalOf((i + count - 1) % count, i) : glm::vec2{};
        const glm::vec2 after = hasNext ? normalOf(i, (i + 1) % count) : glm::vec2{};
        if (!hasPrevious) return after * half;
        if (!hasNext) return before * half;
        const glm::vec2 sum = before + after;
        const float sumLength = glm::length(sum);
        if (sumLength < 1e-4f) return after * half;
        const glm::vec2 mitre = sum / sumLength;
        const float cosine = std::max(glm::dot(mitre, after), 0.5f);
        return mitre * (half / cosine);
    };
    glm::vec2 firstOffset = offsetAt(0), offset = firstOffset;
    for (int s = 0; s < segments; ++s) {
        const std::size_t next = (static_cast<std::size_t>(s) + 1) % count;
        const glm::vec2 nextOffset = next == 0 ? firstOffset : offsetAt(next);
        const glm::vec2 a = points[static_cast<std::size_t>(s)], b = points[next];
        Vertex* quad = out + 4 * static_cast<std::ptrdiff_t>(s);
        quad[0] = MakeVertex(toScreen, a + offset, uv, color);
        quad[1] = MakeVertex(toScreen, b + nextOffset, uv, color);
        quad[2] = MakeVertex(toScreen, a - offset, uv, color);
        quad[3] = MakeVertex(toScreen, b - nextOffset, uv, color);
        offset = nextOffset;
    }
    return segments;
}

}  // namespace engine
