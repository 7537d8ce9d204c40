#pragma once

#include <cstdint>
#include <vector>

#include "game/save/SaveValues.h"

namespace game {

/// A row of the old in-game leaderboard. The game no longer shows it; stored files keep it.
struct LeaderboardPlayerData {
    Text name;
    float score = 0;
    bool player = false;

    bool operator==(const LeaderboardPlayerData&) const = default;
};

/// The old in-game leaderboard, kept for the shape of stored files.
struct LeaderboardData {
    std::int32_t league = 0;
    std::int32_t step = 0;
    std::vector<LeaderboardPlayerData> players;

    bool operator==(const LeaderboardData&) const = default;
};

}  // namespace game
