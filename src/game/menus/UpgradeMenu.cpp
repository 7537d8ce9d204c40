/*
 * Fills the upgrade popup with rows for the chosen category and carries out what a press on a row
 * buys. OnEnable, OpenCategory and ChangeCategory go through CreateButtons, which rebuilds the
 * rows and ends in UpdateValues; that refreshes the two highest prices, which CheckShopButton then
 * reads. Upgrade asks UpgradeUIHelper for the purchase first and stops on refusal, so the battle
 * changes, popup, analytics, save and lifetime counts follow a successful purchase or grant.
 * Managers are looked up at the moment of use, and a step whose manager is absent is skipped.
 */
#include "game/menus/UpgradeMenu.h"

#include "engine/scene/Object.h"
#include "game/config/Upgrade.h"
#include "game/data/DataManager.h"
#include "game/data/LocalTime.h"
#include "game/drones/Crafter.h"
#include "game/drones/DronesManager.h"
#include "game/menus/PopupManager.h"
#include "game/progression/GameProgressionManager.h"
#include "game/save/UpgradeData.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/SoundManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/workers/WorkerManager.h"
#include "game/world/GameManager.h"

#include <array>
#include <string_view>

namespace game {
namespace {

struct IconName {
    std::string_view key;
    std::string_view icon;
};

// GetIcon returns an empty name for a key that is missing here. Keys may share an icon, but a key
// listed twice would use its upper entry, because the search stops at the first match.
constexpr std::array<IconName, 11> kIcons{{
    {"tower_range", "upgrade_range"},
    {"drones_range", "upgrade_range"},
    {"tower_damage", "upgrade_damage"},
    {"drones_damage", "upgrade_damage"},
    {"tower_accuracy", "upgrade_accuracy"},
    {"tower_headshot", "upgrade_headshot"},
    {"workers", "upgrade_workers"},
    {"speed", "upgrade_speed"},
    {"carry", "upgrade_capacity"},
    {"drones_ammo", "upgrade_capacity"},
    {"drones", "upgrade_drones"},
}};

// What each purchase adds to the player's lifetime counts, and the achievement it feeds.
struct LifetimeCount {
    std::string_view key;
    float SaveData::*counter;
    std::string_view achievement;
};

// Each row reaches its SaveData field through a member pointer, so a new upgrade is counted by
// adding a row, without a new branch in CountLifetime. A key that has no row is silently not
// counted.
constexpr std::array<LifetimeCount, 11> kLifetimeCounts{{
    {"tower_range", &SaveData::upgradeTowerRange, "eagle_eye"},
    {"tower_damage", &SaveData::upgradeTowerDamage, "sharpshooter"},
    {"tower_accuracy", &SaveData::upgradeTowerAccuracy, "heavy_hitter"},
    {"tower_headshot", &SaveData::upgradeTowerHeadShot, "zombie_eraser"},
    {"workers", &SaveData::upgradeWorkers, "workaholics_anonymous"},
    {"speed", &SaveData::upgradeSpeed, "speedy_gonzales"},
    {"carry", &SaveData::upgradeCarry, "powerlifter"},
    {"drones", &SaveData::upgradeDrones, ""},
    {"drones_ammo", &SaveData::upgradeDronesAmmo, ""},
    {"drones_range", &SaveData::upgradeDronesRange, ""},
    {"drones_damage", &SaveData::upgradeDronesDamage, ""},
}};

void SetShown(engine::Object* target, bool shown) {
    if (target) target->SetActive(shown);
}

void CountQuest(const char* questId) {
    if (GameProgressionManager* progression = GameProgressionManager::Instance.get())
        progression->IncreaseQuestProgress(questId, 1);
}

// Puts a bought level to work in the running battle.
void ApplyUpgrade(const std::string& key, const Upgrade& upgrade) {
    WorkerManager* workers = WorkerManager::Instance.get();
    GameManager* game = GameManager::Instance.get();
    DronesManager* drones = DronesManager::Instance.get();
    // Workers, speed and carry are picked out by key before the category is looked at, so these
    // branches win whatever category the config gives them. Their quest count rises even when the
    // manager that applies the level is absent.
    if (key == "workers") {
        if (workers) workers->SpawnWorker(1, false);
        CountQuest("workers_upgrades");
    } else if (key == "speed") {
        if (workers) workers->UpdateStats();
        CountQuest("workers_upgrades");
    } else if (key == "carry") {
        if (game) game->UpdateWorkerLoad();
        CountQuest("workers_upgrades");
    } else if (upgrade.upgradeCategory == "tower") {
        // Towers are matched by category, so another upgrade filed under "tower" is applied and
        // counted here without a branch of its own.
        if (game) game->UpgradeTowers(false);
        CountQuest("towers_upgrades");
    } else if (key == "drones") {
        if (drones) drones->SpawnDrone(1);
    } else if (key == "drones_ammo" || key == "drones_damage") {
        if (drones) drones->UpdateStats();
    } else if (key == "drones_range") {
        if (drones && drones->crafter) drones->crafter->UpdateRange();
    }
}

void CountLifetime(const std::string& key) {
    DataManager* data = DataManager::Instance.get();
    if (!data) return;
    for (const LifetimeCount& count : kLifetimeCounts) {
        if (count.key != key) continue;
        // The result of += is the value after the addition, so the achievement receives a total
        // that includes this purchase: a count of 4 is stored and sent as 5.
        const float total = (data->data.*count.counter) += 1;
        if (!count.achievement.empty())
            if (AnalyticsManager* analytics = AnalyticsManager::Instance.get())
                analytics->SendAchievement(std::string(count.achievement), total);
    }
}

}  // namespace

std::string UpgradeMenu::GetIcon(const std::string& key) {
    for (const IconName& entry : kIcons)
        if (entry.key == key) return std::string(entry.icon);
    return {};
}

void UpgradeMenu::OnEnable() {
    if (TutorialManager* tutorial = TutorialManager::Instance.get();
        tutorial && tutorial->tutorialMode && tutorial->curStep == kTutorialStep)
        tutorial->FinishStep();
    CreateButtons();
    CheckShopButton();
}

void UpgradeMenu::OpenCategory(const std::string& newCategory) {
    category = newCategory;
    CreateButtons();
    Show();
}

void UpgradeMenu::ChangeCategory(const std::string& newCategory) {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayPopupOpenSound();
    category = newCategory;
    CreateButtons();
}

void UpgradeMenu::CreateButtons() {
    SetShown(checkmarkTower, category == "tower");
    SetShown(checkmarkArmory, category == "armory");
    SetShown(checkmarkDrones, category == "drones");
    // The row callback captures this menu, so it must not run after the menu is destroyed. A press
    // pays the price, hence the false; free grants call Upgrade directly.
    UpgradeUIHelper::PopulateUpgradeItems(
        category, rowTemplate, containerUpgrades, upgradesDict, upgradeToShow,
        [](const std::string& key) { return UpgradeUIHelper::IconSprite(GetIcon(key)); },
        [this](const std::string& key) { Upgrade(key, false); });
    UpdateValues();
}

void UpgradeMenu::UpdateValues() {
    // While the menu is hidden the rows and the highest prices keep their old values; OnEnable
    // goes through CreateButtons again and so comes back here.
    if (!object().activeInHierarchy()) return;
    UpgradeUIHelper::UpdateUpgradeValues(upgradeToShow, upgradesDict, highestGoldCost,
                                         highestGemCost, true);
    CheckShopButton();
}

void UpgradeMenu::CheckShopButton() {
    // Once every few seconds: a wallet that changes by the frame would make it flicker.
    const Date now = LocalNow();
    if (now.ticks < _nextUpdate.ticks) return;
    // The interval becomes an integer before the multiplication, which keeps the tick arithmetic
    // exact but would drop a fraction, turning 2.5 seconds into 2. With the interval of 3, a check
    // at second 10 makes calls before second 13 return without touching the button.
    _nextUpdate.ticks = now.ticks + static_cast<std::int64_t>(kShopCheckInterval) * kTicksPerSecond;
    UpgradeUIHelper::CheckShopButton(highestGoldCost, highestGemCost, buttonShop, textShop);
}

void UpgradeMenu::Upgrade(const std::string& key, bool isFree) {
    // Inside this class the plain name Upgrade means the method, so the config type has to be
    // written with its namespace.
    const game::Upgrade* upgrade = nullptr;
    UpgradeData* entry = nullptr;
    if (!UpgradeUIHelper::TryPurchaseUpgrade(key, upgrade, entry, isFree)) return;
    ApplyUpgrade(key, *upgrade);
    UpgradeUIHelper::ShowUpgradePopup(*entry, *upgrade, UpgradeUIHelper::IconSprite(GetIcon(key)),
                                      key);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance.get())
        analytics->LogEvent("upgrade", key, entry->level);
    if (DataManager* data = DataManager::Instance.get()) data->Save();
    CountLifetime(key);
}

void UpgradeMenu::Hide() {
    UIPopup::Hide();
    if (TutorialManager* tutorial = TutorialManager::Instance.get())
        tutorial->CheckForNextTutorialStep(false, kNextLessonDelay);
}

void UpgradeMenu::OpenShop() {
    if (const PopupManager* popups = PopupManager::Instance.get(); popups && popups->popupShop)
        popups->popupShop->Show();
}

}  // namespace game
