/*
 * Shows one configured gift at a time with its countdown and pays its gems when claimed. Show
 * picks the first unclaimed gift and starts a routine that redraws the time until the gift is
 * claimable. The time left and the list of claimed indices live in DataManager's data, so this
 * widget reads a timer that it sets only when a gift begins. Claim records the index, opens the
 * reward popup and lets the progression manager time the next gift.
 */
#include "game/menus/UIProlonger.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Text.h"
#include "game/common/AnimationHash.h"
#include "game/common/Misc.h"
#include "game/data/DataManager.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UpgradePopup.h"
#include "game/progression/GameProgressionManager.h"
#include "game/waves/EnemyManager.h"

#include <algorithm>

#include <fmt/format.h>

namespace game {

void UIProlonger::Show() {
    const DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    const EnemyManager* enemies = EnemyManager::Instance.get();
    // The check for an already active object keeps a repeated Show from starting a second
    // Countdown.
    if (!gm || data->GetTotalWaveProgress() < gm->settings.prolongerStartAfterWave ||
        (enemies && enemies->waveActive) || object().activeSelf())
        return;
    // A gift found earlier is kept through Hide, so the search runs only when there is none; with
    // every gift claimed the widget stays hidden.
    if (!_p) GetCurrentIndex();
    if (!_p) return;
    object().SetActive(true);
    StartRoutine(Countdown());
    UpdateTimer();
    if (textReward) textReward->SetText(fmt::format("{}", _p->gems));
}

void UIProlonger::Hide() {
    object().SetActive(false);
}

void UIProlonger::GetCurrentIndex() {
    _p.reset();
    DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    if (!gm) return;
    const std::vector<Prolonger>& gifts = gm->settings.prolonger;
    const std::vector<std::int32_t>& claimed = data->data.prolongerData;
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        // Claimed gifts are remembered by their place in the configuration: with 0 and 1 claimed
        // out of three, gift 2 is current.
        if (std::find(claimed.begin(), claimed.end(), index) != claimed.end()) continue;
        currentIndex = index;
        _p = gifts[i];
        // A timer that is still running goes on: with 40 left it isn't put back to the full
        // countdown.
        if (data->data.prolongerTimer <= 0) data->data.prolongerTimer = gifts[i].countdown;
        return;
    }
}

bool UIProlonger::IsClaimable() const {
    const DataManager* data = DataManager::Instance.get();
    return _p && data && data->data.prolongerTimer <= 0;
}

void UIProlonger::UpdateTimer() {
    const DataManager* data = DataManager::Instance.get();
    if (!data) return;
    if (textTimer)
        textTimer->SetText(
            Misc::toTime(static_cast<float>(std::max(data->data.prolongerTimer, 0))));
    // Also reached straight from Show, so a gift whose time is already up plays its claim
    // animation on opening.
    if (IsClaimable() && animator) animator->SetTrigger(AnimationHash::Claim);
}

engine::Routine UIProlonger::Countdown() {
    while (!IsClaimable()) {
        co_await engine::RealSeconds{second};
        UpdateTimer();
    }
}

void UIProlonger::Claim() {
    DataManager* data = DataManager::Instance.get();
    if (!data || !IsClaimable() || currentIndex < 0) return;
    data->data.prolongerData.push_back(currentIndex);
    const int gems = _p->gems;
    if (const PopupManager* popups = PopupManager::Instance.get())
        if (auto* popup = dynamic_cast<UpgradePopup*>(popups->popupUpgrade))
            popup->SetupReward("gems", static_cast<float>(gems), "");
    // Forgetting the gift makes the next Show search again, and the index recorded above makes
    // that search pass this one by.
    _p.reset();
    Hide();
    if (GameProgressionManager* progression = GameProgressionManager::Instance.get())
        progression->StartTimerForNewProlonger();
}

}  // namespace game
