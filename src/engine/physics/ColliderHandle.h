#pragma once

#include <cstdint>

namespace engine {

/// Names a collider of a physics world. A handle whose collider was removed reads as absent, even
/// after its slot is reused, because the slot's generation has moved on.
struct ColliderHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live collider

    bool IsSet() const { return generation != 0; }
    friend bool operator==(ColliderHandle, ColliderHandle) = default;
};

}  // namespace engine
