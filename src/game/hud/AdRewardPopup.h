#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace game {

class AdPointer;

/// A multiplier wheel on the field between waves: watch an ad and win the base amount times the
/// segment under the swinging needle. The gem wheel takes its multipliers from the configuration,
/// the coin wheel keeps its own. It stays a few seconds of real time and then leaves by itself.
class AdRewardPopup final : public engine::Component {
public:
    engine::Animator* animator = nullptr;
    AdPointer* pointer = nullptr;
    float reward = 0;
    std::vector<float> multipliers;      // one per segment
    std::vector<engine::Text*> texts;    // one per segment
    engine::Text* textReward = nullptr;  // the gem wheel's reward under the needle
    engine::Text* textCTA = nullptr;
    std::string rewardType;
    float timer = 0;  // seconds left
    float timerCheck = 0.1f;
    engine::Image* progressTimer = nullptr;

    /// The gem wheel: a base of 1 times the given multipliers.
    void Show(bool show, const std::string& type, std::vector<float> gemMultipliers);
    /// The coin wheel: the given base times its own multipliers.
    void Show(bool show, const std::string& type, float amount);
    /// The watch button: the needle stops, the ad starts, the wheel leaves. Only the first press
    /// of an offer counts.
    void PlayAd();
    void Close();
    bool IsActive() const;

    /// The gem wheel's prize: the base times the multiplier under the needle, rounded half to
    /// even.
    float GetGemReward() const;
    void FillTextReward();
    void FillTexts();

private:
    void Open();
    engine::Routine Countdown();

    bool answered = false;  // the watch button or the end of the countdown closed this offer
    engine::RoutineHandle countdown;
};

}  // namespace game
