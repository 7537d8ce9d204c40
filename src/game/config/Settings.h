#pragma once

#include <string>
#include <vector>

#include "game/config/Language.h"
#include "game/config/Prolonger.h"

namespace game {

/// The tuning numbers of the configuration: wave thresholds that unlock features, timers, prices,
/// switches and small tables. The reader fills it once; nothing changes it afterwards. Some fields
/// are no longer read by the game but stay, so that documents that carry them read as before.
struct Settings {
    float start_money = 0;  // not read: a level's coins come from its own record
    float start_gems = 0;
    bool unlockMap = false;
    float tower_build_time = 0;  // not read
    float reward_timer = 0;
    bool reward_gold_show = false;
    bool reward_gems_show = false;
    bool reward_refill_show = false;
    bool ingame_refill_show = false;
    bool reward_wheel_gems_show = true;
    bool reward_wheel_gold_show = true;
    int boostDuration = 15;
    int boostPrice = 1;
    int boostBonus = 4;
    int boostWave = 5;
    bool interstitialsEnabled = true;   // not read
    int interstitialsWaveStart = 3;     // not read
    int interstitialsWaveStep = 2;      // not read
    int interstitialsRewardedSkip = 2;  // not read
    int autoMergeCostGem = 1;
    int rewardAutoMerges = 10;
    int autoMergeWave = 2;
    int autoMergeStart = 5;
    int dailyShowAfterWave = 5;
    int questsShowAfterWave = 3;
    int levelUpShowAfterWave = 9;
    int rateShowAfterWave = 11;
    float waveIncreasePercent = 0.05f;
    std::string textAdTeaser = "Watch Ad";  // not read
    int showAdsAtWave = 2;
    int showPowerupsAfterWave = 1;
    int prolongerStartAfterWave = 0;
    int prolongerWaitTimeBetween = 0;
    std::vector<Prolonger> prolonger;
    std::string agreement;  // not read: the agreement is a translation
    std::vector<Language> languages;
    bool newWaveEnd = true;
    bool zoomOut = false;
    int showNotificationRequestAfterWave = 0;
    std::vector<float> timeModifiers;
    int showTimeModifiersAfterWave = 1;
    bool undefeated = false;
    int undefeatedStartsAtWave = 0;
    float undefeatedMaxHealth = 0;
    float undefeatedMaxAttack = 0;
    float undefeatedMaxSpeed = 0;
    bool deathMode = false;
    int deathModeWinningStrike = 0;
    int idleZombieStartsAtWave = 2;                // not read
    std::vector<float> idleZombieSpawnTimer;       // not read
    int idleZombieSpawnNumberByLevelModifier = 4;  // not read
    int idleZombieSpawnLimit = 50;                 // not read
    std::vector<int> backgrounds;                  // theme by wave, the last entry beyond
    bool showZombieSmoke = true;
    bool showZombieDeathObject = true;
    std::vector<int> rewardGemsRange;
    std::vector<std::vector<float>> rewardWheelGemsRange;
    int shopAdsAfterWave = 3;
    std::vector<int> shopAdsRewards;
    float shopAdstimer = 0;
    std::vector<float> towerCost;  // by tower level, the last entry beyond
    int rareZombieAfterWave = 9;
    float rareZombieChance = 0.05f;
    float rareZombieHpModifier = 5;
    float rareZombieSpeedModifier = 5;
    float rareZombieAttackModifier = 5;  // not read
    int blessingAfterWave = 6;
    float blessingTimer = 5;
    std::vector<float> rewardTime;  // lowest and highest wait between field offers
    int ammoRefillCost = 0;         // 0 counts as 1
};

}  // namespace game
