/*
 * Pairs the map's buttons with the configured levels by index and dresses each button from the
 * level's lock, completion and wave progress. Refresh chooses between two ways of dressing a
 * button: Setup for a level with a root, SetupLocked for one without. Both write the same set of
 * visuals, so a button can go from one look to the other without leftovers. Only Setup stores the
 * level, and a click without a stored level does nothing. A click passes just the level number to
 * MapManager.
 */
#include "game/menus/UIPopupMap.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/data/DataManager.h"
#include "game/progression/GameProgressionManager.h"
#include "game/waves/EnemyManager.h"
#include "game/world/MapManager.h"

#include <fmt/format.h>
#include <algorithm>

namespace game {
namespace {

void Reveal(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// Without an EnemyManager no wave counts as running.
bool WaveRunning() {
    const EnemyManager* enemies = EnemyManager::Instance.get();
    return enemies && enemies->waveActive;
}

}  // namespace

// --- the map ------------------------------------------------------------------------------------

void UIPopupMap::Show() {
    Show(true);
}

void UIPopupMap::Show(bool canClose) {
    if (GameProgressionManager* progression = GameProgressionManager::Instance.get())
        progression->HideMapNotification();
    // A map that must be left by choosing a level keeps its way out when there is none to choose.
    Reveal(closeButton, canClose || !AnyLevelCanBeOpened());
    Refresh();
    // The qualified call is needed: a plain Show() would pick the override above, which calls this
    // overload again without end.
    UIPopup::Show();
}

void UIPopupMap::Refresh() {
    MapManager* map = MapManager::Instance.get();
    // Without a MapManager the list is empty, so the size check below hides the buttons before any
    // call through the null map.
    const std::vector<Level> levels = map ? map->GetConfiguredLevels() : std::vector<Level>{};
    const DataManager* data = DataManager::Instance.get();
    bool lockedMet = false;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        UIButtonMap* entry = buttons[i];
        if (!entry) continue;
        if (i >= levels.size()) {
            entry->object().SetActive(false);
            continue;
        }
        const Level& level = levels[i];
        entry->object().SetActive(true);
        // Only the first locked level gets the tooltip: with levels 1 and 2 unlocked and 3 and 4
        // locked, it appears on 3 alone. Without a DataManager the levels count as locked.
        const bool tooltip = !lockedMet && !(data && data->IsLevelUnlocked(level.level));
        if (tooltip) lockedMet = true;
        // The root decides, not the unlock state: an unlocked level without a root still looks
        // locked, but gets no tooltip.
        if (map->HasLevelRoot(level.level))
            entry->Setup(level, tooltip);
        else
            entry->SetupLocked(level.level, true, tooltip, level.endless ? "" : level.sector);
    }
}

bool UIPopupMap::AnyLevelCanBeOpened() {
    MapManager* map = MapManager::Instance.get();
    // False without a map, which makes Show keep the close button even when canClose is false.
    if (!map) return false;
    const std::vector<Level> levels = map->GetConfiguredLevels();
    return std::any_of(levels.begin(), levels.end(),
                       [map](const Level& level) { return map->CanOpenLevel(&level); });
}

// --- one level's button -------------------------------------------------------------------------

void UIButtonMap::Setup(const Level& level, bool showLockedToolTip) {
    // Kept as a copy, because the levels that Refresh walks through are a local vector, gone once
    // it returns.
    levelData.emplace(level);
    const DataManager* data = DataManager::Instance.get();
    // The three looks exclude one another: a level is locked, completed, or open, and completion
    // counts only once it is unlocked. A null data makes unlocked false, so the next line never
    // reads through it.
    const bool unlocked = data && data->IsLevelUnlocked(level.level);
    const bool completed = unlocked && data->IsLevelCompleted(&level);
    const bool current = data && data->curLevel && data->curLevel->level == level.level;
    const bool open = unlocked && !completed;

    Reveal(stateLocked, !unlocked);
    Reveal(lockedIcon, !unlocked);
    Reveal(stateCompleted, completed);
    Reveal(stateActive, open);
    Reveal(glow, open && current);

    if (level.endless)
        SetText(textCurrentLevel, "");
    else
        SetText(textCurrentLevel,
                level.sector.empty() ? fmt::format("{}", level.level) : level.sector);

    Reveal(iconInfinity, level.endless);
    Reveal(banner, open);
    // A level with 20 planned waves and progress 7 reads "7 / 20". An endless level has no total
    // and shows the 7 alone, and a level without planned waves hides the text.
    if (textWave) {
        const int progress = data ? data->GetLevelWaveProgress(&level) : 0;
        if (level.endless) {
            textWave->SetText(fmt::format("{}", progress));
            textWave->object().SetActive(true);
        } else if (level.wavesPlan.size() > 0) {
            textWave->SetText(fmt::format("{} / {}", progress, level.wavesPlan.size()));
            textWave->object().SetActive(true);
        } else {
            textWave->SetText("");
            textWave->object().SetActive(false);
        }
    }
    ShowToolTip(level.level, !unlocked && showLockedToolTip);
    // Completed and locked levels can't be pressed, nor can an open one while a wave is running.
    if (button) button->interactable = open && !WaveRunning();
}

void UIButtonMap::SetupLocked(int levelNumber, bool showText, bool showLockedToolTip,
                              const std::string& label) {
    // Drops a level stored by an earlier Setup, so that OnClick has nothing to select.
    levelData.reset();
    Reveal(glow, false);
    Reveal(stateCompleted, false);
    Reveal(stateActive, false);
    Reveal(stateLocked, true);
    Reveal(lockedIcon, true);
    if (!showText)
        SetText(textCurrentLevel, "");
    else
        SetText(textCurrentLevel, label.empty() ? fmt::format("{}", levelNumber) : label);
    Reveal(iconInfinity, false);
    Reveal(banner, false);
    if (textWave) {
        textWave->SetText("");
        textWave->object().SetActive(false);
    }
    ShowToolTip(levelNumber, showLockedToolTip);
    if (button) button->interactable = false;
}

void UIButtonMap::ShowToolTip(int levelNumber, bool show) {
    Reveal(lockedToolTip, show);
    // A hidden tooltip keeps its old text, and so does a shown one when there is no DataManager to
    // translate it.
    if (!show || !textToolTip) return;
    const DataManager* data = DataManager::Instance.get();
    if (data)
        textToolTip->SetText(
            data->translations.t("map.unlock", GetRequiredWaveForUnlock(levelNumber)));
}

void UIButtonMap::OnClick() {
    if (!levelData) return;
    if (MapManager* map = MapManager::Instance.get()) map->SelectLevel(levelData->level);
}

int UIButtonMap::GetRequiredWaveForUnlock(int levelNumber) {
    const DataManager* data = DataManager::Instance.get();
    // An explicit unlockNext on the level before wins, then the length of its wave plan. For level
    // 3, a level 2 with unlockNext 0 and 20 planned waves gives 20.
    if (const Level* before = data ? data->GetLevel(levelNumber - 1) : nullptr) {
        if (before->unlockNext > 0) return before->unlockNext;
        if (!before->endless && before->wavesPlan.size() > 0)
            return static_cast<int>(before->wavesPlan.size());
    }
    // With nothing configured to go by, the level number stands in and never falls below 1: level
    // 3 gives 2, level 1 gives 1.
    return std::max(levelNumber - 1, 1);
}

}  // namespace game
