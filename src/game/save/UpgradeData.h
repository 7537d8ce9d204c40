#pragma once

#include <cstdint>

#include "game/save/SaveValues.h"

namespace game {

/// The bought level of one upgrade key in one map level; 0 means not bought.
struct UpgradeData {
    Text upgradeType;
    std::int32_t level = 0;

    bool operator==(const UpgradeData&) const = default;
};

/// A building upgrade of older saves, re-applied when a level is set up; the game adds none.
struct BuildData {
    Text buildType;
    std::int32_t level = 0;

    bool operator==(const BuildData&) const = default;
};

}  // namespace game
