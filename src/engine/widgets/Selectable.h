#pragma once

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/widgets/PointerHandlers.h"

#include <exception>
#include <functional>
#include <vector>

namespace engine {

/// Base of the widgets that the player presses: a flag that locks it, a tint over the whole
/// widget while it is locked, and a slight sink while it is held.
class Selectable : public Component, public PressHandler {
public:
    bool interactable = true;
    Color disabledTint = Color::Rgb(0xa8a8a8, 230);
    /// The widget's scale while the pointer holds it down over it.
    float pressedScale = 1;

    /// The flag, the groups above, and the object active.
    bool IsInteractable() const;
    /// Held down with the pointer over it.
    bool IsPressed() const { return held && pointerInside; }
    float VisualScale() const { return IsPressed() && IsInteractable() ? pressedScale : 1; }
    Color VisualTint() const { return IsInteractable() ? Color::White() : disabledTint; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Whether the pointer holds it down, and is over it; the event system keeps these.
    void SetPointerState(bool isHeld, bool isInside) {
        held = isHeld;
        pointerInside = isInside;
    }

private:
    bool held = false;
    bool pointerInside = false;
};

/// A pressable widget that calls its listeners on a click (a press and release over it).
class Button final : public Selectable {
public:
    Button() { pressedScale = 0.95f; }
    std::vector<std::function<void()>> onClick;

    /// Calls the listeners as a click would, if the button is interactable.
    void Click();
    void OnPointerClick(const PointerEvent& event) override;
};

void ReportListenerError(const char* what);

/// Calls each listener with the arguments; one that throws is logged and the rest still run.
template <typename Signature, typename... Args>
void CallListeners(const std::vector<std::function<Signature>>& listeners, const Args&... args) {
    // A listener may add or remove listeners of the same list.
    const auto copy = listeners;  // NOLINT(performance-unnecessary-copy-initialization)
    for (const auto& listener : copy) {
        if (!listener) continue;
        try {
            listener(args...);
        } catch (const std::exception& error) {
            ReportListenerError(error.what());
        }
    }
}

}  // namespace engine
