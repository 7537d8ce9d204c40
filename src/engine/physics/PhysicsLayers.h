#pragma once

#include <cstdint>

namespace engine {

/// Every collider sits on one of 32 layers; queries take a mask of the layers they look at.
inline constexpr int kPhysicsLayerCount = 32;
inline constexpr std::uint32_t kAllPhysicsLayers = 0xffffffffu;

/// The mask of a single layer; a layer outside 0..31 gives an empty mask.
constexpr std::uint32_t PhysicsLayerBit(int layer) {
    return layer >= 0 && layer < kPhysicsLayerCount ? 1u << layer : 0u;
}

}  // namespace engine
