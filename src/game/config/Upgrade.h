#pragma once

#include <string>

namespace game {

struct GameData;

/// Something the player can improve, such as tower range or wall health: a value that grows by a
/// fixed step per bought level up to a maximum, and a price read from the shared price tables.
/// The bought level itself is in the save, one entry per key for each map level.
struct Upgrade {
    std::string upgradeCategory;  // the menu it is listed in; "tower" changes every tower
    std::string upgradeName;      // shown as it stands, not translated
    std::string upgradeDesc;      // not read
    float start = 0;              // value at level 0
    float step = 0;               // added per level
    float max = 0;                // highest value; fixes the highest level
    std::string currency;         // unit shown after a value
    int price_start_index = 0;    // price table entry of level 1
    int price_step_index = 0;     // entries skipped per further level
    bool gems = false;            // paid in gems instead of coins

    /// The value at the given level.
    float CalculateUpgrade(int upgradeLevel) const;
    /// The highest level; 0 for an upgrade without a step.
    int MaxLevel() const;
    /// The coin price of buying the given level.
    float CalculateUpgradeCost(const GameData& gameData, int upgradeLevel) const;
    /// The gem price of buying the given level.
    int CalculateUpgradeGems(const GameData& gameData, int upgradeLevel) const;
};

}  // namespace game
