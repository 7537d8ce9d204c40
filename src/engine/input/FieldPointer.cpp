/*
 * Turns the pointer state in `Input` into press, drag and release calls on one component at a
 * time. A system in the world's input phase reads the pointer each frame, looks for a target under
 * it when it goes down, and keeps that target until the release, wherever the pointer goes
 * meanwhile. The press lives between frames in a `Press` shared by the copies of the system's
 * function.
 */
#include "engine/input/FieldPointer.h"

#include "engine/drawing/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// The target is kept as a handle because it may be gone before the release; the handle is resolved
// and tested at each use.
struct Press {
    Handle<Component> target;
    glm::vec2 last{0, 0};
    bool active = false;
};

// The pointer's screen position and whether it went down, came up or is held, from the first
// touch or else the mouse. A quick click goes down and up within one frame.
bool ReadPointer(glm::vec2& position, bool& down, bool& up, bool& held) {
    if (Input::touchCount() > 0) {
        const Touch& touch = Input::GetTouch(0);
        position = touch.position;
        down = touch.phase == TouchPhase::Began;
        up = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        held = !up;
        return true;
    }
    position = Input::mousePosition();
    down = Input::GetMouseButtonDown(0);
    up = Input::GetMouseButtonUp(0);
    held = Input::GetMouseButton(0);
    return Input::mousePresent();
}

// `Component` and `PointerTarget` are unrelated types, so this casts across; null means the
// component takes no presses.
PointerTarget* TargetOf(Component* component) {
    return dynamic_cast<PointerTarget*>(component);
}

Component* FindTarget(glm::vec3 world, std::uint32_t mask) {
    Collider2D* hits[8];
    const int count = Collider2D::OverlapPoint({world.x, world.y}, mask, hits);
    for (int i = 0; i < count; ++i)
        for (const auto& component : hits[i]->object().AllComponents())
            if (TargetOf(component.get()) && component->isActiveAndEnabled())
                return component.get();
    return nullptr;
}

}  // namespace

void FieldPointer::Install(std::function<bool(glm::vec2 screen)> overInterface) {
    auto press = std::make_shared<Press>();
    World::Get().AddSystem(World::Phase::Input, [press, overInterface = std::move(overInterface)] {
        glm::vec2 position;
        bool down = false, up = false, held = false;
        if (!ReadPointer(position, down, up, held)) return;
        const Camera* camera = Camera::main();
        if (!camera) return;
        FieldPointerEvent event{position, camera->ScreenToWorldPoint(position),
                                position - press->last};
        // The interface blocks only the start of a press: a drag begun on the field goes on across
        // widgets.
        if (down && !(overInterface && overInterface(position))) {
            if (Component* target = FindTarget(event.world, camera->eventMask)) {
                press->target = target->handle();
                press->active = true;
                // `last` may come from an earlier touch elsewhere, so a press starts without
                // movement.
                event.screenDelta = {0, 0};
                TargetOf(target)->OnPointerDown(event);
            }
        } else if (press->active && event.screenDelta != glm::vec2{0, 0}) {
            if (Component* target = press->target.get()) TargetOf(target)->OnDrag(event);
        }
        // Not an `else`: a click that goes down and up within one frame gets both calls here.
        if (press->active && (up || !held)) {
            press->active = false;
            if (Component* target = press->target.get()) TargetOf(target)->OnPointerUp(event);
        }
        press->last = position;
    });
}

}  // namespace engine
