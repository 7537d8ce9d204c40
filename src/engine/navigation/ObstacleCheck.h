#pragma once

#include "engine/navigation/GridGraph.h"

#include <cstdint>

namespace engine {

class PhysicsWorld;

/// The usual walkability check: a node can be walked unless a collider on one of the obstacle
/// layers comes within a circle on its centre, `diameter` node sides across. The world must
/// outlive the graph that uses the check.
WalkabilityCheck ObstacleCheck(const PhysicsWorld& world, std::uint32_t obstacleLayers,
                               float diameter = 1.0f);
/// Its clear check: no such collider comes within the nodes' circles around the given one.
ClearCheck ObstacleClearCheck(const PhysicsWorld& world, std::uint32_t obstacleLayers,
                              float diameter = 1.0f);

}  // namespace engine
