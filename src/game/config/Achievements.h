#pragma once

#include <string>
#include <vector>

namespace game {

/// One goal of an achievement: the counter value that earns it and the platform's id.
struct AchievementsGoals {
    int goal = 0;
    std::string and_;  // the Android id ("and" in the document); empty means none
    std::string ios;   // not read
};

/// An achievement of the game, a ladder of goals on one counter.
struct Achievements {
    std::string id;
    std::vector<AchievementsGoals> goals;
};

}  // namespace game
