#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/menus/RewardItem.h"

#include <array>
#include <vector>

namespace game {

class UIPopup;

/// The battle scene's address book of popups: one reference per popup, set in the scene, so that
/// any part of the game reaches a popup by name. It also says whether any of the menus that hold
/// up the between-wave prompts is open, and carries the reward chain's list.
///
/// Each reference is filled with the popup of its name; the popups that the battle does not have
/// yet stay null, which every caller treats as a closed popup.
class PopupManager final : public engine::Component {
public:
    static inline engine::Handle<PopupManager> Instance;

    UIPopup* popupShop = nullptr;
    UIPopup* popupUpgrade = nullptr;  // the reward popup
    UIPopup* popupUpgradeMenu = nullptr;
    UIPopup* popupUpgradeTower = nullptr;
    UIPopup* popupUpgradeWall = nullptr;
    UIPopup* popupPowerupDetail = nullptr;
    UIPopup* popupUpgradePowerup = nullptr;
    UIPopup* popupQuestMenu = nullptr;
    UIPopup* popupDailyReward = nullptr;
    UIPopup* popupUpgradeTowerLevel = nullptr;
    UIPopup* popupSettings = nullptr;
    UIPopup* popupExpandBarricade = nullptr;
    UIPopup* popupExpandTowers = nullptr;
    UIPopup* popupRate = nullptr;
    UIPopup* popupBoost = nullptr;
    UIPopup* popupAutoMerge = nullptr;
    UIPopup* popupNewEnemies = nullptr;
    UIPopup* popupEnoyingGame = nullptr;
    UIPopup* popupFeedback = nullptr;
    UIPopup* popupDeathMode = nullptr;
    UIPopup* popupMap = nullptr;
    UIPopup* popupBooster = nullptr;
    std::vector<RewardItem> rewards;
    bool showMapAfterRewards = false;

    static constexpr std::size_t kTrackedPopups = 20;
    /// The popups that `AnyOpen` looks at: all but the expand-barricade and rating popups.
    std::array<UIPopup*, kTrackedPopups> _allPopups{};

    /// Some tracked popup is open; the first open one ends the search.
    bool AnyOpen() const;

    int CreationOrder() const override { return -30; }

    // The reward chain: the rewards of one producer handed out one at a time in the reward popup.
    /// Puts a producer's rewards behind those of the list still waiting to be handed out.
    void QueueRewards(std::vector<RewardItem> items);
    void GiveRewards();
    void GiveNextReward();
    bool HasPendingRewards() const;
    void OpenMapAfterRewards();
    void TryShowMapAfterRewards();
    void AmmoRefill(int percentRefill, bool d);
    void RepairAll(int percentRepair, bool d);
    /// Credits what is still waiting, so that the last save keeps it.
    void OnApplicationQuit() override;

protected:
    void OnCreate() override;
    void Start() override;

private:
    bool HandOut(RewardItem& item);
    void CreditWithoutPopup(const RewardItem& item);
    engine::Routine CheckForNextReward();
    engine::Routine OpenPopupDeathMode();
};

}  // namespace game
