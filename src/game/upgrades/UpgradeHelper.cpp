/*
 * Joins two sources by upgrade key: the configured records in the game data and the bought entries
 * in the save. A value query first looks for the configuration, then for the bought level, and
 * feeds that level to the upgrade's formula. Nothing here changes either source, though the
 * non-const lookups hand out pointers through which a caller can.
 */
#include "game/upgrades/UpgradeHelper.h"

#include <algorithm>
#include <string>

#include "game/config/GameData.h"
#include "game/save/UpgradeData.h"

namespace game {

namespace {

// List deduces as const or non-const, so both FindEntry overloads share this search. The result
// points into the caller's vector and dangles once that vector reallocates; with duplicate keys
// the first entry wins.
template <typename List>
auto* FindIn(List& entries, std::string_view key) {
    auto found = std::find_if(entries.begin(), entries.end(),
                              [&](const UpgradeData& entry) { return entry.upgradeType == key; });
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

UpgradeData* UpgradeHelper::FindEntry(Entries& entries, std::string_view key) {
    return FindIn(entries, key);
}

const UpgradeData* UpgradeHelper::FindEntry(const Entries& entries, std::string_view key) {
    return FindIn(entries, key);
}

int UpgradeHelper::GetLevel(const Entries& entries, std::string_view key) {
    const UpgradeData* entry = FindEntry(entries, key);
    return entry ? entry->level : 0;
}

float UpgradeHelper::CalculateCurrent(const Upgrade& upgrade, const Entries& entries,
                                      std::string_view key) {
    return upgrade.CalculateUpgrade(GetLevel(entries, key));
}

float UpgradeHelper::GetCurrentValue(const GameData& gameData, const Entries& entries,
                                     std::string_view key, float defaultValue) {
    const Upgrade* upgrade = gameData.upgradesData.Find(key);
    return upgrade ? CalculateCurrent(*upgrade, entries, key) : defaultValue;
}

bool UpgradeHelper::TryGetUpgrade(const GameData& gameData, Entries& entries, std::string_view key,
                                  const Upgrade*& upgrade, UpgradeData*& data) {
    upgrade = gameData.upgradesData.Find(key);
    // A true result can still come with null data, so callers must check both.
    data = upgrade ? FindEntry(entries, key) : nullptr;
    return upgrade != nullptr;
}

float UpgradeHelper::GetPowerupDuration(const GameData& gameData, const Entries& entries,
                                        std::string_view powerupId) {
    // An id "shield" reads the key "shield_duration". The 0 stands for an unconfigured key; a
    // configured one without an entry gets the formula's value at level 0.
    return GetCurrentValue(gameData, entries, std::string(powerupId) + "_duration", 0);
}

float UpgradeHelper::GetPowerupCooldown(const GameData& gameData, const Entries& entries,
                                        std::string_view powerupId) {
    return GetCurrentValue(gameData, entries, std::string(powerupId) + "_cooldown", 0);
}

}  // namespace game
