/*
 * Turns the mouse or the first touch into calls on widgets. Process reads the pointer and runs
 * Press, Move and Release in that order, then the wheel. Press finds its targets with RaycastAt,
 * which searches the canvases from the topmost, and HandlerAbove, which climbs from the hit
 * graphic to a component with the wanted interface; Move and Release work on what it stored.
 * Press, drag, focus and overlay stay in one static State between frames, as handles that are
 * resolved again by later steps.
 */
#include "engine/widgets/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <exception>
#include <type_traits>

namespace engine {
namespace {

struct Pointer {
    glm::vec2 screen{0, 0};
    bool present = false, down = false, up = false, held = false;
};

// What lasts from one frame to the next. The press and the drag may belong to different widgets,
// such as a button inside something that scrolls. The pressing flag is set even when a press hits
// nothing, and stays so until Release.
struct State {
    Handle<Component> press, drag, focus;
    Handle<Object> overlay;
    std::function<void()> dismiss;
    bool pressing = false, dragging = false;
    glm::vec2 pressCanvas{0, 0}, lastCanvas{0, 0};
};

State& Current() {
    static State state;
    return state;
}

// Any touch takes precedence over the mouse. An ended or cancelled touch counts as up and no
// longer held, so the two never overlap for a finger.
Pointer ReadPointer() {
    Pointer p;
    if (Input::touchCount() > 0) {
        const Touch& touch = Input::GetTouch(0);
        p.screen = touch.position;
        p.present = true;
        p.down = touch.phase == TouchPhase::Began;
        p.up = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        p.held = !p.up;
        return p;
    }
    p.screen = Input::mousePosition();
    p.present = Input::mousePresent();
    p.down = Input::GetMouseButtonDown(0);
    p.up = Input::GetMouseButtonUp(0);
    p.held = Input::GetMouseButton(0);
    return p;
}

// Logs an exception derived from std::exception and returns, so one failing widget does not keep
// the caller from finishing its own bookkeeping.
template <typename Call>
void Safely(const char* what, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error("{} of a widget failed: {}", what, error.what());
    }
}

// Searches the children before the object itself and the last sibling first, the reverse of
// drawing order, so the first hit is the one drawn on top.
Graphic* RaycastTree(Object& object, glm::vec2 screen, bool isRoot) {
    if (!object.activeInHierarchy()) return nullptr;
    // A nested canvas that is enabled gets its own turn in RaycastAt, so the walk through its
    // parent canvas stops at it.
    if (!isRoot) {
        if (auto* nested = object.GetComponent<Canvas>(); nested && nested->enabled())
            return nullptr;
    }
    auto* rect = object.GetComponent<RectTransform>();
    if (rect) {
        const auto* group = object.GetComponent<CanvasGroup>();
        if (group && group->enabled() && !group->blocksRaycasts) return nullptr;
    } else if (!isRoot) {
        // Only the root of a canvas may lack a box; elsewhere an object without one hides its
        // whole subtree from the pointer.
        return nullptr;
    }
    const auto* mask = object.GetComponent<RectMask>();
    const bool inside = rect && rect->ContainsScreenPoint(screen);
    // Children can reach outside their parent's box, so they are searched even when the point
    // misses it, unless an enabled mask cuts them off there.
    if (!(mask && mask->enabled() && !inside)) {
        const auto& children = object.children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (Graphic* hit = RaycastTree(**it, screen, false)) return hit;
    }
    if (!inside) return nullptr;
    const auto& components = object.AllComponents();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        auto* graphic = dynamic_cast<Graphic*>(it->get());
        if (graphic && graphic->enabled() && graphic->IsRaycastTarget()) return graphic;
    }
    return nullptr;
}

// A press handler may decline, and HandlerAbove then goes on to the next component or parent.
// Other kinds of handler take what reaches them.
template <typename Handler>
bool Takes(const Handler& handler) {
    if constexpr (std::is_same_v<Handler, PressHandler>)
        return handler.TakesPresses();
    else
        return true;
}

// Starts at the hit object itself. A press on the label of a drop-down row climbs from the label
// to the row, where the button is.
template <typename Handler>
Handler* HandlerAbove(const Graphic* hit) {
    if (!hit) return nullptr;
    for (const Object* o = &hit->object(); o; o = o->parent())
        for (const auto& component : o->AllComponents()) {
            auto* handler = dynamic_cast<Handler*>(component.get());
            if (handler && component->isActiveAndEnabled() && Takes(*handler)) return handler;
        }
    return nullptr;
}

// Gives null when the component is gone, is switched off or lacks the asked interface, so the
// steps after a press skip it.
template <typename Handler>
Handler* Held(const Handle<Component>& handle) {
    Component* component = handle.get();
    return component && component->isActiveAndEnabled() ? dynamic_cast<Handler*>(component)
                                                        : nullptr;
}

