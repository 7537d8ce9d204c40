/*
 * Shows either one reward or one upgrade result in a single shared popup. Both setup methods first
 * hide all content states, then reveal and fill the one they need and call Show. Hiding the popup
 * asks PopupManager for the next reward, which is how a queue of rewards advances from one popup
 * to the next.
 */
#include "game/menus/UpgradePopup.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/common/Misc.h"
#include "game/data/DataManager.h"
#include "game/menus/PopupManager.h"
#include "game/services/SoundManager.h"
#include "game/world/GameManager.h"

namespace game {
namespace {

template <typename... Values>
std::string Translate(std::string_view key, const Values&... values) {
    // Without a DataManager the key itself becomes the text, so a label is still filled.
    const DataManager* data = DataManager::Instance.get();
    return data ? data->translations.t(key, values...) : std::string(key);
}

std::string Bounce(const std::string& text) {
    return "<bounce>" + text + "</bounce>";
}

void SetShown(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(engine::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

void UpgradePopup::HideStates() {
    for (engine::Object* state :
         {stateUpgrade, stateRewardCoin, stateRewardGem, stateRewardTimeboost, stateRewardAutoMerge,
          stateRewardRefill, stateRewardRepair, stateRewardDeathMode})
        SetShown(state, false);
}

// The text argument is a translation key that takes the amount, and it is used for refill, repair
// and death_mode; the other types ignore it. An unknown type still opens the popup, with the title
// but no content state.
void UpgradePopup::SetupReward(const std::string& rewardType, float amount,
                               const std::string& text) {
    HideStates();
    SetText(textTitle, Bounce(Translate("main.reward")));
    GameManager* game = GameManager::Instance.get();
    if (rewardType == "coins") {
        SetShown(stateRewardCoin, true);
        SetText(textRewardCoin, Misc::toMoney(amount));
        // Coins here and gems below are the two types this method credits. The remaining branches
        // just display the amount.
        if (game) game->RefundCoin(amount);
    } else if (rewardType == "gems") {
        SetShown(stateRewardGem, true);
        SetText(textRewardGem, Misc::toMoney(amount));
        if (game) game->RefundGems(amount);
    } else if (rewardType == "boost") {
        SetShown(stateRewardTimeboost, true);
        SetText(textRewardTime, "+" + Misc::toTime(amount) + " " + Translate("boost.mins"));
    } else if (rewardType == "automerge") {
        SetShown(stateRewardAutoMerge, true);
        SetText(textRewardAutoMerge, Translate("automerge.ad_text", amount));
    } else if (rewardType == "refill") {
        SetShown(stateRewardRefill, true);
        SetText(textRewardRefill, Translate(text, amount));
    } else if (rewardType == "repair") {
        SetShown(stateRewardRepair, true);
        SetText(textRewardRepair, Translate(text, amount));
    } else if (rewardType == "death_mode") {
        SetShown(stateRewardDeathMode, true);
        // Replaces the general reward title that was set above.
        SetText(textTitle, Bounce(Translate("death_mode_button_yes")));
        SetText(textRewardDeathMode, Translate(text, amount));
    }
    // HideStates does not cover this panel, so one left visible by an earlier SetupUpgrade has to
    // be hidden here.
    SetShown(info1, false);
    Show();
}

void UpgradePopup::SetupUpgrade(int newLevel, const std::string& icon, const std::string& title,
                                const std::string& oldStat, const std::string& newStat) {
    HideStates();
    SetShown(stateUpgrade, true);
    if (upgradeIcon) upgradeIcon->SetSprite(icon);
    SetText(textTitle, Bounce(Translate("main.upgrade")));
    SetShown(info1, true);
    // The key is built from the upgrade key: "speed" looks up "upgrade.item.speed.name".
    SetText(info1Title, Translate("upgrade.item." + title + ".name"));
    SetText(info1PrevStats, oldStat);
    SetText(info1NewStats, newStat);
    SetShown(info1LvlBadge, true);
    SetText(info1LvlBadgeText, Translate("upgrade.level", newLevel));
    Show();
}

void UpgradePopup::Hide() {
    UIPopup::Hide();
    // Comes after the base Hide, because the next reward may use this same popup; hiding last
    // would close what had just been opened.
    if (PopupManager* popups = PopupManager::Instance.get()) popups->GiveNextReward();
}

void UpgradePopup::PlayOpenSound() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayReward();
}

void UpgradePopup::PlayCloseSound() {}

}  // namespace game
