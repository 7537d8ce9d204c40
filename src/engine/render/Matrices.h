#pragma once

#include <glm/mat3x2.hpp>
#include <glm/vec2.hpp>

namespace engine {

// Helpers for the 2x3 transforms that the draw calls take: columns are the images of the x and
// y axes and the translation.

inline glm::vec2 Transform(const glm::mat3x2& m, glm::vec2 p) {
    return m[0] * p.x + m[1] * p.y + m[2];
}

/// The transform that applies `inner` first, then `outer`.
inline glm::mat3x2 Compose(const glm::mat3x2& outer, const glm::mat3x2& inner) {
    return glm::mat3x2(outer[0] * inner[0].x + outer[1] * inner[0].y,
                       outer[0] * inner[1].x + outer[1] * inner[1].y, Transform(outer, inner[2]));
}

inline glm::mat3x2 Translation(glm::vec2 by) {
    return glm::mat3x2({1, 0}, {0, 1}, by);
}
inline glm::mat3x2 Scaling(glm::vec2 by) {
    return glm::mat3x2({by.x, 0}, {0, by.y}, {0, 0});
}

}  // namespace engine
