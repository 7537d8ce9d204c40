// The reward chain of the popup manager: the rewards of one producer handed out one at a time in
// the reward popup, and the two battle rewards that the chain shares with the game-over screen.

#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"
#include "game/buildings/Tower.h"
#include "game/data/DataManager.h"
#include "game/hud/EnemyUIManager.h"
#include "game/menus/DeathModePopup.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UIPopupMap.h"
#include "game/menus/UIPopupRewardMenu.h"
#include "game/menus/UpgradeMenu.h"
#include "game/menus/UpgradePopup.h"
#include "game/rewards/UpgradeRewards.h"
#include "game/save/UpgradeData.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/SoundManager.h"
#include "game/upgrades/UpgradeHelper.h"
#include "game/wall/WallManager.h"
#include "game/waves/EnemyManager.h"
#include "game/world/GameManager.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kDeathModeCheckInterval = 0.3f;  // game seconds between looks at the popups

bool IsOpen(const UIPopup* popup) {
    return popup && popup->IsOpen();
}

bool VictoryMenuOpen() {
    const EnemyUIManager* hud = EnemyUIManager::Instance.get();
    return hud && IsOpen(hud->popupRewardMenu);
}

float CoinsOfLastWave() {
    const EnemyManager* enemies = EnemyManager::Instance.get();
    return enemies ? enemies->waveGoldCollected : 0;
}

}  // namespace

void PopupManager::QueueRewards(std::vector<RewardItem> items) {
    std::erase_if(rewards, [](const RewardItem& item) { return item.rewarded; });
    for (RewardItem& item : items) rewards.push_back(std::move(item));
}

bool PopupManager::HasPendingRewards() const {
    return std::any_of(rewards.begin(), rewards.end(),
                       [](const RewardItem& item) { return !item.rewarded; });
}

// One item after another until one of them shows the reward popup: an item that opens nothing
// must not hold the rest back, since only a hide of that popup moves the chain on. While the
// popup is showing a reward, the chain waits for it to be hidden instead of covering it.
void PopupManager::GiveRewards() {
    if (IsOpen(popupUpgrade)) return;
    for (RewardItem& item : rewards) {
        if (item.rewarded) continue;
        const bool shown = HandOut(item);
        item.rewarded = true;
        if (shown) return;
    }
    const DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    if (!rewards.empty() && gm && gm->settings.deathMode &&
        data->data.deathModeUndefeatedCount >= gm->settings.deathModeWinningStrike)
        StartRoutine(OpenPopupDeathMode());
    TryShowMapAfterRewards();
}

// Acts on one reward; true when the reward popup opened for it.
bool PopupManager::HandOut(RewardItem& item) {
    auto* popup = dynamic_cast<UpgradePopup*>(popupUpgrade);
    const std::string& id = item.id;
    if (id == "refill") {
        AmmoRefill(engine::RoundHalfEven<int>(item.amount), false);
        if (popup) popup->SetupReward("refill", item.amount, item.badge);
    } else if (id == "repair") {
        RepairAll(engine::RoundHalfEven<int>(item.amount), false);
        if (popup) popup->SetupReward("repair", item.amount, item.badge);
    } else if (id == "coins" || id == "coins_buy" || id == "gems") {
        const float amount = id == "coins" ? CoinsOfLastWave() * (item.amount / 100) : item.amount;
        const std::string type = id == "gems" ? "gems" : "coins";
        if (popup) {
            popup->SetupReward(type, amount, "");
        } else {
            CreditWithoutPopup({.id = type, .amount = amount});
        }
    } else if (IsUpgradeReward(id)) {
        // The upgrade menu grants the level and announces it; without the menu the level is
        // granted all the same.
        if (auto* menu = dynamic_cast<UpgradeMenu*>(popupUpgradeMenu)) {
            menu->Upgrade(id, true);
        } else {
            CreditWithoutPopup(item);
        }
    }
    return IsOpen(popupUpgrade);
}

