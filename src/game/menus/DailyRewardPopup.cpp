/*
 * Runs the daily reward popup from the save's list of claimed days and its next claim date. Setup
 * opens the popup, and UpdateData then derives the day on offer, refreshes the cells and shows
 * either the claim buttons or a countdown. ClaimDaily records and saves the claim, refreshes the
 * view and hands the items to the reward chain. Two routines poll while the popup is up: one waits
 * for the next claim to open, the other follows whether an ad is ready.
 */
#include "game/menus/DailyRewardPopup.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/common/Misc.h"
#include "game/data/DataManager.h"
#include "game/data/LocalTime.h"
#include "game/hud/IconManager.h"
#include "game/menus/PopupManager.h"
#include "game/progression/GameProgressionManager.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"

#include <algorithm>

#include <fmt/format.h>

namespace game {
namespace {

const std::vector<DailyReward>* ConfiguredDays() {
    const DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    return gm ? &gm->dailyRewards : nullptr;
}

bool Claimable() {
    const DataManager* data = DataManager::Instance.get();
    return data && data->CanClaimDaily();
}

void Reveal(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowAmount(engine::Image* image, engine::Text* text, const std::string& iconName,
                float amount) {
    if (image)
        if (IconManager* icons = IconManager::Instance.get())
            if (const std::string* sprite = icons->GetIcon(iconName)) image->SetSprite(*sprite);
    if (text) text->SetText(Misc::toMoney(amount));
}

std::string Translated(std::string_view key, int value) {
    const DataManager* data = DataManager::Instance.get();
    return data ? data->translations.t(key, value) : std::string{};
}

std::string Translated(std::string_view key) {
    const DataManager* data = DataManager::Instance.get();
    return data ? data->translations.t(key) : std::string{};
}

}  // namespace

// --- the popup ----------------------------------------------------------------------------------

int DailyRewardPopup::NextDay() {
    DataManager* data = DataManager::Instance.get();
    const std::vector<DailyReward>* configured = ConfiguredDays();
    if (!data || !configured) return 0;
    std::vector<std::int32_t>& claimed = data->data.dailyClaimed;
    // A cycle longer than the days configured now starts again rather than reading past them.
    if (claimed.size() >= configured->size()) claimed.clear();
    return static_cast<int>(claimed.size());
}

void DailyRewardPopup::Setup(bool autoOpen) {
    _autoOpened = autoOpen;
    if (GameProgressionManager* progression = GameProgressionManager::Instance.get();
        progression && progression->dailyNotification)
        progression->dailyNotification->SetActive(false);
    // Show comes before UpdateData, which starts the countdown only while the object is active in
    // the hierarchy.
    Show();
    UpdateData();
    CheckIfAutoOpened();
    // The handle check keeps a second Setup on an open popup from starting another loop.
    if (!buttonRefreshRoutine) buttonRefreshRoutine = StartRoutine(ButtonRefreshLoop());
}

void DailyRewardPopup::CheckIfAutoOpened() {
    // The close button is hidden only when both hold, so a popup the player opened can be closed
    // with the reward still waiting.
    Reveal(buttonClose, !(_autoOpened && Claimable()));
}

void DailyRewardPopup::UpdateData() {
    day = NextDay();
    if (textInfo) textInfo->SetText(Translated("main.claim_reward"));
    for (std::size_t i = 0; i < days.size(); ++i)
        if (days[i]) days[i]->Setup(static_cast<int>(i), day);
    if (Claimable()) {
        Reveal(buttons, true);
        if (textTimer) textTimer->object().SetActive(false);
        StopRoutine(timerRoutine);
    } else {
        Reveal(buttons, false);
        if (textTimer) textTimer->object().SetActive(true);
        if (textInfo) textInfo->SetText(Translated("daily.available_in"));
        // UpdateData runs again after a claim and from the countdown itself, so a routine already
        // running is kept.
        if (!timerRoutine && object().activeInHierarchy())
            timerRoutine = StartRoutine(TimerCountDown());
    }
}

void DailyRewardPopup::ClaimDaily(float multiplier) {
    DataManager* data = DataManager::Instance.get();
    const std::vector<DailyReward>* configured = ConfiguredDays();
    // Everything is checked again here, because the popup may have been drawn some time before the
    // press.
    if (!data || !configured || !Claimable()) return;
    std::vector<std::int32_t>& claimed = data->data.dailyClaimed;
    if (std::find(claimed.begin(), claimed.end(), day) != claimed.end()) return;
    if (day < 0 || static_cast<std::size_t>(day) >= configured->size()) return;
    claimed.push_back(day);

    const DailyReward& reward = (*configured)[static_cast<std::size_t>(day)];
    std::vector<RewardItem> items;
    if (reward.gems > 0) items.push_back({.id = "gems", .amount = reward.gems * multiplier});
    if (reward.gold > 0) items.push_back({.id = "coins_buy", .amount = reward.gold * multiplier});

    // Claiming the last day empties the list at once: with 7 days, claiming index 6 makes the size
    // 7, and the next day on offer is 0.
    if (claimed.size() >= configured->size()) claimed.clear();
    Date next = LocalNow();
    // The wait is one second short of a day, so a claim at 08:00:00 sets the next one to 07:59:59
    // on the following day.
    next.ticks += kClaimWaitSeconds * kTicksPerSecond;
    data->data.dailyDate = next;
    data->Save();
    // The event takes the claimed day's index, so it is logged before UpdateData moves `day` on.
    if (AnalyticsManager* analytics = AnalyticsManager::Instance.get())
        analytics->LogEvent(fmt::format("daily_claim_{}", day));

    UpdateData();
    if (GameProgressionManager* progression = GameProgressionManager::Instance.get())
        progression->CheckDailyReward();
    // The flag is dropped first, which brings the close button back for the next time the popup is
    // seen.
    if (_autoOpened) {
        _autoOpened = false;
        CheckIfAutoOpened();
        Hide();
    }
    if (PopupManager* popups = PopupManager::Instance.get()) {
        // The items are handed over after the claim has been saved and an auto-opened popup
        // hidden. A reward of 50 gems with multiplier 2 arrives as 100.
        popups->QueueRewards(std::move(items));
        popups->GiveRewards();
    }
}

void DailyRewardPopup::WatchAd() {
    if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowAd(AdType::Daily);
}

void DailyRewardPopup::Close() {
    // Repeats the rule behind the hidden button, so a close request that comes another way is
    // refused too.
    if (_autoOpened && Claimable()) return;
    UIPopup::Close();
}

void DailyRewardPopup::OnDisable() {
    StopRoutine(timerRoutine);
    StopRoutine(buttonRefreshRoutine);
}

engine::Routine DailyRewardPopup::TimerCountDown() {
    while (true) {
        if (Claimable()) {
            // The handle is cleared before UpdateData, which would otherwise stop the very routine
            // that is calling it.
            timerRoutine.Reset();
            UpdateData();
            co_return;
        }
        if (const DataManager* data = DataManager::Instance.get(); data && textTimer) {
            // Dates are held in ticks, so the difference is divided down to seconds before it is
            // formatted.
            const auto left = static_cast<double>(data->data.dailyDate.ticks - LocalNow().ticks) /
                              static_cast<double>(kTicksPerSecond);
            textTimer->SetText(Misc::toCountdown(left));
        }
        co_await engine::Seconds{kTimerPeriod};
    }
}

engine::Routine DailyRewardPopup::ButtonRefreshLoop() {
    while (true) {
        if (!object().activeInHierarchy()) {
            // Clearing the handle lets the next Setup start a new loop.
            buttonRefreshRoutine.Reset();
            co_return;
        }
        if (buttonAd) buttonAd->interactable = AdsManager::AdReady();
        co_await engine::Seconds{kAdButtonPeriod};
    }
}

// --- the cells ----------------------------------------------------------------------------------

void UICellDaily::Setup(int index, int day) {
    const std::vector<DailyReward>* configured = ConfiguredDays();
    const DataManager* data = DataManager::Instance.get();
    const bool inCycle =
        configured && index >= 0 && static_cast<std::size_t>(index) < configured->size();
    // Cells past the configured days have nothing to show.
    object().SetActive(inCycle);
    if (!inCycle) {
        _reward.reset();
        return;
    }
    _reward = (*configured)[static_cast<std::size_t>(index)];
    Reveal(stateActive, index == day);
    if (stateClaimed && data) {
        const std::vector<std::int32_t>& claimed = data->data.dailyClaimed;
        stateClaimed->SetActive(std::find(claimed.begin(), claimed.end(), index) != claimed.end());
    }
    UpdateReward();
    if (textTitle) textTitle->SetText(Translated("daily.day_reward", index + 1));
}

// Shows a single amount, and gems win when a day gives both. With neither above zero the icon and
// text stay as they were.
void UICellDaily::UpdateReward() {
    if (!_reward) return;
    if (_reward->gems > 0)
        ShowAmount(icon, textAmount, _reward->icon, _reward->gems);
    else if (_reward->gold > 0)
        ShowAmount(icon, textAmount, _reward->icon, _reward->gold);
}

void UICellDaily7::UpdateReward() {
    if (!_reward) return;
    if (_reward->gems > 0) ShowAmount(icon, textAmount, _reward->icon, _reward->gems);
    if (_reward->gold > 0) ShowAmount(icon2, textAmount2, _reward->icon2, _reward->gold);
}

// Exactly one look matches a known name; any other string hides all four.
void DailyDay::SetState(const std::string& state) {
    Reveal(stateInactive, state == "inactive");
    Reveal(stateCompleted, state == "completed");
    Reveal(stateActive, state == "active");
    Reveal(stateNext, state == "next");
}

}  // namespace game
