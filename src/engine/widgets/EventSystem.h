#pragma once

#include "engine/widgets/PointerHandlers.h"

#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Graphic;
class Object;
class Selectable;

/// A widget that the player can reach now, as playtest lists them.
struct ReachableItem {
    std::string path;  // object names from the root, slash-separated
    std::string text;  // the first text below it, or empty
    glm::vec2 screen;  // the centre of its box, in screen pixels
    Selectable* widget;
};

/// Hands the pointer (the mouse, or the first finger) to the interface in the input phase. A
/// press goes to the topmost widget under it that the pointer stops on (active, not let through
/// by a group, inside every mask above it) and from there up to the first widget that handles
/// presses; a drag that moves far enough goes to the first that handles drags; the wheel to the
/// first that scrolls. The field asks whether the pointer is over the interface before it
/// takes a press of its own.
class EventSystem {
public:
    /// How far a press moves, in canvas units, before it becomes a drag.
    static constexpr float kDragThreshold = 12;

    /// One frame of pointer handling; the world's input phase runs it.
    static void Process();
    /// Whether the pointer is over a widget that stops it.
    static bool IsPointerOverWidget();
    /// The topmost widget that stops the pointer at a screen point, or null.
    static Graphic* RaycastAt(glm::vec2 screen);
    /// Buttons, toggles, lists and fields that are active, interactable and uncovered at their
    /// centre, in drawing order.
    static std::vector<ReachableItem> ReachableItems();

    /// Gives the focus to a widget (null: to none), taking it from the one that had it.
    static void SetFocus(FocusHandler* widget);
    static FocusHandler* focused();
    /// While an overlay is open (a drop-down list), a press outside it only calls `dismiss`.
    static void OpenOverlay(Object& overlay, std::function<void()> dismiss);
    static void CloseOverlay(const Object& overlay);
    /// Forgets presses, focus and overlay; for tests and scene changes.
    static void Reset();
};

}  // namespace engine
