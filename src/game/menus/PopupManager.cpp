/*
 * Registers the battle scene's popup manager and answers whether a tracked popup is open. The
 * answer comes from an array that Start copies from the named references.
 */
#include "game/menus/PopupManager.h"

#include "game/common/MonoBehaviorExtensions.h"
#include "game/menus/UIPopup.h"

namespace game {

void PopupManager::OnCreate() {
    MonoBehaviorExtensions::SetupSingleton(*this, Instance, false);
}

// Built once every popup of the scene exists, from the references the scene set.
void PopupManager::Start() {
    // These are copies, so a reference changed after Start is not noticed by AnyOpen. Unset popups
    // stay in the array as null.
    _allPopups = {popupShop,
                  popupUpgrade,
                  popupUpgradeMenu,
                  popupUpgradeTower,
                  popupUpgradeWall,
                  popupPowerupDetail,
                  popupUpgradePowerup,
                  popupQuestMenu,
                  popupDailyReward,
                  popupUpgradeTowerLevel,
                  popupSettings,
                  popupExpandTowers,
                  popupBoost,
                  popupAutoMerge,
                  popupNewEnemies,
                  popupEnoyingGame,
                  popupFeedback,
                  popupDeathMode,
                  popupMap,
                  popupBooster};
}

// Before Start has run the array holds only nulls, and the answer is false.
bool PopupManager::AnyOpen() const {
    for (const UIPopup* popup : _allPopups)
        if (popup && popup->IsOpen()) return true;
    return false;
}

}  // namespace game
