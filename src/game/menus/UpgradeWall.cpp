/*
 * Sells wall upgrades in small steps, where a fixed number of steps makes one displayed wall level
 * and completing a level earns a gift of gems. Upgrade pays for the step, changes the wall, shows
 * the result and, on a completed level, adds to pendingGift and starts a delayed routine. That
 * gift is paid either by GiveGift, with its own popup, or by OnDisable if the popup closes first;
 * both clear pendingGift, so it is paid once. UpdateValues turns the saved step count into the
 * level and progress shown.
 */
#include "game/menus/UpgradeWall.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/common/GameRandom.h"
#include "game/config/Upgrade.h"
#include "game/data/DataManager.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UpgradePopup.h"
#include "game/save/UpgradeData.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/SoundManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/upgrades/UpgradeHelper.h"
#include "game/wall/WallExtend.h"
#include "game/wall/WallManager.h"
#include "game/world/GameManager.h"

#include <fmt/format.h>
#include <algorithm>

namespace game {
namespace {

WallExtend* CurrentWallExtend() {
    WallManager* wall = WallManager::Instance.get();
    return wall ? wall->CurrentWallExtend() : nullptr;
}

}  // namespace

// The result is at least 1, because callers divide by it and take remainders with it. Without a
// WallManager it is 5.
int UpgradeWall::StepsPerLevel() const {
    const WallManager* wall = WallManager::Instance.get();
    return wall ? std::max(1, wall->stepsPerLevel) : 5;
}

void UpgradeWall::OnEnable() {
    if (TutorialManager* tutorial = TutorialManager::Instance.get();
        tutorial && tutorial->curStep == kTutorialStep)
        tutorial->FinishStep();
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayPopupOpenSound();
    CreateButtons();
    CheckShopButton();
}

void UpgradeWall::OnDisable() {
    // A gift drawn for a completed wall level is the player's, even when the popup closed
    // before it could be announced.
    if (pendingGift > 0) {
        const int gift = pendingGift;
        // Cleared before the refund, so a delayed GiveGift that still runs afterwards finds
        // nothing and returns.
        pendingGift = 0;
        if (GameManager* game = GameManager::Instance.get())
            game->RefundGems(static_cast<float>(gift));
    }
}

void UpgradeWall::CreateButtons() {
    // Unlike the other upgrade menus shown with rows, the upgrade key itself serves as the icon
    // name here, with no lookup table.
    UpgradeUIHelper::PopulateUpgradeItems(
        category, rowTemplate, containerUpgrades, upgradesDict, upgradeToShow,
        [](const std::string& key) { return UpgradeUIHelper::IconSprite(key); },
        [this](const std::string& key) { Upgrade(key); });
    UpdateValues();
}

void UpgradeWall::UpdateValues() {
    if (!object().activeInHierarchy()) return;
    DataManager* data = DataManager::Instance.get();
    if (!data || !data->gm()) return;
    if (!wallUpgrade) wallUpgrade = data->gm()->upgradesData.Find(std::string(kWallKey));
    const UpgradeData* wallUpgradeData = UpgradeHelper::FindEntry(data->data.upgradeData, kWallKey);
    if (wallUpgrade && wallUpgradeData) {
        const int steps = StepsPerLevel();
        const int level = wallUpgradeData->level;
        // With 5 steps per level, a saved level of 12 shows progress 2 of 5, a bar at 0.4, current
        // level 3 and next level 4.
        const int step = level % steps;
        if (progressText)
            progressText->SetText(data->translations.t("upgrade.progress", step, steps));
        if (progressFill)
            progressFill->fillAmount = static_cast<float>(step) / static_cast<float>(steps);
        if (textCurLevel) textCurLevel->SetText(fmt::format("{}", level / steps + 1));
        if (textNextLevel) textNextLevel->SetText(fmt::format("{}", level / steps + 2));
    }
    UpgradeUIHelper::UpdateUpgradeValues(upgradeToShow, upgradesDict, highestGoldCost,
                                         highestGemCost, false);
    CheckShopButton();
}

// Runs at each refresh without a time limit, using the highest prices that UpdateValues has just
// updated.
void UpgradeWall::CheckShopButton() {
    UpgradeUIHelper::CheckShopButton(highestGoldCost, highestGemCost, buttonShop, textShop);
}

bool UpgradeWall::CanUpgradeWallHP() {
    // The badge lights exactly when a press on the row would buy: the same tests as the purchase.
    const DataManager* data = DataManager::Instance.get();
    if (!data || !data->gm()) return false;
    const game::Upgrade* upgrade = data->gm()->upgradesData.Find(std::string(kWallKey));
    const UpgradeData* entry = UpgradeHelper::FindEntry(data->data.upgradeData, kWallKey);
    if (!upgrade || !entry) return false;
    const int next = entry->level + 1;
    if (next > upgrade->MaxLevel()) return false;
    // Having exactly the price is enough. Gems are tested below just for an upgrade whose gems
    // flag is set.
    if (data->data.money < upgrade->CalculateUpgradeCost(*data->gm(), next)) return false;
    return !upgrade->gems ||
           data->data.gems >= static_cast<float>(upgrade->CalculateUpgradeGems(*data->gm(), next));
}

void UpgradeWall::Upgrade(const std::string& key) {
    const game::Upgrade* upgrade = nullptr;
    UpgradeData* entry = nullptr;
    if (!UpgradeUIHelper::TryPurchaseUpgrade(key, upgrade, entry, false)) return;
    // Happens for any key bought here, while the wall level itself is updated for the wall key
    // alone.
    if (WallExtend* extend = CurrentWallExtend()) extend->AddRandomWallAddition();
    if (key == kWallKey)
        if (WallManager* wall = WallManager::Instance.get()) wall->UpdateWallLevel(true);

    const int steps = StepsPerLevel();
    // The entry already holds the bought level, so level - 1 gives the old value for the popup.
    // With 5 steps, reaching 10 shows wall level 3 and, as the remainder is 0, also earns a gift.
    const int level = entry->level;
    if (const PopupManager* popups = PopupManager::Instance.get())
        if (auto* result = dynamic_cast<UpgradePopup*>(popups->popupUpgrade))
            result->SetupUpgrade(level / steps + 1, UpgradeUIHelper::IconSprite(key), key,
                                 UpgradeUIHelper::ValueWithUnit(
                                     upgrade->CalculateUpgrade(level - 1), upgrade->currency),
                                 UpgradeUIHelper::ValueWithUnit(upgrade->CalculateUpgrade(level),
                                                                upgrade->currency));
    if (level % steps == 0) {
        // Added, not assigned: if a second level is completed during the delay, the first routine
        // to finish pays both gifts together and the later one finds 0.
        pendingGift += GameRandom::Instance().Range(kGiftMin, kGiftMax + 1);
        StartRoutine(ShowRewardPopup(kGiftDelay));
    }
    DataManager* data = DataManager::Instance.get();
    if (data) data->Save();
    AnalyticsManager* analytics = AnalyticsManager::Instance.get();
    if (analytics) analytics->LogEvent("upgrade", key, level);
    if (data) {
        data->data.upgradeWall += 1;
        if (analytics) analytics->SendAchievement("fortified", data->data.upgradeWall);
    }
}

engine::Routine UpgradeWall::ShowRewardPopup(float seconds) {
    // Suspends without blocking the game; the amount is read from pendingGift after the wait, not
    // when the routine started.
    co_await engine::Seconds{seconds};
    GiveGift();
}

void UpgradeWall::GiveGift() {
    if (pendingGift <= 0) return;
    // The amount moves to rewardDiamond for the display and the refund, since pendingGift has to
    // be zero before the gems are paid.
    rewardDiamond = pendingGift;
    pendingGift = 0;
    if (rewardPopup) rewardPopup->Show();
    if (rewardTextDiamond) rewardTextDiamond->SetText(fmt::format("{}", rewardDiamond));
    if (GameManager* game = GameManager::Instance.get())
        game->RefundGems(static_cast<float>(rewardDiamond));
}

void UpgradeWall::OpenShop() {
    if (const PopupManager* popups = PopupManager::Instance.get(); popups && popups->popupShop)
        popups->popupShop->Show();
}

void UpgradeWall::Hide() {
    UIPopup::Hide();
    // Purchases add wall pieces one by one, but this setup call is made when the popup is hidden,
    // after the base class has closed it.
    if (WallExtend* extend = CurrentWallExtend()) extend->SetupWallAdditionsRoutine();
}

}  // namespace game
