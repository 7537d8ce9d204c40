#pragma once

#include <string>

namespace game {

/// The platform's id of one of the game's leaderboards.
struct Leaderboard {
    std::string id;    // the game's key, such as "total_waves"
    std::string and_;  // the Android id ("and" in the document)
    std::string ios;   // not read
};

}  // namespace game
