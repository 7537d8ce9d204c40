#pragma once

#include "engine/scene/Object.h"
#include "engine/widgets/RectTransform.h"

#include <glm/common.hpp>

namespace playing {

/// The bounds of a widget's corners on the canvas, whose y grows downwards.
struct Box {
    glm::vec2 min{1e9f}, max{-1e9f};
};

inline Box BoxOf(const engine::Object& object) {
    Box box;
    for (const glm::vec2 corner : object.GetComponent<engine::RectTransform>()->WorldCorners()) {
        box.min = glm::min(box.min, corner);
        box.max = glm::max(box.max, corner);
    }
    return box;
}

}  // namespace playing
