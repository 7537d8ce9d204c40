#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

#include <string_view>

namespace engine {

class Object;
class World;

/// Behaviour attached to a scene object. The world calls it through its life:
/// `OnCreate` once, when its scene or template copy is fully built (active or not), in order of
/// `CreationOrder` so that managers come first; `OnEnable` / `OnDisable` whenever it becomes
/// active and enabled or stops being so, after the whole subtree has been marked; `Start` once,
/// before its first update while enabled; `Update` and `LateUpdate` each frame. Components that
/// do not override an update are dropped from the update lists after one call.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    Object& object() const { return *owner; }
    bool enabled() const { return isEnabled; }
    void SetEnabled(bool enable);
    /// Enabled, and its object is active in the hierarchy.
    bool isActiveAndEnabled() const;

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    template <typename T = Component>
    Handle<T> handle() {
        return Handle<T>(static_cast<T*>(this), LifeOf());
    }

    /// Lower values are created first; managers that others look up in their `OnCreate` use a
    /// negative order.
    virtual int CreationOrder() const { return 0; }
    /// Called by an animator on the same object when one of its clips passes a named event.
    virtual void OnAnimationEvent(std::string_view /*name*/) {}
    /// The app went to the background (minimised) or came back.
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// The app is about to end; the last chance to save.
    virtual void OnApplicationQuit() {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class World;
    std::weak_ptr<Lifetime> LifeOf() const;

    Object* owner = nullptr;
    bool isEnabled = true;
    bool created = false;
    bool started = false;
    bool running = false;  // OnEnable has run without a matching OnDisable
    bool updates = true;   // cleared when the default Update runs
    bool lateUpdates = true;
    bool startQueued = false;
    int routineCount = 0;
    int updateSlot = -1;  // places in the world's update lists, -1 when not on them
    int lateSlot = -1;
};

}  // namespace engine
