/*
 * Turns the saved lists of bought sections, barricades and unlocked additions into active and
 * inactive scene objects. Setup shows everything at once and schedules a collider refresh.
 * AddRandomWallAddition changes only the save, so SetupWallAdditions or SetupWallAdditionsRoutine
 * has to follow before the new piece appears; the first shows it at once and silently, the second
 * one piece at a time with sound. Additions are saved by their index in wallAdditions, so
 * reordering that vector changes which pieces a save refers to.
 */
#include "game/wall/WallExtend.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "game/data/DataManager.h"
#include "game/menus/ExpandBarricade.h"
#include "game/menus/ExpandTowers.h"
#include "game/menus/PopupManager.h"
#include "game/services/SoundManager.h"
#include "game/wall/WallManager.h"
#include "game/waves/EnemyManager.h"

#include <algorithm>

namespace game {

namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::vector<int> Saved(const std::vector<std::int32_t>& list) {
    return {list.begin(), list.end()};
}

}  // namespace

// Leaves an object alone when its own flag already matches, so repeated setups do not switch it
// again; null is accepted.
void WallExtend::SetActiveSafe(engine::Object* target, bool active) {
    if (target && target->activeSelf() != active) target->SetActive(active);
}

void WallExtend::Setup() {
    // Sections are looked up by id, so sorting them does not affect the save. The index-based
    // wallAdditions are left in their order for that reason.
    std::stable_sort(
        expandSections.begin(), expandSections.end(),
        [](const WallExpandSection& a, const WallExpandSection& b) { return a.id < b.id; });
    const DataManager* data = DataManager::Instance.get();
    const std::vector<int> bought = data ? Saved(data->data.wallExtends) : std::vector<int>{};
    const std::vector<int> unlocked = data ? Saved(data->data.wallAdditions) : std::vector<int>{};
    const EnemyManager* enemies = EnemyManager::Instance.get();
    // Buttons need map level 1, enough total wave progress and no wave in progress. A missing
    // EnemyManager counts as no wave, while missing data or configuration hides all the buttons.
    const bool buttonsAllowed =
        data && data->curLevel && data->curLevel->level == 1 && data->gm() &&
        data->GetTotalWaveProgress() >= data->gm()->expansions.baseExpansionMinWave &&
        !(enemies && enemies->waveActive);
    for (const WallExpandSection& section : expandSections) {
        const bool owned = Contains(bought, section.id);
        SetActiveSafe(section.button, !owned && buttonsAllowed);
        SetActiveSafe(section.towerExpand, owned);
        SetActiveSafe(section.lockedWall, !owned);
    }
    const std::vector<int> barricadesBought =
        data ? Saved(data->data.wallBarricades) : std::vector<int>{};
    for (const WallBarricade& barricade : barricades) {
        const bool owned = Contains(barricadesBought, barricade.id);
        SetActiveSafe(barricade.button, !owned && buttonsAllowed);
        SetActiveSafe(barricade.barricade, owned);
    }
    for (int i = 0; i < static_cast<int>(wallAdditions.size()); ++i)
        ApplyAddition(i, Contains(unlocked, i), bought, false);
    // Restarting the wait means that several setups in quick succession end in one refresh, 1.5
    // seconds after the last of them.
    StopRoutine(colliderRefresh);
    colliderRefresh = StartRoutine(RefreshCollidersLater());
}

engine::Routine WallExtend::RefreshCollidersLater() {
    co_await engine::Seconds{WallColliderRefreshDelay};
    // The routine is about to end, so it gives up its own handle first.
    colliderRefresh.Reset();
    if (WallManager* wall = WallManager::Instance.get()) wall->FindActiveWallColliders();
}

// Shows or hides the piece, then picks its look. The look depends on the bought section and is set
// even while the piece is locked, so it is already right when the piece appears.
void WallExtend::ApplyAddition(int index, bool unlocked, const std::vector<int>& boughtSections,
                               bool sound) {
    if (index < 0 || index >= static_cast<int>(wallAdditions.size())) return;
    const WallAddition& addition = wallAdditions[static_cast<std::size_t>(index)];
    if (engine::Object* piece = addition.wallAddition) {
        // Read before the switch below, because afterwards a newly shown piece could not be told
        // from one that was already standing, and the sound is meant for new ones.
        const bool wasHidden = !piece->activeSelf();
        SetActiveSafe(piece, unlocked);
        if (wasHidden && unlocked && sound)
            if (SoundManager* sounds = SoundManager::Instance.get())
                sounds->PlayTowerBuildFinishedSound();
    }
    if (addition.wallExtension > 0) {
        const bool expanded = Contains(boughtSections, addition.wallExtension);
        SetActiveSafe(addition.wallExpanded, expanded);
        SetActiveSafe(addition.wallNotExpanded, !expanded);
    }
}

