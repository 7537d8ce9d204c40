#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// An axis-aligned box in world units.
struct Aabb {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 Center() const { return (min + max) * 0.5f; }
    glm::vec2 Extents() const { return (max - min) * 0.5f; }
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    /// The smallest box holding both.
    Aabb Merged(const Aabb& other) const;
    /// This box grown by `amount` on every side.
    Aabb Expanded(glm::vec2 amount) const { return {min - amount, max + amount}; }
};

/// Where the owner of a collider stands: position, rotation in radians (counter-clockwise) and
/// scale, applied as scale, then rotation, then position. A negative scale mirrors.
struct Pose2D {
    glm::vec2 position{0.0f};
    float rotation = 0.0f;
    glm::vec2 scale{1.0f};
};

/// The answer of a ray cast. `distance` is in world units along the ray; a ray that starts inside
/// a solid shape hits at once, with the normal facing back along the ray.
struct RayHit {
    bool hit = false;
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
    float distance = 0.0f;
};

/// The point of the segment [a, b] nearest to p.
glm::vec2 ClosestPointOnSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b);

}  // namespace engine
