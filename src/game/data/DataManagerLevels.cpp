#include "engine/core/Numbers.h"
#include "game/data/DataManager.h"
#include "game/data/GameScene.h"

#include <algorithm>
#include <cstddef>

// The map levels' own records. While a level is current its coins, upgrades, power-ups and wall
// state live at the top of the save, where the rest of the game reads and changes them; its record
// takes a copy before every save and level switch, and gives it back when it becomes current.
// Copies never share lists with the runtime fields. The records' lists are values, so none of them
// is ever missing and needs making.

namespace game {
namespace {

const LevelData* FindLevelData(const SaveData& data, int levelNumber) {
    for (const LevelData& record : data.levelData)
        if (record.level == levelNumber) return &record;
    return nullptr;
}

// What each map level keeps of its own, and the save holds for the current level: from the save
// into the level's record, or back.
template <typename From, typename To>
void CopyMapState(const From& from, To& to) {
    to.money = from.money;
    to.buildData = from.buildData;
    to.upgradeData = from.upgradeData;
    to.powerupUnlocked = from.powerupUnlocked;
    to.wallExtends = from.wallExtends;
    to.wallBarricades = from.wallBarricades;
    to.wallAdditions = from.wallAdditions;
}

}  // namespace

const Level* DataManager::GetLevel(int levelNumber) const {
    if (!gm()) return nullptr;
    for (const Level& level : gm()->levelsData)
        if (level.level == levelNumber) return &level;
    return nullptr;
}

bool DataManager::ShouldInitializeEmptyLevelData(const LevelData& record) const {
    return record.money <= 0 && record.wave <= 0 && record.zombiesKilled <= 0 &&
           record.buildings.empty() && record.buildData.empty() && record.powerupUnlocked.empty() &&
           record.wallExtends.empty() && record.wallBarricades.empty() &&
           record.wallAdditions.empty();
}

void DataManager::InitializeLevelData(LevelData& record) const {
    if (!gm() || gm()->levelsData.empty()) return;
    const Level* level = GetLevel(record.level);
    record.money = level ? level->startingGold : 0;
    record.buildData.clear();
    record.upgradeData.clear();
    record.powerupUnlocked.clear();
    EnsureUpgradeEntries(record.upgradeData);
    if (level) {
        // A later map of starting upgrades overrides an earlier one.
        for (const auto& startingUpgrades : level->startingUpgrades)
            for (const auto& [key, upgradeLevel] : startingUpgrades)
                for (UpgradeData& entry : record.upgradeData)
                    if (entry.upgradeType == key) entry.level = upgradeLevel;
    }
    record.initialized = true;
}

void DataManager::EnsureUpgradeEntries(std::vector<UpgradeData>& list) const {
    if (!gm()) return;
    for (const auto& [key, upgrade] : gm()->upgradesData) {
        const bool present =
            std::any_of(list.begin(), list.end(),
                        [&type = key](const UpgradeData& e) { return e.upgradeType == type; });
        if (!present) list.push_back(UpgradeData{key, 0});
    }
}

LevelData& DataManager::GetOrCreateLevelData(int levelNumber) {
    for (LevelData& record : data.levelData) {
        if (record.level != levelNumber) continue;
        if (!record.initialized || ShouldInitializeEmptyLevelData(record))
            InitializeLevelData(record);
        return record;
    }
    LevelData& record = data.levelData.emplace_back();
    record.level = levelNumber;
    InitializeLevelData(record);
    return record;
}

void DataManager::SyncRuntimeSaveState() {
    if (!gm() || gm()->levelsData.empty() || !curLevel) return;
    CopyMapState(data, GetOrCreateLevelData(curLevel->level));
}

void DataManager::ApplyCurrentMapState() {
    if (!curLevel) return;
    LevelData& record = GetOrCreateLevelData(curLevel->level);
    EnsureUpgradeEntries(record.upgradeData);
    CopyMapState(record, data);
}

void DataManager::EnsureMapProgressData() {
    if (!gm() || gm()->levelsData.empty()) return;
    if (!curLevel) {
        const Level* level = GetLevel(data.currentMapLevel);
        curLevel.emplace(level ? *level : gm()->levelsData.front());
    }
    data.currentMapLevel = curLevel->level;
    data.unlockedMapLevel = std::max(data.unlockedMapLevel, curLevel->level);
    GetOrCreateLevelData(curLevel->level);
}

void DataManager::SetCurrentLevel(int levelNumber) {
    const Level* chosen = GetLevel(levelNumber);
    if (!chosen) return;
    SyncRuntimeSaveState();
    curLevel.emplace(*chosen);
    data.currentMapLevel = curLevel->level;
    data.unlockedMapLevel = std::max(data.unlockedMapLevel, curLevel->level);
    EnsureMapProgressData();
    ApplyCurrentMapState();
}

bool DataManager::IsLevelUnlocked(int levelNumber) const {
    if (gm() && gm()->settings.unlockMap) return true;
    return data.unlockedMapLevel >= levelNumber;
}

int DataManager::GetLevelWaveProgress(const Level* level) const {
    if (!level) return 0;
    const LevelData* record = FindLevelData(data, level->level);
    int progress = record ? record->wave : 0;
    if (curLevel && curLevel->level == level->level && gameScene) {
        if (const auto wave = gameScene->Wave()) progress = std::max(progress, *wave);
    }
    return progress;
}

bool DataManager::IsLevelCompleted(const Level* level) const {
    if (!level || level->endless || level->wavesPlan.empty()) return false;
    return static_cast<std::size_t>(std::max(0, GetLevelWaveProgress(level))) >=
           level->wavesPlan.size();
}

bool DataManager::CanUnlockNextLevel(const Level* level) const {
    if (!gm() || !level || gm()->levelsData.empty()) return false;
    // Levels are numbered 1 to n in map order: the last one has no next.
    if (static_cast<std::size_t>(std::max(0, level->level)) >= gm()->levelsData.size())
        return false;
    if (level->unlockNext > 0) return GetLevelWaveProgress(level) >= level->unlockNext;
    if (level->endless) return false;
    return IsLevelCompleted(level);
}

bool DataManager::UnlockNextLevelIfEligible() {
    if (!curLevel || !CanUnlockNextLevel(&*curLevel)) return false;
    if (data.unlockedMapLevel >= curLevel->level + 1) return false;
    data.unlockedMapLevel = curLevel->level + 1;
    return true;
}

int DataManager::GetTotalWaveProgress() const {
    int progress = engine::RoundHalfEven(data.totalWaves);
    if (gameScene) {
        if (const auto wave = gameScene->Wave()) progress = std::max(progress, *wave);
    }
    return progress;
}

}  // namespace game
