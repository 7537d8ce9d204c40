#pragma once

#include "platform/Mailbox.h"
#include "platform/RewardedAds.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace platform::desktop {

/// The desktop has no ad network; this stands in for one. An ad "loads" after a short delay, and
/// showing it puts up a card, drawn by the game, that says what it stands in for and counts down
/// while the game is frozen. Closing the card early pays nothing; finishing it pays the reward,
/// which arrives before "hidden". Every ad earns 0. The delay and the countdown run on the clock
/// it is handed; the game hands its own unscaled time.
class StandInAds final : public RewardedAds, public AdCard {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr std::chrono::milliseconds kLoadDelay{1000};
    static constexpr float kCountdownSeconds = 5;
    static constexpr const char* kNetworkName = "Stand-in";

    explicit StandInAds(Mailbox& mailbox, Clock clock = std::chrono::steady_clock::now);

    Call Initialise(Initialised done) override;
    // The stand-in shows no one's ads and keeps nothing about the player, so it needs neither.
    void SetUserId(const std::string&) override {}
    void SetConsent(bool) override {}
    void SetCallbacks(AdCallbacks given) override { callbacks = std::move(given); }
    void Load(const std::string& adUnitId) override;
    bool IsReady(const std::string& adUnitId) const override;
    void Show(const std::string& adUnitId) override;
    void Poll() override;
    AdCard* Card() override { return this; }

    bool Showing() const override { return showing; }
    float SecondsLeft() const override;
    void CloseEarly() override;
    void Finish() override;
    void Click() override;

private:
    AdInfo Info() const { return AdInfo{unit, kNetworkName, 0}; }
    void Close(bool rewarded);
    void Report(std::function<void(const AdCallbacks&)> report);

    Mailbox& mailbox;
    Clock clock;
    AdCallbacks callbacks;
    bool initialised = false;
    std::string unit;  // the unit of the ad loading, ready or showing
    bool loading = false;
    bool ready = false;
    bool showing = false;
    std::chrono::steady_clock::time_point loadedAt;
    std::chrono::steady_clock::time_point shownAt;
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
};

}  // namespace platform::desktop
