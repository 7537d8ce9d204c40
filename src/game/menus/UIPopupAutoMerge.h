#pragma once

#include "game/menus/UIPopup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// The offer that opens when the player presses the auto-merge button with no merges left: a
/// bundle of auto-merges for gems or for watching an ad.
class UIPopupAutoMerge final : public UIPopup {
public:
    engine::Text* textUses = nullptr;
    engine::Text* textButton = nullptr;
    engine::Text* textCostGem = nullptr;
    engine::Button* buttonBuy = nullptr;
    engine::Button* buttonAd = nullptr;
    float waitTime = 1;  // seconds of real time between looks for a ready ad

    void UpdateText();
    void CheckForAd();
    void ShowAd();
    void BuyAutoMerge();
    /// The watched ad's reward.
    void ClaimReward();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void GrantAutoMerges();
    bool CanAfford() const;
    engine::Routine Timer();
};

}  // namespace game
