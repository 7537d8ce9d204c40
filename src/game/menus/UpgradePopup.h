#pragma once

#include "game/menus/UIPopup.h"

#include <string>

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

namespace game {

/// The reward popup: the one shared popup that shows a single reward (coins, gems, boost time,
/// auto-merges, a refill, a repair, the death mode) or the result of an upgrade. It credits coins
/// and gems itself, so whoever hands those out must not. Every hide of it moves the reward chain
/// on, whoever opened it.
class UpgradePopup final : public UIPopup {
public:
    // Content states; one shows at a time.
    engine::Object* stateUpgrade = nullptr;
    engine::Object* stateRewardCoin = nullptr;
    engine::Object* stateRewardGem = nullptr;
    engine::Object* stateRewardTimeboost = nullptr;
    engine::Object* stateRewardAutoMerge = nullptr;
    engine::Object* stateRewardRefill = nullptr;
    engine::Object* stateRewardRepair = nullptr;
    engine::Object* stateRewardDeathMode = nullptr;
    engine::Text* textTitle = nullptr;
    engine::Object* info1 = nullptr;
    engine::Text* info1Title = nullptr;
    engine::Text* info1PrevStats = nullptr;
    engine::Text* info1NewStats = nullptr;
    engine::Object* info1LvlBadge = nullptr;
    engine::Text* info1LvlBadgeText = nullptr;
    engine::Image* upgradeIcon = nullptr;
    engine::Text* textRewardCoin = nullptr;
    engine::Text* textRewardGem = nullptr;
    engine::Text* textRewardTime = nullptr;
    engine::Text* textRewardAutoMerge = nullptr;
    engine::Text* textRewardRefill = nullptr;
    engine::Text* textRewardRepair = nullptr;
    engine::Text* textRewardDeathMode = nullptr;

    /// Shows one reward; "coins" and "gems" are credited here.
    void SetupReward(const std::string& rewardType, float amount, const std::string& text);
    /// Shows an upgrade's new level; `title` is the upgrade key.
    void SetupUpgrade(int newLevel, const std::string& icon, const std::string& title,
                      const std::string& oldStat, const std::string& newStat);

    void Hide() override;
    void PlayOpenSound() override;
    void PlayCloseSound() override;

private:
    void HideStates();
};

}  // namespace game
