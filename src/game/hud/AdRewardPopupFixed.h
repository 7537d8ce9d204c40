#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace game {

/// A plain offer on the field between waves: watch an ad for a fixed amount of gems or coins, or
/// for a mended wall and full towers. It stays a few seconds of real time and then leaves.
class AdRewardPopupFixed final : public engine::Component {
public:
    engine::Animator* animator = nullptr;
    float reward = 0;
    engine::Text* textAmount = nullptr;
    engine::Text* textCTA = nullptr;
    std::string rewardType;
    float timer = 0;  // seconds left
    float timerCheck = 0.1f;
    engine::Image* progressTimer = nullptr;

    void Show(bool show, const std::string& type, float amount);
    /// The watch button: the ad starts and the offer leaves. Only the first press counts.
    void PlayAd();
    void Close();
    bool IsActive() const;
    void FillTexts();

private:
    engine::Routine Countdown();

    bool answered = false;
    engine::RoutineHandle countdown;
};

}  // namespace game
