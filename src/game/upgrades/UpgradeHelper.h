#pragma once

#include <string_view>
#include <vector>

namespace game {

struct GameData;
struct Upgrade;
struct UpgradeData;

/// The current value of whatever the player has improved (tower range, workers, wall health,
/// power-up durations) by upgrade key: the configured formula at the level bought in the current
/// map level. A key that is configured but missing from the bought levels counts as level 0.
class UpgradeHelper {
public:
    using Entries = std::vector<UpgradeData>;

    UpgradeHelper() = delete;

    /// The bought entry of a key, or null.
    static UpgradeData* FindEntry(Entries& entries, std::string_view key);
    static const UpgradeData* FindEntry(const Entries& entries, std::string_view key);

    /// The bought level of a key; 0 when it has no entry.
    static int GetLevel(const Entries& entries, std::string_view key);

    /// The value of an upgrade at the level bought for its key.
    static float CalculateCurrent(const Upgrade& upgrade, const Entries& entries,
                                  std::string_view key);

    /// The current value of a key, or the given default when the configuration lacks the key.
    static float GetCurrentValue(const GameData& gameData, const Entries& entries,
                                 std::string_view key, float defaultValue);

    /// True when the configuration has the key; gives back its record and its bought entry (null
    /// when the bought levels lack it).
    static bool TryGetUpgrade(const GameData& gameData, Entries& entries, std::string_view key,
                              const Upgrade*& upgrade, UpgradeData*& data);

    /// How long a power-up acts, in seconds: its upgrade "<id>_duration".
    static float GetPowerupDuration(const GameData& gameData, const Entries& entries,
                                    std::string_view powerupId);
    /// How long a power-up cools down, in seconds: its upgrade "<id>_cooldown".
    static float GetPowerupCooldown(const GameData& gameData, const Entries& entries,
                                    std::string_view powerupId);
};

}  // namespace game
