#pragma once

#include "game/config/Victory.h"

#include <string>

namespace game {

/// One reward waiting in the reward chain: made empty and filled in by whoever hands it out (the
/// victory menu fills every field but `rewarded`, the daily reward only the id and amount).
/// Never saved.
struct RewardItem {
    std::string id;
    float amount = 0;  // a percentage for "coins", "refill" and "repair", else a count
    std::string title;
    std::string badge;
    bool defaultSelected = false;
    VictoryRewards v;
    bool rewarded = false;  // the chain has handed it out
};

}  // namespace game
