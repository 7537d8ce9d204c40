/*
 * Joins boxes and finds the nearest point on a segment, for the collider code.
 */
#include "engine/physics/Geometry.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {

Aabb Aabb::Merged(const Aabb& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
}

glm::vec2 ClosestPointOnSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    // A segment of no length would divide by zero below; its one point is the answer.
    if (lengthSquared <= 0.0f) return a;
    const float t = glm::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f);
    return a + ab * t;
}

}  // namespace engine
