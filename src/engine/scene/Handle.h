#pragma once

#include <memory>

namespace engine {

/// Shared by an object and every handle to it; cleared when the object is destroyed.
struct Lifetime {
    bool alive = true;
};

/// A checked reference to an object or component that may not outlive it: once the object is
/// destroyed (its scene unloaded) the handle reads as null. Plain pointers serve within a scene;
/// whatever outlives one (a persistent manager, a pending answer) holds one of these.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(T* target, std::weak_ptr<Lifetime> life) : target(target), life(std::move(life)) {}

    T* get() const {
        const auto held = life.lock();
        return held && held->alive ? target : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* target = nullptr;
    std::weak_ptr<Lifetime> life;
};

}  // namespace engine
