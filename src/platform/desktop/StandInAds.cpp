/*
 * Plays the part of an ad network with a small state machine: idle, loading, ready, showing and
 * back to idle, with one unit for all of it. Load starts the wait, Poll must be called regularly
 * to end it, and Show, then CloseEarly or Finish, take the ad on and off the screen. State changes
 * at once, while the callbacks that tell of it are queued in the mailbox in the order they were
 * posted.
 */
#include "platform/desktop/StandInAds.h"

#include <algorithm>

namespace platform::desktop {
namespace {

constexpr int kErrorNotInitialised = 1;
constexpr int kErrorNoAdReady = 2;

}  // namespace

StandInAds::StandInAds(Mailbox& mailbox, Clock clock) : mailbox(mailbox), clock(std::move(clock)) {}

// Reports wait in the mailbox; one still there when this network is gone is dropped.
void StandInAds::Report(std::function<void(const AdCallbacks&)> report) {
    // The weak pointer does not keep the flag alive, so it expires with this object and is tested
    // before any member is touched.
    mailbox.Post([this, alive = std::weak_ptr<const bool>(alive), report = std::move(report)] {
        if (alive.expired()) return;
        // A copy, since a callback may hand over new callbacks while it runs.
        const AdCallbacks current = callbacks;
        report(current);
    });
}

Call StandInAds::Initialise(Initialised done) {
    // Set before the answer is delivered, so a Load right after this call is already accepted.
    initialised = true;
    auto [call, reply] = mailbox.Open();
    mailbox.Post(reply, [done = std::move(done)] {
        if (done) done();
    });
    return std::move(call);
}

void StandInAds::Load(const std::string& adUnitId) {
    if (!initialised || adUnitId.empty()) {
        Report([adUnitId](const AdCallbacks& callbacks) {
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
    // The earliest moment, not the exact one: the ad becomes ready at the first Poll from then on.
    loadedAt = clock() + kLoadDelay;
}

bool StandInAds::IsReady(const std::string& adUnitId) const {
    // While an ad for one unit is held, another unit is never ready, even if Load was called for
    // it.
    return ready && adUnitId == unit;
}

void StandInAds::Show(const std::string& adUnitId) {
    // Also turns away a second Show of the ad on screen, since the first one cleared ready.
    if (!IsReady(adUnitId)) {
        Report([info = AdInfo{adUnitId, kNetworkName, 0}](const AdCallbacks& callbacks) {
            if (callbacks.displayFailed)
                callbacks.displayFailed(info, {kErrorNoAdReady, "no ad is ready"});
        });
        return;
    }
    ready = false;
    showing = true;
    shownAt = clock();
    // Info is taken now and not on delivery, when a later Load may have changed the unit.
    Report([info = Info()](const AdCallbacks& callbacks) {
        if (callbacks.displayed) callbacks.displayed(info);
    });
    Report([info = Info()](const AdCallbacks& callbacks) {
        if (callbacks.revenuePaid) callbacks.revenuePaid(info);
    });
}

void StandInAds::Poll() {
    if (!loading || clock() < loadedAt) return;
    loading = false;
    ready = true;
    Report([info = Info()](const AdCallbacks& callbacks) {
        if (callbacks.loaded) callbacks.loaded(info);
    });
}

float StandInAds::SecondsLeft() const {
    if (!showing) return 0;
    const std::chrono::duration<float> elapsed = clock() - shownAt;
    // Two seconds after Show this gives 3; after seven it gives 0, not -2.
    return std::max(0.0f, kCountdownSeconds - elapsed.count());
}

void StandInAds::CloseEarly() {
    if (showing) Close(false);
}

void StandInAds::Finish() {
    // A call before the countdown is over does nothing, so the reward cannot be had early.
    if (showing && SecondsLeft() <= 0) Close(true);
}

void StandInAds::Click() {
    if (!showing) return;
    Report([info = Info()](const AdCallbacks& callbacks) {
        if (callbacks.clicked) callbacks.clicked(info);
    });
}

void StandInAds::Close(bool rewarded) {
    // Cleared before the reports go out, so a callback that hears of the end can load the next ad
    // straight away.
    showing = false;
    if (rewarded) {
        Report([info = Info()](const AdCallbacks& callbacks) {
            if (callbacks.rewardReceived) callbacks.rewardReceived(info, {"reward", 1});
        });
    }
    Report([info = Info()](const AdCallbacks& callbacks) {
        if (callbacks.hidden) callbacks.hidden(info);
    });
}

}  // namespace platform::desktop
