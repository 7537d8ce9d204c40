#include "game/config/Upgrade.h"

#include <cstdint>
#include <span>

#include "engine/core/Numbers.h"
#include "game/config/GameData.h"

namespace game {

namespace {

// Beyond the end of a price table the price keeps growing with the distance from its last entry.
constexpr float kPriceGrowthBeyondTable = 1.05f;

// The price of a level from one of the two shared tables. A broken document may name an index
// before the table or hand over an empty table; the first entry and no price answer those.
template <typename Price>
float PriceFromTable(std::span<const Price> table, const Upgrade& upgrade, int upgradeLevel) {
    if (table.empty()) return 0;
    const std::int64_t index = std::int64_t{upgrade.price_start_index} +
                               std::int64_t{upgrade.price_step_index} * (upgradeLevel - 1);
    const auto last = static_cast<std::int64_t>(table.size()) - 1;
    if (index < 0) return static_cast<float>(table.front());
    if (index <= last) return static_cast<float>(table[static_cast<std::size_t>(index)]);
    return static_cast<float>(index - last) * kPriceGrowthBeyondTable *
           static_cast<float>(table.back());
}

}  // namespace

float Upgrade::CalculateUpgrade(int upgradeLevel) const {
    return start + step * static_cast<float>(upgradeLevel);
}

int Upgrade::MaxLevel() const {
    if (step == 0) return 0;
    return engine::SaturatingCast<int>((max - start) / step);
}

float Upgrade::CalculateUpgradeCost(const GameData& gameData, int upgradeLevel) const {
    return PriceFromTable(std::span<const float>(gameData.upgradeCost), *this, upgradeLevel);
}

int Upgrade::CalculateUpgradeGems(const GameData& gameData, int upgradeLevel) const {
    return engine::RoundHalfEven<int>(
        PriceFromTable(std::span<const int>(gameData.upgradeGems), *this, upgradeLevel));
}

}  // namespace game
