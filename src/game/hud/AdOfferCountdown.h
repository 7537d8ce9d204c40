#pragma once

#include "engine/scene/Routine.h"
#include "engine/widgets/Image.h"
#include "game/data/DataManager.h"

namespace game {

/// How long an offer of the field has been up, out of the configured time; 0 without one.
inline float OfferTimeShare(float timeLeft) {
    const DataManager* data = DataManager::Instance.get();
    const float whole = data && data->gm() ? data->gm()->settings.reward_timer : 0;
    return whole > 0 ? timeLeft / whole : 0;
}

/// The countdown of an offer on the field, in real time so that the game's speed leaves it
/// alone: the bar empties and the offer leaves when the time is up or it is no longer shown.
template <typename Offer>
engine::Routine OfferCountdown(Offer* offer) {
    constexpr float kStep = 0.1f;
    while (offer->timer > 0 && offer->IsActive()) {
        co_await engine::RealSeconds{offer->timerCheck};
        offer->timer -= kStep;
        if (offer->progressTimer) offer->progressTimer->fillAmount = OfferTimeShare(offer->timer);
    }
    offer->Close();
}

}  // namespace game
