#pragma once

#include "game/menus/UIPopup.h"

#include <vector>

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace game {

/// Where the player gets boost time, which makes the workers run faster between waves: the first
/// boost is free, later ones cost gems, and watching an ad gives one too. Every boost ad fills a
/// mark of a row; a full row earns a gem bonus and starts over. Everything it counts is saved.
class BoostMenu final : public UIPopup {
public:
    engine::Text* textRemain = nullptr;
    engine::Text* textDescription = nullptr;
    engine::Text* textDuration = nullptr;
    engine::Button* buttonBuy = nullptr;
    engine::Text* textPrice = nullptr;
    engine::Object* buyIcon = nullptr;
    engine::Button* buttonAd = nullptr;
    std::vector<engine::Object*> progressActiveObjects;  // the marks; as many as ads for the bonus
    engine::Text* textBonusReward = nullptr;
    engine::Object* buttonClaim = nullptr;
    float waitTime = 1;  // seconds of real time between looks for a ready ad

    void UpdateData();
    void UpdateTimer();
    void Buy();
    void ShowAd();
    /// The watched boost ad's reward: a mark and a boost.
    void ClaimReward();
    void ClaimBonus();
    void AddBoostTime();
    void CheckForAd();

protected:
    void OnEnable() override;

private:
    engine::Routine Timer();
};

}  // namespace game
