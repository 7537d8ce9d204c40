/*
 * Holds one record for each child of the levels root and switches the battle scene between them.
 * Selecting a level saves and clears the running one, changes the current level in the data
 * manager, binds the matching root and then sets the game up. Binding rebuilds the records,
 * activates the one root and passes its record to the game and wall managers. Since `current`
 * points into `levels`, pointers to records last only until the next ResolveLevels.
 */
#include "game/world/MapManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "game/common/EventManager.h"
#include "game/common/MonoBehaviorExtensions.h"
#include "game/data/DataManager.h"
#include "game/hud/EnemyUIManager.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UIPopup.h"
#include "game/wall/WallManager.h"
#include "game/waves/EnemyManager.h"
#include "game/world/GameManager.h"
#include "game/world/MapLevel.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

namespace game {

void MapManager::OnCreate() {
    // An instance that SetupSingleton turns down leaves the levels unresolved.
    if (!MonoBehaviorExtensions::SetupSingleton(*this, Instance, false)) return;
    ResolveLevels();
}

void MapManager::ResolveLevels() {
    levels.clear();
    current = nullptr;
    if (!levelsRoot) return;
    const auto& roots = levelsRoot->children();
    for (std::size_t i = 0; i < roots.size(); ++i) {
        // The fallback is the child's position counted from 1, so a third child without a usable
        // number in its name becomes level 3.
        const int number = ParseLevelNumber(roots[i]->name(), static_cast<int>(i) + 1);
        levels.push_back(MapLevel::CreateRuntimeData(roots[i], number));
    }
    // Stable, so that roots with the same number keep their order in the scene.
    std::stable_sort(levels.begin(), levels.end(),
                     [](const MapLevelRuntimeData& a, const MapLevelRuntimeData& b) {
                         return a.level < b.level;
                     });
    // The records moved: the bound level's record is found again.
    if (currentLevel != 0)
        for (const MapLevelRuntimeData& record : levels)
            if (record.level == currentLevel) current = &record;
}

int MapManager::ParseLevelNumber(std::string_view levelName, int fallbackLevel) {
    if (levelName.empty()) return fallbackLevel;
    // The number after the last underscore counts from 0 and the level from 1: "Map_0" is level 1
    // and "Map_ +4 " is level 5. "Map_4b" and "Map_" give the fallback.
    const std::size_t underscore = levelName.rfind('_');
    if (underscore == std::string_view::npos || underscore + 1 >= levelName.size())
        return fallbackLevel;
    std::string_view digits = levelName.substr(underscore + 1);
    while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.front())))
        digits.remove_prefix(1);
    while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.back())))
        digits.remove_suffix(1);
    // std::from_chars accepts neither a leading plus nor leading spaces, so both are stripped
    // beforehand.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole remainder must be a number. The largest int is refused because the 1 added below
    // would overflow.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        number == std::numeric_limits<int>::max())
        return fallbackLevel;
    return number + 1;
}

const MapLevelRuntimeData* MapManager::GetLevelRuntimeData(int levelNumber) {
    // Resolves on demand, so a query also works before the list has been filled.
    if (levels.empty()) ResolveLevels();
    for (const MapLevelRuntimeData& record : levels)
        if (record.level == levelNumber) return &record;
    return nullptr;
}

bool MapManager::HasLevelRoot(int levelNumber) {
    return GetLevelRuntimeData(levelNumber) != nullptr;
}

std::vector<Level> MapManager::GetConfiguredLevels() const {
    const DataManager* data = DataManager::Instance.get();
    if (!data || !data->gm()) return {};
    return data->gm()->levelsData;
}

bool MapManager::CanOpenLevel(const Level* level) {
    const DataManager* data = DataManager::Instance.get();
    if (!level || !data || !GetLevelRuntimeData(level->level)) return false;
    // A completed level cannot be opened again, even though it is unlocked.
    return data->IsLevelUnlocked(level->level) && !data->IsLevelCompleted(level);
}

void MapManager::ActivateLevel(int activeLevel) {
    const MapLevelRuntimeData* match = nullptr;
    for (const MapLevelRuntimeData& record : levels) {
        if (record.level == activeLevel) {
            match = &record;
        } else if (record.root && record.root->activeSelf()) {
            record.root->SetActive(false);
        }
    }
    if (!match) {
        current = nullptr;
        currentLevel = 0;
        for (const MapLevelRuntimeData& record : levels)
            if (record.root) record.root->SetActive(false);
        return;
    }
    if (match->root && !match->root->activeSelf()) match->root->SetActive(true);
}

void MapManager::BindCurrentLevel(bool recenterCamera) {
    const DataManager* data = DataManager::Instance.get();
    if (!data || !data->curLevel) return;
    const int number = data->curLevel->level;
    // Done before the search, because rebuilding the list would leave an earlier record pointer
    // dangling.
    ResolveLevels();
    const MapLevelRuntimeData* record = nullptr;
    for (const MapLevelRuntimeData& candidate : levels)
        if (candidate.level == number) {
            record = &candidate;
            break;
        }
    // Without a root the previous level stays active and bound, as nothing has been switched yet.
    if (!record) {
        engine::Log::Warning("the scene holds no root for map level {}", number);
        return;
    }
    ActivateLevel(record->level);
    current = record;
    currentLevel = record->level;
    GameManager* game = GameManager::Instance.get();
    if (game) {
        // Scanned once the new root is active and the old ones are off, so that the graph is taken
        // from the level about to be bound.
        game->FullRescanPaths();
        game->BindLevel(record, recenterCamera);
    }
    if (WallManager* wall = WallManager::Instance.get()) wall->BindLevel(record);
    EventManager::ExecuteEvent(EventManagerEnum::PROGRESSION_REFRESH);
}

void MapManager::SelectLevel(int levelNumber) {
    DataManager* data = DataManager::Instance.get();
    if (!data) return;
    const Level* level = data->GetLevel(levelNumber);
    EnemyManager* enemies = EnemyManager::Instance.get();
    // A running wave blocks the switch, and so does a level that is missing, locked or completed.
    // The map popup then stays open.
    if (!level || !CanOpenLevel(level) || (enemies && enemies->waveActive)) return;
    // Choosing the level already in play skips the switch and just closes the map popup.
    if (!data->curLevel || data->curLevel->level != levelNumber) {
        GameManager* game = GameManager::Instance.get();
        // Saved while the old level is still current and its enemies are untouched; after
        // SetCurrentLevel the layout could be stored under the wrong level. A game that has not
        // finished loading is not saved.
        if (game && game->gameLoaded) game->SaveCurrentLevel();
        if (enemies) {
            // Pending spawns are cancelled before the kill, so that no enemy of the old level
            // appears afterwards.
            enemies->CancelPendingSpawns();
            enemies->KillEnemies();
            enemies->waveActive = false;
        }
        if (EnemyUIManager* hud = EnemyUIManager::Instance.get()) hud->HideDeathObjects();
        data->SetCurrentLevel(levelNumber);
        BindCurrentLevel(true);
        // Runs after binding, so that set-up works with the new level's root and slots.
        if (game) game->SetupGame();
    }
    if (const PopupManager* popups = PopupManager::Instance.get(); popups && popups->popupMap)
        popups->popupMap->Close();
}

void MapManager::SetFireRainMasksActive(bool /*active*/) {}

}  // namespace game
