#include "engine/scene/Object.h"
#include "engine/widgets/Text.h"
#include "game/buildings/Tower.h"
#include "game/common/EventManager.h"
#include "game/common/Misc.h"
#include "game/data/DataManager.h"
#include "game/upgrades/UpgradeHelper.h"
#include "game/world/GameManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

DataManager* Data() {
    return DataManager::Instance.get();
}

float CurrentUpgrade(const char* key, float fallback) {
    const DataManager* data = Data();
    if (!data || !data->gm()) return fallback;
    return UpgradeHelper::GetCurrentValue(*data->gm(), data->data.upgradeData, key, fallback);
}

}  // namespace

void GameManager::SpendCoin(float cost) {
    if (DataManager* data = Data()) data->data.money -= cost;
    UpdateMoney();
}

void GameManager::RefundCoin(float refund) {
    if (DataManager* data = Data()) data->data.money += refund;
    UpdateMoney();
}

void GameManager::SpendGems(float cost) {
    if (DataManager* data = Data()) data->data.gems -= cost;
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
    RefreshWallUpgradeBadge();
}

void GameManager::RefreshWallUpgradeBadge() {}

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
}

void GameManager::RequestBulletRefresh() {
    if (bulletRefreshRoutine) return;
    bulletRefreshRoutine = StartRoutine(RefreshBulletsNextFrame());
}

engine::Routine GameManager::RefreshBulletsNextFrame() {
    co_await engine::NextFrame{};
    RefreshBulletStats();
    bulletRefreshRoutine.Reset();
}

void GameManager::UpgradeTowers(bool updateBullets) {
    towerRange = CurrentUpgrade("tower_range", towerRange);
    towerDamage = CurrentUpgrade("tower_damage", towerDamage);
    towerAccuracy = CurrentUpgrade("tower_accuracy", towerAccuracy);
    towerHeadshot = CurrentUpgrade("tower_headshot", towerHeadshot);
    if (!buildingContainer) return;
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
    if (!towerAssignmentsDirty) return cachedBestTower;
    cachedBestTower = nullptr;
    incomingBulletsByTower.clear();
    float best = 0;
    if (buildingContainer)
        for (engine::Object* child : buildingContainer->children()) {
            Tower* tower = child->GetComponent<Tower>();
            if (!tower || !tower->IsActive()) continue;
            const auto incoming = incomingBulletsByTower.find(tower);
            const float onItsWay = incoming == incomingBulletsByTower.end() ? 0 : incoming->second;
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
    MarkTowerAssignmentsDirty();
}

}  // namespace game
