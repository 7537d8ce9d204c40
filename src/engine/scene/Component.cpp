/*
 * Passes a component's enabled flag and its routines on to the world, whose scheduler runs the
 * routines with this component as their owner.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

Component::~Component() {
    World::Get().Forget(*this);
}

void Component::SetEnabled(bool enable) {
    if (enable == isEnabled) return;
    isEnabled = enable;
    // Without an owner, or under an inactive object, only the flag changes and the world is not
    // told.
    if (!owner || !owner->activeInHierarchy()) return;
    if (enable)
        World::Get().Enable(*this);
    else
        World::Get().Disable(*this);
}

bool Component::isActiveAndEnabled() const {
    return isEnabled && owner && owner->activeInHierarchy() && !owner->destroyed();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    ++routineCount;
    return World::Get().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    World::Get().routines().Stop(handle);
    handle.Reset();
}

void Component::StopAllRoutines() {
    // A component whose count is zero skips the scheduler.
    if (routineCount == 0) return;
    World::Get().routines().StopAllOf(*this);
    routineCount = 0;
}

void Component::Update() {
    updates = false;
}
void Component::LateUpdate() {
    lateUpdates = false;
}

std::weak_ptr<Lifetime> Component::LifeOf() const {
    return owner->life;
}

}  // namespace engine
