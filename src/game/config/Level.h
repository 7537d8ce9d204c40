#pragma once

#include <string>
#include <vector>

#include "game/config/Dictionary.h"
#include "game/config/WaveData.h"

namespace game {

/// One level of the map: its starting purse and upgrades, where its zombies come from and its own
/// wave plan, whose number of waves is what completes the level.
struct Level {
    int level = 1;
    std::string levelName;  // not read
    std::string sector;
    bool endless = false;
    int unlockNext = 0;  // above 0: wave progress here that unlocks the next level
    float startingGold = 0;
    std::vector<Dictionary<std::string, int>> startingUpgrades;
    float enemySpawnMinOffset = 0;  // used only when both offsets are above 0
    float enemySpawnMaxOffset = 0;
    int background = 0;            // not read: the level's scene carries its background
    float battle_gems_change = 0;  // chance that a kill pays gems instead of coins
    Dictionary<int, std::vector<WaveData>> wavesPlan;  // by wave number from 1
};

}  // namespace game
