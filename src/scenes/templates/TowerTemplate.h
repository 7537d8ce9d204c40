#pragma once

namespace scenes {

/// The tower node: thirty level looks, building and merge effects, range circle, merge and block
/// markers, level badge and ammunition bar, registered as the template "NodeTower".
void RegisterTowerTemplate();

inline constexpr const char* kTowerTemplate = "NodeTower";

}  // namespace scenes
