/*
 * Every action here changes the save data first and then redraws the popup from it through
 * UpdateData, so the widgets keep no state of their own. Buy and ClaimReward both end in
 * AddBoostTime, which extends the saved timer, hands the reward to the upgrade popup and refreshes
 * the HUD and this popup. ClaimBonus pays gems instead and empties the row of marks. A routine
 * started on enable keeps the ad button in step with ad availability.
 */
#include "game/rewards/BoostMenu.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/common/Misc.h"
#include "game/data/DataManager.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UpgradePopup.h"
#include "game/progression/GameProgressionManager.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/world/GameManager.h"

namespace game {
namespace {

// A missing popup and one of another type both end up null in the cast, and nothing is shown then.
// ClaimBonus adds no gems to the save itself; it only passes them on here.
void ShowReward(const std::string& type, float amount) {
    const PopupManager* popups = PopupManager::Instance.get();
    if (auto* popup = popups ? dynamic_cast<UpgradePopup*>(popups->popupUpgrade) : nullptr)
        popup->SetupReward(type, amount, "");
}

void RefreshHudBoostTime() {
    if (GameProgressionManager* progression = GameProgressionManager::Instance.get())
        progression->UpdateBoostTime();
}

void SetText(engine::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

void BoostMenu::OnEnable() {
    UpdateData();
    StartRoutine(Timer());
}

// Polls only the ad button, looking before each wait. The remaining-time label is not touched
// here; it changes through UpdateTimer.
engine::Routine BoostMenu::Timer() {
    while (true) {
        CheckForAd();
        co_await engine::RealSeconds{waitTime};
    }
}

void BoostMenu::CheckForAd() {
    if (buttonAd) buttonAd->interactable = AdsManager::AdReady();
}

void BoostMenu::UpdateTimer() {
    const DataManager* data = DataManager::Instance.get();
    if (data) SetText(textRemain, Misc::toTime(static_cast<float>(data->data.boostTimer)));
}

void BoostMenu::UpdateData() {
    UpdateTimer();
    const DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    if (!gm) return;
    const Settings& settings = gm->settings;
    const SaveData& save = data->data;
    const std::string duration = Misc::toTime(static_cast<float>(settings.boostDuration));
    SetText(textDescription, data->translations.t("boost.description", duration));
    SetText(textDuration, duration + " " + data->translations.t("boost.mins"));
    SetText(textBonusReward, Misc::toMoney(static_cast<float>(settings.boostBonus)));
    if (save.boostFreeClaimed) {
        SetText(textPrice, Misc::toMoney(static_cast<float>(settings.boostPrice)));
        // Having exactly the price is enough: at a price of 50, 50 gems enable the button and 49
        // do not. Buy applies the same limit.
        if (buttonBuy)
            buttonBuy->interactable = save.gems >= static_cast<float>(settings.boostPrice);
        if (buyIcon) buyIcon->SetActive(true);
    } else {
        if (buyIcon) buyIcon->SetActive(false);
        if (buttonBuy) buttonBuy->interactable = true;
        SetText(textPrice, data->translations.t("main.free"));
    }
    // A count of 2 lights marks 0 and 1. A count beyond the row lights them all and keeps the
    // claim button shown.
    for (std::size_t i = 0; i < progressActiveObjects.size(); ++i)
        if (progressActiveObjects[i])
            progressActiveObjects[i]->SetActive(static_cast<int>(i) < save.boostBonusCount);
    if (buttonClaim)
        buttonClaim->SetActive(save.boostBonusCount >=
                               static_cast<int>(progressActiveObjects.size()));
}

void BoostMenu::Buy() {
    DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    if (!gm) return;
    SaveData& save = data->data;
    const auto price = static_cast<float>(gm->settings.boostPrice);
    std::string event;
    if (save.boostFreeClaimed) {
        GameManager* game = GameManager::Instance.get();
        // The balance is tested again because the button's state dates from the last redraw.
        if (!game || save.gems < price) return;
        game->SpendGems(price);
        event = "boost_buy";
    } else {
        // Must be set before AddBoostTime, whose redraw reads it to switch the label from free to
        // the gem price.
        save.boostFreeClaimed = true;
        event = "boost_free_claim";
    }
    AddBoostTime();
    AnalyticsManager::Log(event);
}

void BoostMenu::AddBoostTime() {
    DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    if (!gm) return;
    // Boosts add up: 300 left plus a duration of 600 gives 900.
    data->data.boostTimer += gm->settings.boostDuration;
    ShowReward("boost", static_cast<float>(gm->settings.boostDuration));
    RefreshHudBoostTime();
    UpdateData();
}

void BoostMenu::ShowAd() {
    if (!AdsManager::AdReady()) return;
    // Blocks a second click at once; the next CheckForAd may enable the button again.
    if (buttonAd) buttonAd->interactable = false;
    AdsManager::Instance->ShowAd(AdType::Boost);
}

void BoostMenu::ClaimReward() {
    // Counted before AddBoostTime so that its redraw already shows the new mark and, on a full
    // row, the claim button.
    if (DataManager* data = DataManager::Instance.get()) data->data.boostBonusCount += 1;
    AddBoostTime();
    AnalyticsManager::Log("boost_ad");
}

void BoostMenu::ClaimBonus() {
    DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    if (!gm) return;
    SaveData& save = data->data;
    if (save.boostBonusCount < static_cast<int>(progressActiveObjects.size())) return;
    save.boostBonusCount = 0;
    ShowReward("gems", static_cast<float>(gm->settings.boostBonus));
    RefreshHudBoostTime();
    UpdateData();
    AnalyticsManager::Log("boost_claim_bonus");
}

}  // namespace game
