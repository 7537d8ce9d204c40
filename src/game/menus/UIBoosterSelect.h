#pragma once

#include "game/config/BlessingData.h"
#include "game/menus/UIPopup.h"

#include <optional>
#include <string_view>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// The offer at the start of a wave: one blessing drawn by its chance, priced by the wave, for as
/// long as its bar runs down. Buying it or letting it run out lets the battle begin; the waves
/// wait for it meanwhile.
class UIBoosterSelect final : public UIPopup {
public:
    static constexpr std::string_view kClaimTrigger = "Claim";
    static constexpr std::string_view kClaimedEvent = "Claimed";

    // Scene references.
    engine::Text* textTitle = nullptr;
    engine::Text* textPrice = nullptr;
    engine::Image* iconImage = nullptr;
    engine::Image* progress = nullptr;

    std::optional<BlessingData> blessing;  // the offer; none once bought

    /// Draws and prices an offer and opens; without one the battle begins at once.
    void Setup();
    void BuyBlessing();
    /// Lets the battle begin, once per offer; a claim plays the claim motion, else it closes.
    void StartBattle(bool claim);
    /// The end of the claim motion.
    void Claimed();
    void Hide() override;

    float Price() const { return _price; }

protected:
    void Update() override;
    void OnAnimationEvent(std::string_view name) override;

private:
    float _timer = 0;  // seconds of the offer gone
    float _time = 0;   // seconds the offer lasts
    bool _battleStarted = false;
    float _price = 0;
};

}  // namespace game
