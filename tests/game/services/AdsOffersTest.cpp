/*
 * Tests the field offers themselves: which one comes up, what it pays and how it leaves. Each test
 * turns on chosen offers through OnlyOffers, loads an ad, asks the container for an offer and then
 * answers it or lets it run out. Payments are read as differences in the save. Offers normally
 * vanish at once here, so the test of repeated presses adds a closing motion to one of them.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Controller.h"
#include "game/hud/PanelHelpers.h"
#include "game/services/AdsFixture.h"
#include "game/waves/EnemyManager.h"

namespace {

using adstest::AdsTest;
using adstest::Json;
using game::AdType;

// The offers a configuration turns on, by their switches.
void OnlyOffers(Json& json, bool gemWheel, bool coinWheel, bool fix, bool gems, bool coins) {
    Json& settings = json["game_data"]["settings"];
    settings["reward_wheel_gems_show"] = gemWheel;
    settings["reward_wheel_gold_show"] = coinWheel;
    settings["reward_refill_show"] = fix;
    settings["reward_gems_show_v2"] = gems;
    settings["reward_gold_show_v2"] = coins;
    settings["reward_gems_range"] = Json::array({7, 7});
    // The range is a list of segment sets. With a single set in it, the wheel's segments are known
    // in advance.
    settings["reward_wheel_gems_range"] = Json::array({Json::array({1, 2.5, 3.5, 5, 2})});
}

// A motion that takes a while to close, as the real offers' does, and hides its object at the end.
void GiveClosingMotion(engine::Object& offer) {
    auto rig = std::make_shared<engine::Controller>();
    rig->name = "test_offer";
    engine::Clip shown{.name = "shown", .length = 1, .loop = true};
    // The event comes at 0.5, the very end of the clip, so the offer stays active for the whole
    // motion, about 30 frames at 60 a second.
    engine::Clip close{.name = "close", .length = 0.5f, .events = {{0.5f, "Close"}}};
    rig->clips = {{"shown", shown}, {"close", close}};
    rig->parameters["Close"] = engine::ParameterKind::Trigger;
    rig->states = {{"shown", "shown", ""}, {"close", "close", ""}};
    rig->defaultState = "shown";
    // The Close trigger set here as the condition and the Close event in the clip share a name but
    // are different things: the first starts the motion, the second marks its end.
    rig->transitions.push_back({"*", "close", {{"Close"}}});
    // The controller is loaded by name on the next line, so it has to be registered first.
    engine::Controller::Register(rig->name, rig);
    offer.AddComponent<engine::Animator>().SetController(engine::Controller::Load(rig->name));
    offer.AddComponent<game::CloseAnimation>();
}

// Which offer is up, by the kind that the container chose.
bool ShownKind(const game::AdContainer& offers, const std::string& kind) {
    const bool wheels[] = {offers.rewardGem->IsActive(), offers.rewardCoin->IsActive()};
    const bool fixed[] = {offers.rewardFixedFix->IsActive(), offers.rewardFixedGems->IsActive(),
                          offers.rewardFixedCoins->IsActive()};
    // Each active offer counts as 1, so the result is true only if exactly one of the five is up
    // and the container names the expected kind. Two offers at once fail the check even if the
    // kind is right.
    const int up = wheels[0] + wheels[1] + fixed[0] + fixed[1] + fixed[2];
    return up == 1 && offers.rewardType == kind;
}

TEST_F(AdsTest, OneOfferTakesOneAnswerHoweverOftenItsButtonIsPressed) {
    StartWithAds([](Json& json) { OnlyOffers(json, false, false, false, true, false); });
    game::AdRewardPopupFixed& offer = *Offers().rewardFixedGems;
    GiveClosingMotion(offer.object());
    // The helper adds the animator to the object but does not tell the offer about it, so the
    // offer's own pointer is set here.
    offer.animator = offer.object().GetComponent<engine::Animator>();
    LoadAnAd();
    Offers().ShowAd();
    ASSERT_TRUE(offer.IsActive());
    // Taken before the first press, so the final check covers all three presses together: the gain
    // must be 7, not 14 or 21.
    const float gems = Save().gems;

    offer.PlayAd();
    Step(2);
    ASSERT_TRUE(Card().Showing());
    WatchToTheEnd();
    ASSERT_TRUE(offer.IsActive()) << "still on its way out";
    LoadAnAd();  // the next ad is ready before the offer has gone
    // The offer is still active at this point. Loading takes at most ten passes of two frames,
    // which together with the frames around it stays below the 30 of the closing motion. An ad is
    // ready too, so only the answer already given can stop these presses.
    offer.PlayAd();
    offer.PlayAd();
    Step(2);
    EXPECT_FALSE(Card().Showing()) << "the answer was given";
    // Forty frames are enough for the rest of the half-second motion.
    Step(40);
    EXPECT_FALSE(offer.IsActive());
    EXPECT_EQ(Save().gems, gems + 7);
}

TEST_F(AdsTest, TheGemWheelPaysTheSegmentOnWhichItsPointerStopped) {
    StartWithAds([](Json& json) { OnlyOffers(json, true, false, false, false, false); });
    // Segments of 1, 2.5, 3.5, 5 and 2: half-way values round to even.
    for (const auto& [segment, paid] : std::vector<std::pair<int, float>>{{1, 2}, {2, 4}, {3, 5}}) {
        SCOPED_TRACE(segment);
        while (RewardPopup().IsOpen()) CloseRewardPopup();
        // Each pass uses up an ad, so the next one needs a new ad and a new offer.
        LoadAnAd();
        Offers().ShowAd();
        game::AdRewardPopup& wheel = *Offers().rewardGem;
        ASSERT_TRUE(ShownKind(Offers(), "gems"));
        // The label shows the rounded value: segment 2 holds 3.5 and reads 4, the same amount it
        // pays.
        EXPECT_EQ(wheel.texts[2]->text(), "4");
        // The spin moves on across the segments, then the player stops it.
        wheel.pointer->OnAnimationEvent("SetMultiplierIndex:0");
        wheel.pointer->OnAnimationEvent(fmt::format("SetMultiplierIndex:{}", segment));
        // The reward label follows the pointer before any ad is watched, so the player sees the
        // amount that will be paid. For segment 1 that is 2.5 rounded to 2, written without
        // decimals.
        EXPECT_EQ(wheel.textReward->text(), fmt::format("{}", paid));
        const float gems = Save().gems;
        wheel.PlayAd();
        Step(2);
        WatchToTheEnd();
        EXPECT_EQ(Save().gems, gems + paid);
    }
}

TEST_F(AdsTest, TheCoinWheelPaysItsAmountTimesTheMultiplierLastUnderThePointer) {
    StartWithAds([](Json& json) { OnlyOffers(json, false, true, false, false, false); });
    LoadAnAd();
    Offers().ShowAd();
    ASSERT_TRUE(ShownKind(Offers(), "coins"));
    game::AdRewardPopup& wheel = *Offers().rewardCoin;
    // The container chooses the amount when it shows the offer, so it is read only afterwards.
    const float amount = Offers().amount;
    EXPECT_EQ(amount, std::nearbyint(amount)) << "a whole number of coins";
    // Unlike the gem wheel's SetMultiplierIndex, this event carries the multiplier itself and not
    // the number of a segment.
    wheel.pointer->OnAnimationEvent("SetMultiplier:2");
    wheel.pointer->OnAnimationEvent("SetMultiplier:3");
    // A value that is no number must be ignored and leave the 3 in force, as the payment below
    // confirms.
    wheel.pointer->OnAnimationEvent("SetMultiplier:oops");  // not an event of the pointer
    const float money = Save().money;
    wheel.PlayAd();
    Step(2);
    WatchToTheEnd();
    EXPECT_EQ(Save().money, money + amount * 3);
}

TEST_F(AdsTest, OffersShowOnlyWhenTheirSwitchesAndTheBaseAllow) {
    StartWithAds([](Json& json) { OnlyOffers(json, false, false, false, false, false); });
    LoadAnAd();
    Offers().ShowAd();
    EXPECT_TRUE(Offers().rewardType.empty()) << "with every switch off no offer is chosen";
    EXPECT_FALSE(Offers().rewardFixedFix->IsActive());

    // The repair comes up only while the towers' ammunition or the wall is low.
    Data().gm()->settings.reward_refill_show = true;
    // With 80 of 100 bullets the ammunition does not count as low, and with 20 of 100 it does. The
    // switch is already on for both requests, so the level alone decides.
    Game().maxBullets = 100;
    Game().curBullets = 80;
    Offers().ShowAd();
    EXPECT_FALSE(Offers().rewardFixedFix->IsActive());
    Game().curBullets = 20;
    Offers().ShowAd();
    ASSERT_TRUE(ShownKind(Offers(), "fix"));

    // Watching it fills every tower.
    game::Node& tower = *StandingTowers().front();
    // Emptied only after the offer is up, so that the refill can be seen on a particular tower.
    tower.tower->bullets = 0;
    Offers().rewardFixedFix->PlayAd();
    Step(2);
    WatchToTheEnd();
    EXPECT_EQ(tower.tower->bullets, tower.tower->maxBullets);
    EXPECT_FALSE(RewardPopup().IsOpen()) << "the repair shows no reward popup";

    // Without a time for the offer to stay, none is shown.
    Data().gm()->settings.reward_timer = 0;
    // The repair used up the earlier ad, so another is loaded before asking again.
    LoadAnAd();
    Offers().ShowAd();
    EXPECT_FALSE(Offers().rewardFixedFix->IsActive());
}

TEST_F(AdsTest, AnOfferLeavesByItselfInRealTimeOrWhenAWaveStarts) {
    StartWithAds([](Json& json) { OnlyOffers(json, false, false, false, true, false); });
    game::AdRewardPopupFixed& offer = *Offers().rewardFixedGems;
    LoadAnAd();
    // At triple speed, 11 real seconds are 33 seconds of game time. An offer that counted game
    // time would be gone well before the first check.
    engine::Time::SetTimeScale(3);
    Offers().ShowAd();
    ASSERT_TRUE(offer.IsActive());
    Step(60 * 11);
    EXPECT_TRUE(offer.IsActive()) << "12 seconds of real time, whatever the speed";
    // The timer counts down from 12, so after 11 seconds about 1 is left.
    EXPECT_LT(offer.timer, 3.0f);
    // Brings the total to 15 seconds, past the 12 of reward_timer.
    Step(60 * 4);
    EXPECT_FALSE(offer.IsActive());

    Offers().ShowAd();
    ASSERT_TRUE(offer.IsActive());
    // This offer has no closing motion, so it must be gone without another frame.
    Offers().Close();  // as the battle HUD does when a wave starts
    EXPECT_FALSE(offer.IsActive());
}

}  // namespace
