#pragma once

#include <cstdint>

namespace game {

/// The state changes that several parts of the game listen for. Only `ENEMY_KILLED` carries a
/// value: the number of zombies that left play at that moment.
enum class EventManagerEnum : std::int32_t {
    DATA_LOADED = 0,
    LANGUAGE_CHANGED = 1,
    WALLET_UPDATE = 2,
    BULLETS_CHANGED = 3,
    PROGRESSION_REFRESH = 4,
    GAME_STATE = 5,
    BATTLE_START = 6,
    BATTLE_END = 7,
    WAVE_COMPLETED = 8,
    BASE_DESTROYED = 9,
    ENEMY_KILLED = 10,
};

}  // namespace game
