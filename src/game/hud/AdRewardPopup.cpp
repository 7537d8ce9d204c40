/*
 * Runs a wheel offer from its appearance to its closing. Both forms of Show store the base and go
 * through Open, which fills the texts, resets the timer, sets the needle swinging and starts the
 * countdown. The offer ends through PlayAd or when the countdown runs out, and both go through
 * Close. The prize is not paid here; the needle's position and the multipliers stay in place for
 * whoever pays it.
 */
#include "game/hud/AdRewardPopup.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/common/Misc.h"
#include "game/data/DataManager.h"
#include "game/hud/AdOfferCountdown.h"
#include "game/hud/AdPointer.h"
#include "game/services/AdsManager.h"
#include "game/services/SoundManager.h"

#include <cmath>

namespace game {
namespace {

constexpr const char* kCloseTrigger = "Close";

std::string Translated(const char* key) {
    const DataManager* data = DataManager::Instance.get();
    return data ? data->translations.t(key) : key;
}

}  // namespace

void AdRewardPopup::Show(bool show, const std::string& type, std::vector<float> gemMultipliers) {
    // Switching on comes before Open, since the countdown ends at once on an offer that is not
    // active. Hiding this way skips the closing motion.
    object().SetActive(show);
    if (!show) return;
    rewardType = type;
    reward = 1;
    multipliers = std::move(gemMultipliers);
    Open();
}

void AdRewardPopup::Show(bool show, const std::string& type, float amount) {
    object().SetActive(show);
    if (!show) return;
    rewardType = type;
    reward = amount;
    Open();
}

void AdRewardPopup::Open() {
    answered = false;
    FillTexts();
    FillTextReward();
    // Without game data the timer keeps its former value.
    if (const DataManager* data = DataManager::Instance.get(); data && data->gm())
        timer = data->gm()->settings.reward_timer;
    if (progressTimer) progressTimer->fillAmount = 1;
    if (pointer) pointer->StartAnimation();
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlaySideMenuOpenSound();
    // A countdown left from an earlier showing would take from the same timer and make it run
    // twice as fast.
    StopRoutine(countdown);
    countdown = StartRoutine(OfferCountdown(this));
}

void AdRewardPopup::FillTexts() {
    if (textCTA) textCTA->SetText(Translated("ad.teaser_text"));
    const bool gems = rewardType == "gems";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i]) continue;
        // A segment beyond the configured multipliers stays blank.
        if (i >= multipliers.size()) {
            texts[i]->SetText("");
            continue;
        }
        // Gem segments are rounded as in GetGemReward, so the label matches the prize: 2.5 shows
        // 2. Coins keep the fraction: 100 times 1.5 shows 150.
        const float won = gems ? reward * std::nearbyint(multipliers[i]) : reward * multipliers[i];
        texts[i]->SetText(Misc::toMoney(won));
    }
}

void AdRewardPopup::FillTextReward() {
    if (textReward) textReward->SetText(Misc::toMoney(GetGemReward()));
}

// Rounds half to even in the default rounding mode; a needle past the configured segments counts
// the last of them.
float AdRewardPopup::GetGemReward() const {
    // The empty case must leave first, as size() - 1 would wrap around below.
    if (multipliers.empty()) return reward;
    const int index = pointer ? pointer->multiplierIndex : 0;
    const std::size_t segment =
        index < 0 ? 0 : std::min(static_cast<std::size_t>(index), multipliers.size() - 1);
    return reward * std::nearbyint(multipliers[segment]);
}

void AdRewardPopup::PlayAd() {
    // The offer can stay active while its closing motion plays, so IsActive alone would let a
    // second press through.
    if (answered || !IsActive()) return;
    answered = true;
    // The needle has to stand still before the ad starts, because its position decides the payout
    // afterwards.
    if (pointer) pointer->StopAnimation();
    if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowAd(AdType::Basic);
    Close();
}

void AdRewardPopup::Close() {
    if (!IsActive()) return;
    answered = true;
    if (animator)
        animator->SetTrigger(kCloseTrigger);
    else
        object().SetActive(false);
}

bool AdRewardPopup::IsActive() const {
    return object().activeSelf();
}

}  // namespace game