// Round 2 opens once every usable piece of round 1 is unlocked. With three such pieces and two
// saved, the pick comes from round 1; with all three saved, or none configured, it comes from
// round 2. Entries without an object are left out of the counts and the candidates, so they cannot
// hold round 1 open.
void WallExtend::AddRandomWallAddition() {
    DataManager* data = DataManager::Instance.get();
    if (!data) return;
    std::vector<std::int32_t>& saved = data->data.wallAdditions;
    const int total = static_cast<int>(wallAdditions.size());
    int firstRound = 0;
    int firstRoundUnlocked = 0;
    for (const WallAddition& addition : wallAdditions)
        if (addition.wallAddition && addition.round == 1) ++firstRound;
    for (const std::int32_t index : saved) {
        // A saved index may lie outside the current list; it is skipped rather than used to index
        // the vector.
        if (index < 0 || index >= total) continue;
        const WallAddition& addition = wallAdditions[static_cast<std::size_t>(index)];
        if (addition.wallAddition && addition.round == 1) ++firstRoundUnlocked;
    }
    const int round = firstRound > 0 && firstRoundUnlocked < firstRound ? 1 : 2;
    std::vector<int> candidates;
    for (int i = 0; i < total; ++i) {
        const WallAddition& addition = wallAdditions[static_cast<std::size_t>(i)];
        if (addition.wallAddition && addition.round == round &&
            std::find(saved.begin(), saved.end(), i) == saved.end())
            candidates.push_back(i);
    }
    // Everything in the chosen round is unlocked already, so the save stays as it is.
    if (candidates.empty()) return;
    // The range runs to the candidate count, which relies on Range leaving out its upper bound.
    const int picked = candidates[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(candidates.size())))];
    saved.push_back(picked);
}

void WallExtend::SetupWallAdditions() {
    const DataManager* data = DataManager::Instance.get();
    const std::vector<int> bought = data ? Saved(data->data.wallExtends) : std::vector<int>{};
    const std::vector<int> unlocked = data ? Saved(data->data.wallAdditions) : std::vector<int>{};
    for (int i = 0; i < static_cast<int>(wallAdditions.size()); ++i)
        ApplyAddition(i, Contains(unlocked, i), bought, false);
}

void WallExtend::SetupWallAdditionsRoutine() {
    // A reveal still running is replaced. Pieces it has already shown are active, so the new run
    // passes them without delay or sound.
    StopRoutine(additionReveal);
    additionReveal = StartRoutine(RevealAdditions());
}

// Only unlocked pieces that are still hidden cost a wait. If 0, 2 and 5 are unlocked and 0 is
// standing, 2 appears after one second and 5 after two. The lists are copied at the start, so an
// unlock or purchase made during the waits is not seen by this run.
engine::Routine WallExtend::RevealAdditions() {
    const DataManager* data = DataManager::Instance.get();
    const std::vector<int> bought = data ? Saved(data->data.wallExtends) : std::vector<int>{};
    const std::vector<int> unlocked = data ? Saved(data->data.wallAdditions) : std::vector<int>{};
    for (int i = 0; i < static_cast<int>(wallAdditions.size()); ++i) {
        const engine::Object* piece = wallAdditions[static_cast<std::size_t>(i)].wallAddition;
        const bool isUnlocked = Contains(unlocked, i);
        if (isUnlocked && piece && !piece->activeSelf()) {
            co_await engine::Seconds{AdditionRevealDelay};
            ApplyAddition(i, true, bought, true);
        } else {
            ApplyAddition(i, isUnlocked, bought, false);
        }
    }
    additionReveal.Reset();
}

void WallExtend::OpenBuyMenu(int wallExt) {
    const PopupManager* popups = PopupManager::Instance.get();
    if (auto* offer = popups ? dynamic_cast<ExpandTowers*>(popups->popupExpandTowers) : nullptr)
        offer->Setup(wallExt);
}

void WallExtend::OpenBarricadeBuyMenu(int barricadeExt) {
    const PopupManager* popups = PopupManager::Instance.get();
    if (auto* offer =
            popups ? dynamic_cast<ExpandBarricade*>(popups->popupExpandBarricade) : nullptr)
        offer->Setup(barricadeExt);
}

}  // namespace game
