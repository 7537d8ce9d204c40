#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

namespace engine {

/// A way between two points of a level that walking cannot take, such as a gate through a wall.
/// The path search may route through it; whoever walks the path is moved across by its owner.
/// A link that is not one-way may be taken in both directions.
struct NavLinkDef {
    glm::vec2 start{0.0f};
    glm::vec2 end{0.0f};
    bool oneWay = false;
    void* owner = nullptr;
};

/// Names a link of a grid graph; it reads as absent once the link is removed.
struct NavLinkHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live link

    bool IsSet() const { return generation != 0; }
    friend bool operator==(NavLinkHandle, NavLinkHandle) = default;
};

}  // namespace engine
