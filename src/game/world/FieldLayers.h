#pragma once

#include "engine/physics/PhysicsLayers.h"

#include <cstdint>

namespace game {

/// The physics layer of whatever the player presses on the field (slots and towers); the battle
/// camera lets pointer presses reach only this one.
inline constexpr int kMouseEventsLayer = 8;
inline constexpr std::uint32_t kMouseEventsMask = engine::PhysicsLayerBit(kMouseEventsLayer);

/// Walls and buildings: walkers go around colliders on this layer.
inline constexpr int kObstacleLayer = 9;
inline constexpr std::uint32_t kObstacleMask = engine::PhysicsLayerBit(kObstacleLayer);

}  // namespace game