// What a reward leaves behind when it cannot be shown: the coins, gems or upgrade level.
// Battle effects (refill, repair) need no keeping.
void PopupManager::CreditWithoutPopup(const RewardItem& item) {
    GameManager* game = GameManager::Instance.get();
    DataManager* data = DataManager::Instance.get();
    if (item.id == "coins" || item.id == "coins_buy") {
        const float amount =
            item.id == "coins" ? CoinsOfLastWave() * (item.amount / 100) : item.amount;
        if (game) game->RefundCoin(amount);
    } else if (item.id == "gems") {
        if (game) game->RefundGems(item.amount);
    } else if (IsUpgradeReward(item.id) && data && data->gm()) {
        const Upgrade* upgrade = nullptr;
        UpgradeData* level = nullptr;
        if (UpgradeHelper::TryGetUpgrade(*data->gm(), data->data.upgradeData, item.id, upgrade,
                                         level) &&
            level && level->level < upgrade->MaxLevel()) {
            level->level += 1;
            if (game) game->UpgradeTowers(false);
        }
    }
}

void PopupManager::GiveNextReward() {
    StartRoutine(CheckForNextReward());
}

engine::Routine PopupManager::CheckForNextReward() {
    co_await engine::NextFrame{};
    GiveRewards();
}

void PopupManager::OpenMapAfterRewards() {
    showMapAfterRewards = true;
    TryShowMapAfterRewards();
}

void PopupManager::TryShowMapAfterRewards() {
    if (!showMapAfterRewards || HasPendingRewards() || IsOpen(popupUpgrade) ||
        IsOpen(popupUpgradeMenu) || VictoryMenuOpen())
        return;
    showMapAfterRewards = false;
    if (auto* map = dynamic_cast<UIPopupMap*>(popupMap))
        map->Show(false);
    else if (popupMap)
        popupMap->Show();
}

engine::Routine PopupManager::OpenPopupDeathMode() {
    while (IsOpen(popupUpgrade) || VictoryMenuOpen())
        co_await engine::Seconds{kDeathModeCheckInterval};
    if (auto* offer = dynamic_cast<DeathModePopup*>(popupDeathMode)) offer->Setup();
}

void PopupManager::AmmoRefill(int percentRefill, bool d) {
    GameManager* game = GameManager::Instance.get();
    if (game && d) game->ammoModifier = 2;
    if (game && game->buildingContainer)
        for (engine::Object* child : game->buildingContainer->children()) {
            Tower* tower = child->GetComponent<Tower>();
            if (!tower) continue;
            if (d) tower->UpgradeStats();
            tower->bullets += static_cast<float>(percentRefill) / 100 * tower->maxBullets;
            tower->UpdateBullets();
            tower->RefillTrigger();
        }
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayRefillSound();
    if (AnalyticsManager* analytics = AnalyticsManager::Instance.get())
        analytics->LogEvent("ammo_refill");
}

void PopupManager::RepairAll(int percentRepair, bool d) {
    WallManager* wall = WallManager::Instance.get();
    if (!wall) return;
    if (d) {
        wall->wallModifier = 2;
        wall->UpdateWallLevel(true);
    }
    wall->wallHealth =
        std::min(wall->maxWallHealth,
                 wall->wallHealth + static_cast<float>(percentRepair) / 100 * wall->maxWallHealth);
    wall->UpdateWallStats();
}

// The app may end while rewards wait for the reward popup to be hidden; they are the player's
// all the same.
void PopupManager::OnApplicationQuit() {
    if (!HasPendingRewards()) return;
    for (RewardItem& item : rewards) {
        if (item.rewarded) continue;
        CreditWithoutPopup(item);
        item.rewarded = true;
    }
    if (GameManager* game = GameManager::Instance.get()) game->SaveCurrentLevel();
}

}  // namespace game