template <typename Handler>
Handle<Component> HandleTo(Handler* handler) {
    auto* component = dynamic_cast<Component*>(handler);
    return component ? component->handle() : Handle<Component>{};
}

void SetHeld(PressHandler* handler, bool held) {
    if (auto* selectable = dynamic_cast<Selectable*>(handler)) {
        selectable->SetPointerState(held, held);
    }
}

// The delta is measured from lastCanvas, so Move builds its event before overwriting that. Release
// comes after Move at the same point and normally sees a delta of zero.
PointerEvent EventAt(const State& state, glm::vec2 screen) {
    PointerEvent event;
    event.screen = screen;
    event.canvas = Canvas::ScreenToCanvas(screen);
    event.delta = event.canvas - state.lastCanvas;
    event.pressCanvas = state.pressCanvas;
    return event;
}

// With no overlay open every press counts as inside. With one open, a press that hits nothing is
// outside.
bool InsideOverlay(const State& state, const Graphic* hit) {
    const Object* overlay = state.overlay.get();
    if (!overlay) return true;
    return hit && (&hit->object() == overlay || hit->object().IsChildOf(*overlay));
}

void Press(State& state, glm::vec2 screen) {
    Graphic* hit = EventSystem::RaycastAt(screen);
    state.pressCanvas = state.lastCanvas = Canvas::ScreenToCanvas(screen);
    state.pressing = true;
    if (!InsideOverlay(state, hit)) {
        // The press closes the overlay and goes no further, as a player expects of a list.
        auto dismiss = std::move(state.dismiss);
        // Cleared before the callback runs, because it may come back here: a drop-down's Hide
        // calls CloseOverlay, which would otherwise reset the function while it is running. With
        // no press or drag stored, the rest of this press reaches no widget.
        state.overlay = {};
        state.dismiss = {};
        if (dismiss) Safely("Closing an overlay", dismiss);
        return;
    }
    auto* focusable = HandlerAbove<FocusHandler>(hit);
    // A press anywhere but on the focused widget takes the focus away at once. Giving it is left
    // to the widgets, as InputField does on a click.
    if (focusable != EventSystem::focused()) EventSystem::SetFocus(nullptr);
    PressHandler* press = HandlerAbove<PressHandler>(hit);
    state.press = HandleTo(press);
    state.drag = HandleTo(HandlerAbove<DragHandler>(hit));
    if (!press) return;
    SetHeld(press, true);
    const PointerEvent event = EventAt(state, screen);
    Safely("A press", [&] { press->OnPointerDown(event); });
}

void Move(State& state, glm::vec2 screen) {
    const PointerEvent event = EventAt(state, screen);
    state.lastCanvas = event.canvas;
    DragHandler* drag = Held<DragHandler>(state.drag);
    // Measured from where the press began, not from the last frame: an offset of (9, 9) is about
    // 12.7 units and starts a drag, while (12, 0) does not yet. Once started, the drag lasts until
    // release even if the pointer comes back.
    if (!state.dragging && drag &&
        glm::distance(event.canvas, state.pressCanvas) > EventSystem::kDragThreshold) {
        state.dragging = true;
        // Casting to void* gives the address of the whole object, so two interfaces of one widget
        // compare equal although their own pointers may differ. A widget that handles both keeps
        // its press during the drag.
        if (PressHandler* press = Held<PressHandler>(state.press);
            press && dynamic_cast<void*>(press) != dynamic_cast<void*>(drag)) {
            // The drag takes the press over: no click will follow.
            SetHeld(press, false);
            Safely("A release", [&] { press->OnPointerUp(event); });
            state.press = {};
        }
        Safely("A drag", [&] { drag->OnBeginDrag(event); });
    }
    // Also runs in the frame that begins the drag, with the same event, so that frame's movement
    // is passed on.
    if (state.dragging && drag && event.delta != glm::vec2{0, 0})
        Safely("A drag", [&] { drag->OnDrag(event); });
    if (auto* selectable = Held<Selectable>(state.press)) {
        // The press stays held while the pointer is elsewhere; only the inside state changes, and
        // it comes back when the pointer returns.
        const bool inside =
            HandlerAbove<PressHandler>(EventSystem::RaycastAt(screen)) == selectable;
        selectable->SetPointerState(true, inside);
    }
}

// Ends the drag, releases the press and only then clicks, if the pointer is still over the same
// handler. A press that a drag took over was cleared in Move and gets neither call here.
void Release(State& state, glm::vec2 screen) {
    const PointerEvent event = EventAt(state, screen);
    if (DragHandler* drag = Held<DragHandler>(state.drag); drag && state.dragging)
        Safely("A drag", [&] { drag->OnEndDrag(event); });
    if (PressHandler* press = Held<PressHandler>(state.press)) {
        SetHeld(press, false);
        Safely("A release", [&] { press->OnPointerUp(event); });
        if (HandlerAbove<PressHandler>(EventSystem::RaycastAt(screen)) == press)
            Safely("A click", [&] { press->OnPointerClick(event); });
    }
    state.press = state.drag = {};
    state.pressing = state.dragging = false;
}

