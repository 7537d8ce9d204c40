#pragma once

#include <string>

namespace game {

/// The reward of one day of the week-long daily reward.
struct DailyReward {
    float gems = 0;
    float gold = 0;
    std::string icon;
    std::string icon2;  // the seventh day's second picture
};

}  // namespace game
