/*
 * Turns circle overlap queries on a physics world into the two callbacks that a grid graph scans
 * with.
 */
#include "engine/navigation/ObstacleCheck.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

WalkabilityCheck ObstacleCheck(const PhysicsWorld& world, std::uint32_t obstacleLayers,
                               float diameter) {
    return [&world, obstacleLayers, diameter](glm::vec2 center, float nodeSize) {
        return !world.AnyOverlapCircle(center, diameter * nodeSize * 0.5f, obstacleLayers);
    };
}

ClearCheck ObstacleClearCheck(const PhysicsWorld& world, std::uint32_t obstacleLayers,
                              float diameter) {
    return [&world, obstacleLayers, diameter](glm::vec2 center, float radius, float nodeSize) {
        // The added term covers nodes centred on the rim: radius 4, diameter 1 and nodeSize 0.5
        // ask about a circle of radius 4.25.
        return !world.AnyOverlapCircle(center, radius + diameter * nodeSize * 0.5f, obstacleLayers);
    };
}

}  // namespace engine
