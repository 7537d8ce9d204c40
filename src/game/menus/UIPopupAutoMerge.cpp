/*
 * Sells or gives a configured number of auto-merges. While the popup is open, a routine keeps both
 * buttons in step with ad readiness and the gem balance. Gems go through BuyAutoMerge and a
 * watched ad through ClaimReward; both use GrantAutoMerges to change the save data, then log the
 * event and close.
 */
#include "game/menus/UIPopupAutoMerge.h"

#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/common/EventManager.h"
#include "game/data/DataManager.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UpgradePopup.h"
#include "game/progression/GameProgressionManager.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/world/GameManager.h"

#include <fmt/format.h>

namespace game {

void UIPopupAutoMerge::Start() {
    UpdateText();
    const DataManager* data = DataManager::Instance.get();
    // The price is a plain number, so it is written once here and not again on a language change.
    if (textCostGem && data && data->gm())
        textCostGem->SetText(fmt::format("{}", data->gm()->settings.autoMergeCostGem));
}

void UIPopupAutoMerge::OnEnable() {
    if (buttonBuy) buttonBuy->interactable = CanAfford();
    EventManager::RegisterEvent(EventManagerEnum::LANGUAGE_CHANGED, this,
                                &UIPopupAutoMerge::UpdateText);
    StartRoutine(Timer());
}

void UIPopupAutoMerge::OnDisable() {
    // Removes the same object and method pair that OnEnable registered, so reopening does not add
    // a second registration.
    EventManager::UnregisterEvent(EventManagerEnum::LANGUAGE_CHANGED, this,
                                  &UIPopupAutoMerge::UpdateText);
}

bool UIPopupAutoMerge::CanAfford() const {
    const DataManager* data = DataManager::Instance.get();
    return data && data->gm() && data->data.gems >= data->gm()->settings.autoMergeCostGem;
}

void UIPopupAutoMerge::UpdateText() {
    const DataManager* data = DataManager::Instance.get();
    if (!data || !data->gm()) return;
    const int merges = data->gm()->settings.rewardAutoMerges;
    if (textUses) textUses->SetText(data->translations.t("automerge.description", merges));
    if (textButton) textButton->SetText(data->translations.t("automerge.ad_text", merges));
}

engine::Routine UIPopupAutoMerge::Timer() {
    while (true) {
        // Runs before the first wait, so the ad button does not stay out of date for the first
        // interval.
        CheckForAd();
        co_await engine::RealSeconds{waitTime};
    }
}

void UIPopupAutoMerge::CheckForAd() {
    if (buttonAd) buttonAd->interactable = AdsManager::AdReady();
    if (buttonBuy) buttonBuy->interactable = CanAfford();
}

void UIPopupAutoMerge::ShowAd() {
    // The button's state can be up to waitTime seconds old, so readiness is asked again on the
    // press.
    if (!AdsManager::AdReady()) return;
    if (buttonAd) buttonAd->interactable = false;
    AdsManager::Instance->ShowAd(AdType::AutoMerge);
}

void UIPopupAutoMerge::GrantAutoMerges() {
    DataManager* data = DataManager::Instance.get();
    if (!data || !data->gm()) return;
    const int merges = data->gm()->settings.rewardAutoMerges;
    if (const PopupManager* popups = PopupManager::Instance.get())
        if (auto* popup = dynamic_cast<UpgradePopup*>(popups->popupUpgrade))
            popup->SetupReward("automerge", static_cast<float>(merges), "");
    // Adds to what is left: 3 merges and a bundle of 10 give 13.
    data->data.autoMerges += merges;
    if (GameProgressionManager* progression = GameProgressionManager::Instance.get())
        progression->UpdateAutoMerges();
}

void UIPopupAutoMerge::ClaimReward() {
    GrantAutoMerges();
    AnalyticsManager::Log("reward_automerge");
    Close();
}

void UIPopupAutoMerge::BuyAutoMerge() {
    GameManager* game = GameManager::Instance.get();
    // CanAfford also checks that the data manager and its configuration exist, which the next line
    // relies on.
    if (!game || !CanAfford()) return;
    game->SpendGems(static_cast<float>(DataManager::Instance->gm()->settings.autoMergeCostGem));
    GrantAutoMerges();
    AnalyticsManager::Log("buy_automerge");
    Close();
}

}  // namespace game
