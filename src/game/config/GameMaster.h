#pragma once

#include <string>

#include "game/config/GameData.h"

namespace game {

/// The whole configuration document: its version and the game's tables. The game downloads it at
/// every start, keeps the last good copy and ships one of its own.
struct GameMaster {
    GameData gameData;
    int version = 1;
    std::string info;  // free text, not read
};

}  // namespace game
