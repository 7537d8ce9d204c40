#pragma once

#include <glm/vec2.hpp>

#include <variant>
#include <vector>

namespace engine {

/// A rectangle of the given full size, centred on the collider's offset.
struct BoxShape {
    glm::vec2 size{1.0f};
};

struct CircleShape {
    float radius = 0.5f;
};

/// A closed outline, convex or concave, kept as its edges. Two points make a single segment that
/// has no inside; fewer make nothing that can be hit.
struct PolygonShape {
    std::vector<glm::vec2> points;
};

using ColliderShape = std::variant<BoxShape, CircleShape, PolygonShape>;

}  // namespace engine
