/*
 * Decides whether a widget responds at the moment and turns clicks into listener calls; pointer
 * clicks and calls from code go through the same check in Click.
 */
#include "engine/widgets/Selectable.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Canvas.h"

namespace engine {

void ReportListenerError(const char* what) {
    Log::Error("a widget's listener failed: {}", what);
}

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && InheritedAt(object()).interactable;
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {}

// The lock is read at the click itself, so a button locked while held down calls nothing on
// release.
void Button::Click() {
    if (IsInteractable()) CallListeners(onClick);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    Click();
}

}  // namespace engine
