/*
 * Moves coins and gems, sums the ammunition of the towers, applies upgrade values and picks the
 * tower that workers should supply next. Wallet changes go to the data manager first and are then
 * announced by an event, while RefreshMoneyUI does the actual repainting. Ammunition totals are
 * recomputed from the towers rather than adjusted, and a request can postpone that to the next
 * frame. The choice of tower is cached behind a dirty flag, so a change in ammunition or worker
 * loads must mark it dirty before FindTower looks again.
 */
#include "engine/scene/Object.h"
#include "engine/widgets/Text.h"
#include "game/buildings/Tower.h"
#include "game/common/EventManager.h"
#include "game/common/Misc.h"
#include "game/data/DataManager.h"
#include "game/hud/AmmoRefill.h"
#include "game/menus/PopupManager.h"
#include "game/menus/Powerups.h"
#include "game/menus/PowerupsIdle.h"
#include "game/menus/UpgradeMenu.h"
#include "game/menus/UpgradeWall.h"
#include "game/powerups/GamePowerupManager.h"
#include "game/progression/GameProgressionManager.h"
#include "game/upgrades/UpgradeHelper.h"
#include "game/wall/WallManager.h"
#include "game/waves/EnemyManager.h"
#include "game/workers/Worker.h"
#include "game/workers/WorkerManager.h"
#include "game/world/GameManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

DataManager* Data() {
    return DataManager::Instance.get();
}

// The stat updates below pass their present value as the fallback, so a stat keeps its value while
// no game data is available.
float CurrentUpgrade(const char* key, float fallback) {
    const DataManager* data = Data();
    if (!data || !data->gm()) return fallback;
    return UpgradeHelper::GetCurrentValue(*data->gm(), data->data.upgradeData, key, fallback);
}

void CountProgress(std::string_view quest, float amount) {
    if (GameProgressionManager* progression = GameProgressionManager::Instance.get())
        progression->IncreaseQuestProgress(quest, amount);
}

// Gives null for a missing or closed popup and for one of another type, so callers update only
// what is open.
template <typename Popup>
Popup* OpenPopup(UIPopup* popup) {
    return popup && popup->IsOpen() ? dynamic_cast<Popup*>(popup) : nullptr;
}

}  // namespace

void GameManager::SpendCoin(float cost) {
    if (DataManager* data = Data()) data->data.money -= cost;
    CountProgress("coins_spent", cost);
    UpdateMoney();
}

// Only the balance goes back up; the quest progress counted by SpendCoin stays as it is.
void GameManager::RefundCoin(float refund) {
    if (DataManager* data = Data()) data->data.money += refund;
    UpdateMoney();
}

void GameManager::SpendGems(float cost) {
    if (DataManager* data = Data()) data->data.gems -= cost;
    CountProgress("diamonds_spent", cost);
    // Comes after the subtraction, so that the balance is already reduced when the offer decides
    // whether to close.
    if (ammoRefill) ammoRefill->CloseIfNoGems();
    UpdateMoney();
}

void GameManager::RefundGems(float refund) {
    if (DataManager* data = Data()) data->data.gems += refund;
    UpdateMoney();
}

void GameManager::UpdateMoney() {
    EventManager::ExecuteEvent(EventManagerEnum::WALLET_UPDATE);
}

void GameManager::RefreshMoneyUI() {
    if (const DataManager* data = Data()) {
        if (textMoney) textMoney->SetText(Misc::toMoney(data->data.money));
        if (textGems) textGems->SetText(Misc::toMoney(data->data.gems));
    }
    if (const PopupManager* popups = PopupManager::Instance.get()) {
        if (auto* menu = OpenPopup<UpgradeMenu>(popups->popupUpgradeMenu)) menu->UpdateValues();
        if (auto* wall = OpenPopup<UpgradeWall>(popups->popupUpgradeWall)) wall->UpdateValues();
    }
    if (const GamePowerupManager* powerups = GamePowerupManager::Instance.get()) {
        if (powerups->powerupsIdle && powerups->powerupsIdle->object().activeInHierarchy())
            powerups->powerupsIdle->UpdateValues();
        if (powerups->powerups && powerups->powerups->object().activeInHierarchy())
            powerups->powerups->UpdateValues();
    }
    RefreshWallUpgradeBadge();
}

void GameManager::RefreshWallUpgradeBadge() {
    const WallManager* wall = WallManager::Instance.get();
    if (!wall || !wall->wallUpgradeBadge) return;
    const PopupManager* popups = PopupManager::Instance.get();
    // Cast directly instead of through OpenPopup, because the badge has to be right while the wall
    // popup is closed. Without that popup the badge is switched off.
    auto* upgrade = popups ? dynamic_cast<UpgradeWall*>(popups->popupUpgradeWall) : nullptr;
    wall->wallUpgradeBadge->SetActive(upgrade && upgrade->CanUpgradeWallHP());
}

