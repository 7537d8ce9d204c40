/*
 * Routes the HUD's button presses to the popups and managers that answer them. Plain popups go
 * through ShowPopup, while the daily reward and the upgrade menu need their own type's methods and
 * are cast first. A missing manager or popup makes the press do nothing.
 */
#include "game/hud/UIMainHud.h"

#include "game/buildings/GameMergeManager.h"
#include "game/menus/DailyRewardPopup.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UIPopup.h"
#include "game/menus/UpgradeMenu.h"

namespace game {
namespace {

// Opens one popup of the scene's register; a popup the scene lacks leaves the press unanswered.
void ShowPopup(UIPopup* PopupManager::*popup) {
    // The caller names a field, not a popup, so the register is read at the moment of the press
    // and callers need no null check.
    PopupManager* popups = PopupManager::Instance.get();
    if (popups && popups->*popup) (popups->*popup)->Show();
}

}  // namespace

void UIMainHud::OpenWallUpgrade() {
    ShowPopup(&PopupManager::popupUpgradeWall);
}

void UIMainHud::OpenTowerLevelup() {
    ShowPopup(&PopupManager::popupUpgradeTowerLevel);
}

void UIMainHud::OpenBoostMenu() {
    ShowPopup(&PopupManager::popupBoost);
}

void UIMainHud::OpenQuests() {
    ShowPopup(&PopupManager::popupQuestMenu);
}

void UIMainHud::AutoMergeTowers() {
    if (GameMergeManager* merging = GameMergeManager::Instance.get()) merging->AutoMergeTowers();
}

void UIMainHud::OpenMap() {
    ShowPopup(&PopupManager::popupMap);
}

void UIMainHud::OpenDaily() {
    PopupManager* popups = PopupManager::Instance.get();
    // The cast of a null popup is null as well, so one test covers a missing manager, an empty
    // field and a popup of another type.
    if (auto* daily = popups ? dynamic_cast<DailyRewardPopup*>(popups->popupDailyReward) : nullptr)
        daily->Setup(false);
}

void UIMainHud::OpenUpgrade(const std::string& category) {
    PopupManager* popups = PopupManager::Instance.get();
    if (auto* menu = popups ? dynamic_cast<UpgradeMenu*>(popups->popupUpgradeMenu) : nullptr)
        menu->OpenCategory(category);
}

void UITopBar::OpenShop() {
    ShowPopup(&PopupManager::popupShop);
}

void UITopBar::OpenSettings() {
    ShowPopup(&PopupManager::popupSettings);
}

}  // namespace game
