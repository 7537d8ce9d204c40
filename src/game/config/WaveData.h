#pragma once

#include <string>

namespace game {

/// One entry of a wave plan: so many zombies of one kind coming from one direction. The document
/// writes it as the array [angle, zombie id, amount].
struct WaveData {
    float angle = 0;  // degrees, seen from the crafter
    std::string enemyType;
    int amount = 0;
};

}  // namespace game
