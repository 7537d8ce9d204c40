#pragma once

namespace game {

/// The zombie bonuses earned at one length of an unbroken win streak.
struct UndefeatedModifiers {
    int wavesWon = 0;
    float health = 0;
    float speed = 0;
    float attack = 0;
};

}  // namespace game
