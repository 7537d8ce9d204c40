#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace game {

/// The rewards that grant one free level of an upgrade, in the victory table's order.
inline constexpr std::array<std::string_view, 11> kUpgradeRewards{
    "tower_range", "tower_damage", "tower_accuracy", "tower_headshot", "workers",      "speed",
    "carry",       "drones",       "drones_ammo",    "drones_range",   "drones_damage"};

inline bool IsUpgradeReward(std::string_view id) {
    return std::find(kUpgradeRewards.begin(), kUpgradeRewards.end(), id) != kUpgradeRewards.end();
}

}  // namespace game
