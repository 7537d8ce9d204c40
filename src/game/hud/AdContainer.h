#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace game {

class AdRewardPopup;
class AdRewardPopupFixed;

/// The keeper of the offers that now and then appear on the field between waves and pay a bonus
/// for watching an ad: a gem wheel, a coin wheel, a mended wall with full towers, a fixed amount
/// of gems or of coins. It decides when an offer shows and which one, and pays it once the ad was
/// watched. At most one offer is up at a time.
class AdContainer final : public engine::Component {
public:
    AdRewardPopup* rewardGem = nullptr;
    AdRewardPopup* rewardCoin = nullptr;
    AdRewardPopupFixed* rewardFixedFix = nullptr;
    AdRewardPopupFixed* rewardFixedGems = nullptr;
    AdRewardPopupFixed* rewardFixedCoins = nullptr;

    std::string rewardType;  // "gems", "coins", "fix", "fixedGems" or "fixedCoins"
    float amount = 0;
    std::vector<float> amounts;  // the multipliers of the last gem wheel
    engine::RoutineHandle teaserRoutine;

    /// Entries each enabled kind puts in the draw, so that every kind is as likely as another.
    static constexpr int kEntriesPerKind = 5;
    /// What the repair offer shows and reports.
    static constexpr float kFixAmount = 100;

    /// Shows an offer when an ad is ready, no wave runs, the player has come far enough and no
    /// offer is up.
    void ShowAd();
    /// Pays the offer last shown; the ad for it was watched.
    void ClaimReward();
    /// Sends every offer that is up away.
    void Close();

protected:
    void Start() override;
    void OnDisable() override;

private:
    void StartTimer();
    void OnDataLoaded();
    bool AnyActive() const;
    void GetRandomAd();
    bool CanShowFix() const;
    float CoinAmount(float factor) const;
    void FixBase() const;
    engine::Routine ShowTeaser();
};

}  // namespace game
