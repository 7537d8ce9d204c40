/*
 * Runs an offer with a fixed reward, from its appearance to its closing. Show stores the amount,
 * fills the texts, resets the timer and starts the shared countdown, which calls Close when the
 * time is up. PlayAd starts the ad and closes the offer as well, leaving the payout to others.
 */
#include "game/hud/AdRewardPopupFixed.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/common/Misc.h"
#include "game/data/DataManager.h"
#include "game/hud/AdOfferCountdown.h"
#include "game/services/AdsManager.h"
#include "game/services/SoundManager.h"

namespace game {

void AdRewardPopupFixed::Show(bool show, const std::string& type, float amount) {
    // The object must be active before the countdown starts, or the countdown would end on its
    // first check.
    object().SetActive(show);
    if (!show) return;
    answered = false;
    rewardType = type;
    reward = amount;
    FillTexts();
    if (const DataManager* data = DataManager::Instance.get(); data && data->gm())
        timer = data->gm()->settings.reward_timer;
    if (progressTimer) progressTimer->fillAmount = 1;
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlaySideMenuOpenSound();
    // Only one countdown may work on the timer, so the one from an earlier showing is stopped.
    StopRoutine(countdown);
    countdown = StartRoutine(OfferCountdown(this));
}

void AdRewardPopupFixed::FillTexts() {
    if (textAmount) textAmount->SetText(Misc::toMoney(reward));
    const DataManager* data = DataManager::Instance.get();
    // Without the data the label keeps the text it had.
    if (textCTA && data) textCTA->SetText(data->translations.t("ad.teaser_text"));
}

void AdRewardPopupFixed::PlayAd() {
    if (answered || !IsActive()) return;
    answered = true;
    if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowAd(AdType::Basic);
    Close();
}

void AdRewardPopupFixed::Close() {
    if (!IsActive()) return;
    // Marking the offer as answered blocks the watch button during the closing motion as well.
    answered = true;
    if (animator)
        animator->SetTrigger("Close");
    else
        object().SetActive(false);
}

bool AdRewardPopupFixed::IsActive() const {
    return object().activeSelf();
}

}  // namespace game
