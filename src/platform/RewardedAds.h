#pragma once

#include "platform/Call.h"

#include <functional>
#include <string>

namespace platform {

class AdCard;

/// What the ad network tells about one ad.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    double revenue = 0;  // US dollars
};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

/// The ad network's eight reports on a rewarded ad. Each runs on the main thread in a later
/// frame; an empty one is skipped.
struct AdCallbacks {
    std::function<void(const AdInfo&)> loaded;
    std::function<void(const std::string& adUnitId, const AdError&)> loadFailed;
    std::function<void(const AdInfo&)> displayed;
    std::function<void(const AdInfo&, const AdError&)> displayFailed;
    std::function<void(const AdInfo&)> clicked;
    std::function<void(const AdInfo&)> hidden;
    std::function<void(const AdInfo&, const AdReward&)> rewardReceived;
    std::function<void(const AdInfo&)> revenuePaid;
};

/// The rewarded-video ad network: it loads an ad for a unit, tells when one is ready, shows it and
/// reports what the player did with it.
class RewardedAds {
public:
    using Initialised = std::function<void()>;

    virtual ~RewardedAds() = default;

    virtual Call Initialise(Initialised done) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetCallbacks(AdCallbacks callbacks) = 0;

    virtual void Load(const std::string& adUnitId) = 0;
    virtual bool IsReady(const std::string& adUnitId) const = 0;
    virtual void Show(const std::string& adUnitId) = 0;
    virtual void Poll() {}
    /// The screen the game draws for the ad being shown, where the network needs one; else null.
    virtual AdCard* Card() { return nullptr; }
};

/// The screen that stands in for an ad where the network needs the game to draw one. While it is
/// showing, the game is frozen.
class AdCard {
public:
    virtual ~AdCard() = default;

    virtual bool Showing() const = 0;
    /// Seconds until the ad may be finished; 0 once it may.
    virtual float SecondsLeft() const = 0;
    /// Closes the ad before its end: no reward.
    virtual void CloseEarly() = 0;
    /// Closes the ad after its countdown, paying the reward; does nothing before that.
    virtual void Finish() = 0;
    virtual void Click() = 0;
};

}  // namespace platform