void Scroll(glm::vec2 screen, glm::vec2 steps) {
    auto* handler = HandlerAbove<ScrollHandler>(EventSystem::RaycastAt(screen));
    if (!handler) return;
    PointerEvent event;
    event.screen = screen;
    event.canvas = Canvas::ScreenToCanvas(screen);
    event.scroll = steps;
    Safely("A scroll", [&] { handler->OnScroll(event); });
}

std::string PathOf(const Object& object) {
    std::string path = object.name();
    for (const Object* o = object.parent(); o; o = o->parent()) path.insert(0, o->name() + '/');
    return path;
}

}  // namespace

void EventSystem::Process() {
    State& state = Current();
    const Pointer p = ReadPointer();
    // A press and release within one frame pass through all three steps.
    if (p.down) Press(state, p.screen);
    if (state.pressing && (p.held || p.up)) Move(state, p.screen);
    // Being no longer held also ends the press, which covers a release whose up state was not
    // seen.
    if (state.pressing && (p.up || !p.held)) Release(state, p.screen);
    const glm::vec2 wheel = Input::mouseScrollDelta();
    if (wheel != glm::vec2{0, 0} && Input::mousePresent()) Scroll(Input::mousePosition(), wheel);
}

bool EventSystem::IsPointerOverWidget() {
    const Pointer p = ReadPointer();
    return p.present && RaycastAt(p.screen) != nullptr;
}

Graphic* EventSystem::RaycastAt(glm::vec2 screen) {
    const std::vector<Canvas*> order = Canvas::DrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Object& root = (*it)->object();
        // The walk starts at the canvas itself, so the groups above a nested canvas have to be
        // asked here.
        if (root.parent() && !InheritedAt(*root.parent()).blocksRaycasts) continue;
        if (Graphic* hit = RaycastTree(root, screen, true)) return hit;
    }
    return nullptr;
}

std::vector<ReachableItem> EventSystem::ReachableItems() {
    std::vector<ReachableItem> items;
    for (Canvas* canvas : Canvas::DrawOrder()) {
        std::vector<Selectable*> found;
        canvas->object().GetComponentsInChildren(found);
        for (Selectable* widget : found) {
            if (!widget->isActiveAndEnabled() || !widget->IsInteractable()) continue;
            // The search also enters nested canvases, whose widgets would otherwise be listed more
            // than once.
            if (Canvas::Of(widget->object()) != canvas) continue;  // listed with its own canvas
            const auto* rect = widget->object().GetComponent<RectTransform>();
            if (!rect) continue;
            const Rect& box = rect->rect();
            // The box is in the widget's own units: {10, 20, 100, 40} has its centre at (60, 40),
            // which then goes to canvas units and on to pixels.
            const glm::vec2 centre = Canvas::CanvasToScreen(
                rect->ToCanvas().Apply({box.x + box.w * 0.5f, box.y + box.h * 0.5f}));
            // Leaves out a widget whose centre is covered by another or cut off by a mask.
            if (HandlerAbove<PressHandler>(RaycastAt(centre)) != widget) continue;
            const Text* label = widget->object().GetComponentInChildren<Text>();
            items.push_back(
                {PathOf(widget->object()), label ? label->text() : std::string{}, centre, widget});
        }
    }
    return items;
}

void EventSystem::SetFocus(FocusHandler* widget) {
    State& state = Current();
    FocusHandler* previous = Held<FocusHandler>(state.focus);
    if (previous == widget) return;
    // Stored before the callbacks, so code that OnBlur runs already sees the new focus.
    state.focus = HandleTo(widget);
    if (previous) Safely("Losing the focus", [&] { previous->OnBlur(); });
    if (widget) Safely("Taking the focus", [&] { widget->OnFocus(); });
}

FocusHandler* EventSystem::focused() {
    return Held<FocusHandler>(Current().focus);
}

// There is room for one overlay: opening another replaces the first without calling its dismiss.
void EventSystem::OpenOverlay(Object& overlay, std::function<void()> dismiss) {
    State& state = Current();
    state.overlay = overlay.handle();
    state.dismiss = std::move(dismiss);
}

// Ignores an object that is not the open overlay, so hiding one list cannot unregister another.
void EventSystem::CloseOverlay(const Object& overlay) {
    State& state = Current();
    if (state.overlay.get() != &overlay) return;
    state.overlay = {};
    state.dismiss = {};
}

// Drops everything silently: no release, blur or dismiss is sent.
void EventSystem::Reset() {
    Current() = State{};
}

}  // namespace engine
