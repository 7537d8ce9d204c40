#pragma once

#include "engine/physics/PhysicsLayers.h"

#include <cstdint>

namespace game {

/// The physics layer of whatever the player presses on the field (slots and towers); the battle
/// camera lets pointer presses reach only this one.
inline constexpr int kMouseEventsLayer = 8;
inline constexpr std::uint32_t kMouseEventsMask = engine::PhysicsLayerBit(kMouseEventsLayer);

}  // namespace game