void GameManager::RefreshBulletStats() {
    maxBullets = 0;
    curBullets = 0;
    if (buildingContainer)
        for (engine::Object* child : buildingContainer->children())
            if (const Tower* tower = child->GetComponent<Tower>(); tower && tower->IsActive()) {
                maxBullets += tower->maxBullets;
                curBullets += tower->bullets;
            }
    curBullets = std::clamp(curBullets, 0.0f, maxBullets);
    if (textBullet) textBullet->SetText(fmt::format("{:.0f}/{:.0f}", curBullets, maxBullets));
    const EnemyManager* enemies = EnemyManager::Instance.get();
    // A capacity of 0 also ends here, which keeps the division below from having a zero divisor.
    if (!ammoRefill || !enemies || !enemies->waveActive || maxBullets <= 0) return;
    const float share = curBullets / maxBullets;
    // The gap between the two limits stops the offer from flickering: 15 of 100 opens it, 26 of
    // 100 closes it, and at 20 of 100 it stays as it was.
    if (share < kRefillOfferBelow) ammoRefill->Open();
    if (share > kRefillOfferAbove) ammoRefill->Close();
}

void GameManager::RequestBulletRefresh() {
    // Requests made while one is pending fold into it, so a burst of shots or refills costs a
    // single recount.
    if (bulletRefreshRoutine) return;
    bulletRefreshRoutine = StartRoutine(RefreshBulletsNextFrame());
}

engine::Routine GameManager::RefreshBulletsNextFrame() {
    co_await engine::NextFrame{};
    RefreshBulletStats();
    // Clearing the handle lets the next request start a routine; a handle left set would make
    // RequestBulletRefresh return early.
    bulletRefreshRoutine.Reset();
}

void GameManager::UpgradeTowers(bool updateBullets) {
    towerRange = CurrentUpgrade("tower_range", towerRange);
    towerDamage = CurrentUpgrade("tower_damage", towerDamage);
    towerAccuracy = CurrentUpgrade("tower_accuracy", towerAccuracy);
    towerHeadshot = CurrentUpgrade("tower_headshot", towerHeadshot);
    if (!buildingContainer) return;
    // The shared stats are set before this walk, so that towers recomputing their own can read the
    // new values. Inactive towers are included, unlike in the ammunition count.
    for (engine::Object* child : buildingContainer->children())
        if (Tower* tower = child->GetComponent<Tower>()) {
            tower->UpgradeStats();
            if (updateBullets) tower->UpdateBullets();
        }
}

void GameManager::UpdateWorkerLoad() {
    maxLoad = CurrentUpgrade("carry", maxLoad);
}

Tower* GameManager::FindTower() {
    // A null result is cached too: when no tower needs ammunition, the search is not repeated
    // until something marks it dirty.
    if (!towerAssignmentsDirty) return cachedBestTower;
    cachedBestTower = nullptr;
    incomingBulletsByTower.clear();
    if (const WorkerManager* manager = WorkerManager::Instance.get())
        for (const Worker* worker : manager->workers) {
            if (!worker || !worker->loaded || !worker->targetTower) continue;
            // Loads of workers in these two states count as already delivered. Otherwise several
            // workers would be sent to fill the same gap.
            if (worker->workerState == WorkerState::Run || worker->workerState == WorkerState::Pick)
                incomingBulletsByTower[worker->targetTower] += worker->load;
        }
    float best = 0;
    if (buildingContainer)
        for (engine::Object* child : buildingContainer->children()) {
            Tower* tower = child->GetComponent<Tower>();
            if (!tower || !tower->IsActive()) continue;
            const auto incoming = incomingBulletsByTower.find(tower);
            const float onItsWay = incoming == incomingBulletsByTower.end() ? 0 : incoming->second;
            // A tower with 30 of 100 bullets and 40 on the way lacks 30, and so beats one with 80
            // of 100 and nothing coming, which lacks 20. Full or oversupplied towers never exceed
            // the starting best of 0, and a tie keeps the earlier child.
            const float deficit = tower->maxBullets - (onItsWay + tower->bullets);
            if (deficit > best) {
                best = deficit;
                cachedBestTower = tower;
            }
        }
    towerAssignmentsDirty = false;
    return cachedBestTower;
}

void GameManager::MarkTowerAssignmentsDirty() {
    towerAssignmentsDirty = true;
    cachedBestTower = nullptr;
}

void GameManager::NotifyTowerDemandChanged() {
    // Marked before the workers are woken, so their next FindTower searches afresh instead of
    // returning the old choice.
    MarkTowerAssignmentsDirty();
    if (WorkerManager* workers = WorkerManager::Instance.get())
        workers->RequestAssignmentRefresh(kWorkerWakeDelay);
}

}  // namespace game
