#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// One step of the pointer (the mouse, or the first finger) as a widget sees it.
struct PointerEvent {
    glm::vec2 screen{0, 0};       // where it is, in screen pixels
    glm::vec2 canvas{0, 0};       // the same on the canvas
    glm::vec2 delta{0, 0};        // canvas units moved since the last event
    glm::vec2 pressCanvas{0, 0};  // where the press began, on the canvas
    glm::vec2 scroll{0, 0};       // wheel steps, positive y away from the player
};

/// Widgets that take presses: the event system gives them the press that lands on them or on
/// anything they hold, the release, and a click when the release lands on them as well.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    /// False lets presses pass on to the handler above (a text with no links in it).
    virtual bool TakesPresses() const { return true; }
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

/// Widgets that follow a drag; once a press moves far enough the drag takes it over from any
/// press handler, which then gets no click.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

/// Widgets that the mouse wheel moves.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// Widgets that take typed text while they have the focus; a press anywhere else takes it away.
class FocusHandler {
public:
    virtual ~FocusHandler() = default;
    virtual void OnFocus() {}
    virtual void OnBlur() {}
};

}  // namespace engine
