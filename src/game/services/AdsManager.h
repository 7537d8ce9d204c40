#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/services/AdType.h"
#include "platform/Call.h"

#include <string>

namespace platform {
struct AdError;
struct AdInfo;
struct AdReward;
}  // namespace platform

namespace game {

/// The one gateway to the rewarded-video ad network. It keeps an ad of the game's single ad unit
/// loaded, shows it when an offer asks, and pays the reward to the receiver of the kind of the
/// last ad shown once the network reports that the player watched it. It also reports each ad's
/// revenue. It lives for the whole run.
class AdsManager final : public engine::Component {
public:
    static inline engine::Handle<AdsManager> Instance;

    static constexpr float kFirstPoll = 0.1f;     // game seconds before the first look for an ad
    static constexpr float kPollInterval = 3.0f;  // game seconds between loads while none is ready

    AdType _adType = AdType::Basic;  // the kind of the last ad actually shown

    /// A rewarded ad is ready now; asked afresh every time.
    bool IsAvailable() const;
    /// The ad manager runs and has a rewarded ad ready now.
    static bool AdReady();
    /// Shows the ready ad for an offer of the given kind; without a ready ad nothing happens.
    void ShowAd(AdType adType);
    /// Pays the reward of the last shown ad to its kind's receiver.
    void GiveReward();
    /// Asks the field for an offer, between waves and outside the lessons, while an ad is ready.
    void ShowTeaser();

    void OnRewardedAdLoadedEvent(const std::string& adUnitId, const platform::AdInfo& info);
    void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const platform::AdError& error);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const platform::AdInfo& info);
    void OnRewardedAdClickedEvent(const std::string& adUnitId, const platform::AdInfo& info);
    void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const platform::AdInfo& info);
    void OnRewardedAdHiddenEvent(const std::string& adUnitId, const platform::AdInfo& info);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const platform::AdInfo& info,
                                          const platform::AdError& error);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId,
                                         const platform::AdReward& reward,
                                         const platform::AdInfo& info);

protected:
    void OnCreate() override;
    void Start() override;

private:
    void SubscribeCallbacks();
    void HandleAd(AdState state);
    void LoadAd();
    engine::Routine CheckForAds();

    platform::Call initialiseCall;
};

}  // namespace game
