#pragma once

#include "engine/scene/Component.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// Answers "is this component a T?" by remembering the answer for each concrete component class.
/// Objects are asked for the same few kinds of component every frame (the interface's drawing
/// asks each of its objects for five), and a dynamic_cast that fails walks the whole class tree
/// comparing names; a remembered answer is one probe of a small table.
template <typename T>
class ComponentKinds {
public:
    static T* As(Component& component) {
        const std::type_info* type = &typeid(component);
        std::size_t slot = (reinterpret_cast<std::uintptr_t>(type) >> 4) & (kSlots - 1);
        for (; table[slot].type; slot = (slot + 1) & (kSlots - 1))
            if (table[slot].type == type) return table[slot].is ? Cast(component) : nullptr;
        T* found = dynamic_cast<T*>(&component);
        // A full table still answers, only more slowly; it keeps a quarter free for probing.
        if (used < kSlots / 4 * 3) {
            table[slot] = {type, found != nullptr};
            ++used;
        }
        return found;
    }

private:
    static constexpr std::size_t kSlots = 128;  // more than the game has component classes
    struct Answer {
        const std::type_info* type;
        bool is;
    };

    static T* Cast(Component& component) {
        // Components derive from Component alone; interfaces beside it need the cross-cast.
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(&component);
        else
            return dynamic_cast<T*>(&component);
    }

    // Plain arrays: nothing to construct before first use or to destroy after the last.
    static inline Answer table[kSlots] = {};
    static inline std::size_t used = 0;
};

}  // namespace engine
