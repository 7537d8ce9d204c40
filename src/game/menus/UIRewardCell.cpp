/*
 * Shows one reward item as picture, title and badge, and keeps the item for the menu to collect
 * later. Pressing a cell writes it into the menu's shared selection and has the menu redraw the
 * marks, so a cell doesn't set its own mark.
 */
#include "game/menus/UIRewardCell.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/common/AnimationHash.h"
#include "game/data/DataManager.h"
#include "game/hud/EnemyUIManager.h"
#include "game/menus/UIPopupRewardMenu.h"
#include "game/rewards/UpgradeRewards.h"
#include "game/services/SoundManager.h"
#include "game/upgrades/UpgradeHelper.h"

#include <algorithm>

namespace game {

void UIRewardCell::Setup(const RewardItem& item) {
    // Stored before anything can return early, since the menu hands out this copy even when the
    // texts could not be set.
    rewardItem = item;
    const auto icon =
        std::find_if(rewardItemIcons.begin(), rewardItemIcons.end(),
                     [&](const RewardItemIcons& entry) { return entry.id == item.id; });
    // An id without an icon entry leaves the previous picture in place.
    if (imageIcon && icon != rewardItemIcons.end()) imageIcon->SetSprite(icon->icon);
    const DataManager* data = DataManager::Instance.get();
    if (!data) return;
    if (textTitle) textTitle->SetText(data->translations.t(item.title));
    if (!textBadge) return;
    if (!IsUpgradeReward(item.id)) {
        textBadge->SetText(data->translations.t(item.badge, item.amount));
    } else if (data->gm() && data->gm()->upgradesData.Contains(item.id)) {
        // The badge promises the level the reward brings the upgrade to, counted from 1.
        const int level = UpgradeHelper::GetLevel(data->data.upgradeData, item.id);
        // GetLevel counts from 0, so one is added for the raise and one for counting from 1: a
        // stored level 0 shows as 2.
        textBadge->SetText(data->translations.t(item.badge, level + 2));
    } else {
        // Clears the badge left by an earlier reward when the upgrade isn't configured.
        textBadge->SetText("");
    }
}

void UIRewardCell::Activate() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlaySelectItem();
    const EnemyUIManager* hud = EnemyUIManager::Instance.get();
    if (!hud || !hud->popupRewardMenu) return;
    hud->popupRewardMenu->activeCell = this;
    hud->popupRewardMenu->SetActiveButtons();
}

void UIRewardCell::SetCheckmark(bool active) {
    if (animator) animator->SetBool(AnimationHash::Active, active);
}

}  // namespace game
