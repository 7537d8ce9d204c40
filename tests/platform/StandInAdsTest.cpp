#include "platform/desktop/StandInAds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using platform::AdInfo;
using platform::desktop::StandInAds;

constexpr const char* kUnit = "rewarded-unit";

// The stand-in network on a clock the test moves, with every callback noted in order.
struct Ads : ::testing::Test {
    Ads() : ads(mailbox, [this] { return now; }) {
        platform::AdCallbacks callbacks;
        callbacks.loaded = [this](const AdInfo&) { heard.push_back("loaded"); };
        callbacks.loadFailed = [this](const std::string&, const platform::AdError&) {
            heard.push_back("load failed");
        };
        callbacks.displayed = [this](const AdInfo&) { heard.push_back("displayed"); };
        callbacks.displayFailed = [this](const AdInfo&, const platform::AdError&) {
            heard.push_back("display failed");
        };
        callbacks.clicked = [this](const AdInfo&) { heard.push_back("clicked"); };
        callbacks.hidden = [this](const AdInfo&) { heard.push_back("hidden"); };
        callbacks.rewardReceived = [this](const AdInfo&, const platform::AdReward&) {
            heard.push_back("reward");
        };
        callbacks.revenuePaid = [this](const AdInfo& info) {
            // std::to_string writes six decimals, so zero revenue is heard as 0.000000.
            heard.push_back("revenue " + std::to_string(info.revenue));
        };
        ads.SetCallbacks(callbacks);
    }

    // One frame of the game, after the clock moved on.
    std::vector<std::string> Frame(std::chrono::milliseconds passed = 0ms) {
        now += passed;
        // Cleared just before polling, so the result holds this frame's callbacks, including
        // reports queued by calls made since the last one.
        heard.clear();
        ads.Poll();
        mailbox.Deliver();
        return heard;
    }

    void LoadReady() {
        auto call = ads.Initialise(nullptr);
        ads.Load(kUnit);
        Frame(StandInAds::kLoadDelay);
        ASSERT_TRUE(ads.IsReady(kUnit));
    }

    platform::Mailbox mailbox;
    std::chrono::steady_clock::time_point now{};
    StandInAds ads;
    std::vector<std::string> heard;
    using Heard = std::vector<std::string>;
};

TEST_F(Ads, LoadsAfterAShortDelayOnceInitialised) {
    ads.Load(kUnit);
    EXPECT_EQ(Frame(), Heard{"load failed"});

    bool initialised = false;
    auto call = ads.Initialise([&] { initialised = true; });
    Frame();
    EXPECT_TRUE(initialised);
    ads.Load(kUnit);
    EXPECT_EQ(Frame(StandInAds::kLoadDelay / 2), Heard{});
    EXPECT_FALSE(ads.IsReady(kUnit));
    ads.Load(kUnit);  // asking again while loading changes nothing
    // The two halves add up to one full delay from the first request; had the second request
    // restarted it, the ad would not be ready yet.
    EXPECT_EQ(Frame(StandInAds::kLoadDelay / 2), Heard{"loaded"});
    EXPECT_TRUE(ads.IsReady(kUnit));
    EXPECT_FALSE(ads.IsReady("another-unit"));
}

// The countdown runs from 5 s: 4 s leave 1, so Finish is ignored, and after one more second it is
// accepted. Reaching zero alone does not close the ad; Finish does, with the reward reported
// before the hiding.
TEST_F(Ads, AWatchedAdPaysBeforeItHides) {
    LoadReady();
    ads.Show(kUnit);
    EXPECT_FALSE(ads.IsReady(kUnit));
    EXPECT_EQ(Frame(), (Heard{"displayed", "revenue 0.000000"}));
    ASSERT_EQ(ads.Card(), &ads);
    EXPECT_TRUE(ads.Showing());
    EXPECT_FLOAT_EQ(ads.SecondsLeft(), 5);

    ads.Click();
    EXPECT_EQ(Frame(4s), Heard{"clicked"});
    EXPECT_FLOAT_EQ(ads.SecondsLeft(), 1);
    ads.Finish();  // too soon: the countdown still runs
    EXPECT_EQ(Frame(1s), Heard{});
    EXPECT_TRUE(ads.Showing());
    EXPECT_EQ(ads.SecondsLeft(), 0);
    ads.Finish();
    EXPECT_FALSE(ads.Showing());
    EXPECT_EQ(Frame(), (Heard{"reward", "hidden"}));
}

TEST_F(Ads, ClosingEarlyPaysNothing) {
    LoadReady();
    ads.Show(kUnit);
    Frame(2s);
    ads.CloseEarly();
    EXPECT_EQ(Frame(), Heard{"hidden"});
    // The ad is already closed, so neither call may report anything, even once the countdown would
    // have run out.
    ads.Finish();
    ads.CloseEarly();
    EXPECT_EQ(Frame(10s), Heard{});
}

TEST_F(Ads, ShowingWithoutAReadyAdFailsToDisplay) {
    auto call = ads.Initialise(nullptr);
    ads.Show(kUnit);
    EXPECT_FALSE(ads.Showing());
    EXPECT_EQ(Frame(), Heard{"display failed"});
}

TEST(StandInAdsLifetime, ReportsOfANetworkThatIsGoneAreDropped) {
    platform::Mailbox mailbox;
    bool heard = false;
    {
        // The network dies at the end of the block while the mailbox lives on, still holding its
        // report.
        StandInAds ads(mailbox);
        platform::AdCallbacks callbacks;
        callbacks.loadFailed = [&](const std::string&, const platform::AdError&) { heard = true; };
        ads.SetCallbacks(callbacks);
        ads.Load(kUnit);  // fails, and the report waits in the mailbox
    }
    mailbox.Deliver();
    EXPECT_FALSE(heard);
}

}  // namespace
