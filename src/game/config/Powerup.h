#pragma once

#include <string>

namespace game {

/// A battle power-up. How long it acts and how long it cools down are upgrade values named after
/// its id; only its unlock price is here.
struct Powerup {
    std::string powerupName;  // not read
    std::string powerupDesc;  // not read
    float cost = 0;           // coins to unlock it in a level
    bool isActive = false;    // acting right now; the one field changed while the game runs
    bool isCooldown = false;  // not read: each button keeps its own
};

}  // namespace game
