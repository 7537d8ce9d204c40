/*
 * Keeps track of the segment under the needle as the spin's animation reports it. OnAnimationEvent
 * parses each event's text and passes the number to one of the two setters, and the wheel and the
 * container read the stored values later. Stopping the animator freezes both values at the segment
 * reached.
 */
#include "game/hud/AdPointer.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/Text.h"
#include "game/common/Misc.h"
#include "game/hud/AdContainer.h"
#include "game/hud/AdRewardPopup.h"
#include "game/world/GameManager.h"

#include <charconv>
#include <string>

namespace game {
namespace {

// The number after an event's prefix; false when the event is not that one or has no number.
template <typename T>
bool EventValue(std::string_view name, std::string_view prefix, T& value) {
    // The colon in the prefix keeps the two events apart: "SetMultiplierIndex:2" does not start
    // with "SetMultiplier:".
    if (!name.starts_with(prefix)) return false;
    const std::string_view text = name.substr(prefix.size());
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole rest must be a number: "2.5" passes for a float, but "2x" and an empty rest fail.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

void AdPointer::SetMultiplier(float value) {
    multiplier = value;
}

void AdPointer::SetMultiplierIndex(int index) {
    // The index must be stored first, because GetGemReward reads it back from the gem wheel's
    // needle.
    multiplierIndex = index;
    const GameManager* game = GameManager::Instance.get();
    AdRewardPopup* gems = game && game->adContainer ? game->adContainer->rewardGem : nullptr;
    if (gems && gems->textReward) gems->textReward->SetText(Misc::toMoney(gems->GetGemReward()));
}

void AdPointer::StartAnimation() {
    if (animator) animator->speed = kSpinSpeed;
}

void AdPointer::StopAnimation() {
    if (animator) animator->speed = 0;
}

void AdPointer::OnAnimationEvent(std::string_view name) {
    float value = 0;
    int index = 0;
    if (EventValue(name, kMultiplierEvent, value))
        SetMultiplier(value);
    else if (EventValue(name, kIndexEvent, index))
        SetMultiplierIndex(index);
}

}  // namespace game
