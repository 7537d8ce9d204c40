#pragma once

#include <string>
#include <vector>

#include "game/config/Achievements.h"
#include "game/config/BlessingData.h"
#include "game/config/DailyReward.h"
#include "game/config/Dictionary.h"
#include "game/config/Expansions.h"
#include "game/config/Leaderboard.h"
#include "game/config/Level.h"
#include "game/config/Notifications.h"
#include "game/config/Powerup.h"
#include "game/config/QuestData.h"
#include "game/config/Settings.h"
#include "game/config/UndefeatedModifiers.h"
#include "game/config/Upgrade.h"
#include "game/config/Victory.h"
#include "game/config/WaveData.h"
#include "game/config/Waves.h"
#include "game/config/WavesEnemyModifiers.h"

namespace game {

/// Texts by language code, then by text key.
using TranslationTable = Dictionary<std::string, Dictionary<std::string, std::string>>;

/// The tables of the configuration. A table that the document leaves out reads as empty.
struct GameData {
    Settings settings;
    std::vector<Level> levelsData;                    // in map order
    Dictionary<std::string, Upgrade> upgradesData;    // by upgrade key, in menu order
    Dictionary<std::string, Powerup> powerupData;     // by power-up id, in bar order
    std::vector<float> upgradeCost;                   // coin price table of all upgrades
    std::vector<int> upgradeGems;                     // gem price table of all upgrades
    std::vector<float> blessingCost;                  // by wave, the last entry beyond
    Dictionary<int, std::vector<WaveData>> wavePlan;  // for levels without a plan of their own
    std::vector<DailyReward> dailyRewards;
    Dictionary<std::string, QuestData> quests;  // by quest id, in list order
    std::vector<int> towerLevelUpgrades;        // wave needed for each tower start level
    Waves wavesData;
    Expansions expansions;
    Notifications notifications;
    Victory victory;
    TranslationTable translations;
    std::vector<WavesEnemyModifiers> wavesModifiers;
    std::vector<UndefeatedModifiers> undefeatedModifiers;
    std::vector<Leaderboard> leaderboard;
    std::vector<Achievements> achievements;
    std::vector<BlessingData> blessings;
};

}  // namespace game
