#include "platform/desktop/StandInAds.h"

#include <algorithm>

namespace platform::desktop {
namespace {

constexpr int kErrorNotInitialised = 1;
constexpr int kErrorNoAdReady = 2;

}  // namespace

StandInAds::StandInAds(Mailbox& mailbox, Clock clock) : mailbox(mailbox), clock(std::move(clock)) {}

Call StandInAds::Initialise(Initialised done) {
    initialised = true;
    auto [call, reply] = mailbox.Open();
    mailbox.Post(reply, [done = std::move(done)] {
        if (done) done();
    });
    return std::move(call);
}

void StandInAds::Load(const std::string& adUnitId) {
    if (!initialised || adUnitId.empty()) {
        mailbox.Post([this, adUnitId] {
            if (callbacks.loadFailed) {
                callbacks.loadFailed(adUnitId,
                                     {kErrorNotInitialised, "the ad network is not ready"});
            }
        });
        return;
    }
    // One ad at a time: a load while one is loading, ready or on screen changes nothing.
    if (loading || ready || showing) return;
    unit = adUnitId;
    loading = true;
    loadedAt = clock() + kLoadDelay;
}

bool StandInAds::IsReady(const std::string& adUnitId) const {
    return ready && adUnitId == unit;
}

void StandInAds::Show(const std::string& adUnitId) {
    if (!IsReady(adUnitId)) {
        mailbox.Post([this, info = AdInfo{adUnitId, kNetworkName, 0}] {
            if (callbacks.displayFailed)
                callbacks.displayFailed(info, {kErrorNoAdReady, "no ad is ready"});
        });
        return;
    }
    ready = false;
    showing = true;
    shownAt = clock();
    mailbox.Post([this, info = Info()] {
        if (callbacks.displayed) callbacks.displayed(info);
    });
    mailbox.Post([this, info = Info()] {
        if (callbacks.revenuePaid) callbacks.revenuePaid(info);
    });
}

void StandInAds::Poll() {
    if (!loading || clock() < loadedAt) return;
    loading = false;
    ready = true;
    mailbox.Post([this, info = Info()] {
        if (callbacks.loaded) callbacks.loaded(info);
    });
}

float StandInAds::SecondsLeft() const {
    if (!showing) return 0;
    const std::chrono::duration<float> elapsed = clock() - shownAt;
    return std::max(0.0f, kCountdownSeconds - elapsed.count());
}

void StandInAds::CloseEarly() {
    if (showing) Close(false);
}

void StandInAds::Finish() {
    if (showing && SecondsLeft() <= 0) Close(true);
}

void StandInAds::Click() {
    if (!showing) return;
    mailbox.Post([this, info = Info()] {
        if (callbacks.clicked) callbacks.clicked(info);
    });
}

void StandInAds::Close(bool rewarded) {
    showing = false;
    if (rewarded) {
        mailbox.Post([this, info = Info()] {
            if (callbacks.rewardReceived) callbacks.rewardReceived(info, {"reward", 1});
        });
    }
    mailbox.Post([this, info = Info()] {
        if (callbacks.hidden) callbacks.hidden(info);
    });
}

}  // namespace platform::desktop
