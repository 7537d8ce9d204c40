#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace game {

/// How a manager becomes the one reachable instance of its class. The first one to register wins:
/// a copy that a later scene brings along removes its whole object and leaves the first untouched.
class MonoBehaviorExtensions {
public:
    MonoBehaviorExtensions() = delete;

    /// Registers `self` in its class's `Instance` slot; with `persist`, the topmost parent of its
    /// object survives scene loads, so the whole hierarchy does. False when `self` was the copy
    /// and is on its way out.
    template <typename T>
    static bool SetupSingleton(T& self, engine::Handle<T>& instance, bool persist) {
        T* current = instance.get();
        if (current && current != &self) {
            engine::World::Get().Destroy(self.object());
            return false;
        }
        instance = self.template handle<T>();
        if (persist) engine::World::Get().KeepAcrossLoads(Topmost(self.object()));
        return true;
    }

private:
    static engine::Object& Topmost(engine::Object& object) {
        engine::Object* top = &object;
        while (top->parent()) top = top->parent();
        return *top;
    }
};

}  // namespace game
