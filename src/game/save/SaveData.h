#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/save/LeaderboardData.h"
#include "game/save/LevelData.h"
#include "game/save/QuestSaveData.h"
#include "game/save/SaveValues.h"
#include "game/save/UpgradeData.h"

namespace game {

/// The player's whole persistent state, written as one object graph to the save file and to the
/// cloud save. `money`, `buildData`, `upgradeData`, `powerupUnlocked`, `wallExtends`,
/// `wallBarricades` and `wallAdditions` always hold the current map level's values; the level's
/// own record holds them while another level is current. Members the game no longer uses are
/// kept for the shape of stored files.
struct SaveData {
    Text user_id;  // upper-case GUID, made at the first load
    float money = 0;
    float gems = 20;
    std::int32_t currentMapLevel = 1;
    std::int32_t unlockedMapLevel = 1;
    float defaultCameraOrthographicSize = 0;
    bool introSkipped = false;
    std::int32_t appStarts = 0;  // 0 marks a first start
    std::int32_t towerUnlocked = 1;
    float timeTotal = 0;  // seconds of play; decides between the local and the cloud copy
    bool rateClicked = false;
    std::int32_t rateShowedAtWave = 0;
    std::int32_t rateLikeGame = 0;  // 0 not asked, 1 yes, 2 no
    bool agreed = false;
    bool disableTracking = false;
    std::int32_t performance = 60;  // 60 selects 60 frames a second, else the platform default
    bool allowMusic = true;
    bool allowSound = true;
    Text currentLanguage;
    std::int32_t boostTimer = 0;  // seconds
    std::int32_t boostBonusCount = 0;
    std::int32_t waveRewardedAdWatched = 0;
    std::int32_t autoMerges = 0;
    std::int32_t undefeatedCount = 0;
    std::int32_t deathModeUndefeatedCount = 0;
    float deathModeModifier = 1;
    float currentDeathModifier = 1;
    float bonusHealth = 0;
    float bonusAttack = 0;
    float bonusSpeed = 0;
    bool autoMergesFreeClaimed = false;
    bool boostFreeClaimed = false;
    std::vector<LevelData> levelData;
    std::vector<BuildData> buildData;
    std::vector<UpgradeData> upgradeData;
    std::vector<Text> powerupUnlocked;
    std::vector<std::int32_t> doneTutorials;
    std::vector<std::int32_t> dailyClaimed;
    std::vector<std::int32_t> wallExtends;
    std::vector<std::int32_t> wallBarricades;
    std::vector<Text> enemyNotifications;
    std::vector<std::int32_t> wallAdditions;
    Date dailyDate;  // from when the next daily reward may be claimed
    std::vector<QuestSaveData> questData;
    std::vector<std::int32_t> prolongerData;
    std::int32_t prolongerTimer = 0;  // seconds
    float killedZombies = 0;
    float usedPowerups = 0;
    float spentAmmo = 0;
    float killedBosses = 0;
    float killedBigZombies = 0;
    float headshots = 0;
    float spentCoins = 0;
    float spentGems = 0;
    float upgradedTowers = 0;
    float upgradedWorkers = 0;
    float adsWatched = 0;
    float totalTowers = 0;
    float totalWaves = 0;
    bool requestedNotification = false;
    std::int32_t requestedNotificationWave = 0;
    std::int32_t timeIndex = 0;
    std::optional<std::vector<Text>> achievements;  // null until the first load fills it
    float upgradeTowerRange = 0;
    float upgradeTowerDamage = 0;
    float upgradeTowerAccuracy = 0;
    float upgradeTowerHeadShot = 0;
    float upgradeWorkers = 0;
    float upgradeSpeed = 0;
    float upgradeCarry = 0;
    float upgradeWall = 0;
    float upgradeTowerStartLevel = 0;
    float upgradeDrones = 0;
    float upgradeDronesAmmo = 0;
    float upgradeDronesRange = 0;
    float upgradeDronesDamage = 0;
    float merges = 0;
    bool leaderboardV2 = true;
    Text playerName = "";
    float leaderboardScore = 0;
    LeaderboardData leaderboardData;
    bool socialNotificationShowed = false;
    std::int32_t shopAdIndex = 0;
    Date shopAdReset;  // when the free-gem ladder starts over

    bool operator==(const SaveData&) const = default;
};

}  // namespace game
