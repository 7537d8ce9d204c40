#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>

namespace engine {

/// What a press on the field knows: where, on screen and in the world, and how far it moved
/// since the last event.
struct FieldPointerEvent {
    glm::vec2 screen{0, 0};
    glm::vec3 world{0, 0, 0};
    glm::vec2 screenDelta{0, 0};
};

/// Implemented by components on objects with a collider that the player can press and drag
/// (towers, slots). Only colliders on the main camera's event mask are reached.
class PointerTarget {
public:
    virtual ~PointerTarget() = default;
    virtual void OnPointerDown(const FieldPointerEvent&) {}
    virtual void OnDrag(const FieldPointerEvent&) {}
    virtual void OnPointerUp(const FieldPointerEvent&) {}
};

/// Delivers presses, drags and releases of the mouse or the first touch to the pointer target
/// under them on the field, unless the interface is under the pointer. Runs in the frame's
/// input phase, after the interface has had its turn.
class FieldPointer {
public:
    /// Installs it in the running world; `overInterface` tells whether a screen point lies on a
    /// widget that takes the pointer.
    static void Install(std::function<bool(glm::vec2 screen)> overInterface);
};

}  // namespace engine
