/*
 * Polls the ad network's card each frame and mirrors it on screen. The first frame that finds a
 * card showing stops game time and notes the full countdown, and a frame that finds none restores
 * the speed. The press handlers look the card up afresh and only pass the press on, so the thaw is
 * left to Update or OnDisable.
 */
#include "game/services/AdsCardScreen.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/data/Platform.h"
#include "platform/RewardedAds.h"
#include "platform/Services.h"

#include <fmt/format.h>

#include <cmath>

namespace game {
namespace {

platform::AdCard* ShownCard() {
    if (!Platform::Available() || !Platform::Get().ads) return nullptr;
    platform::AdCard* card = Platform::Get().ads->Card();
    return card && card->Showing() ? card : nullptr;
}

}  // namespace

void AdsCardScreen::Update() {
    platform::AdCard* shown = ShownCard();
    if (!shown) {
        Thaw();
        return;
    }
    const float left = shown->SecondsLeft();
    Freeze(left);
    // Rounded up, so 4.2 seconds left reads 5, and the text goes blank once nothing is left.
    if (textCountdown)
        textCountdown->SetText(left > 0 ? fmt::format("{}", static_cast<int>(std::ceil(left)))
                                        : "");
    // With 20 seconds at the start and 5 left the bar stands at 0.25.
    if (progress) progress->fillAmount = adSeconds > 0 ? left / adSeconds : 0;
    if (buttonFinish) buttonFinish->object().SetActive(left <= 0);
}

void AdsCardScreen::OnDisable() {
    Thaw();
}

void AdsCardScreen::Freeze(float secondsLeft) {
    // Update calls this every frame of the ad. A second pass would save the stopped speed, 0, and
    // Thaw would then leave the game standing.
    if (frozen) return;
    frozen = true;
    adSeconds = secondsLeft;
    speedBefore = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
    if (card) card->SetActive(true);
}

void AdsCardScreen::Thaw() {
    if (!frozen) return;
    frozen = false;
    engine::Time::SetTimeScale(speedBefore);
    if (card) card->SetActive(false);
}

void AdsCardScreen::CloseEarly() {
    if (platform::AdCard* shown = ShownCard()) shown->CloseEarly();
}

void AdsCardScreen::Finish() {
    if (platform::AdCard* shown = ShownCard()) shown->Finish();
}

void AdsCardScreen::Click() {
    if (platform::AdCard* shown = ShownCard()) shown->Click();
}

}  // namespace game
