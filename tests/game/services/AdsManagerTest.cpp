/*
 * Follows ads through the ad manager, from loading to the receiver that is paid. The tests cover
 * which receiver each kind of ad pays, what happens when an ad is closed early or none is ready,
 * and when a new ad may bring up an offer. They work by comparing the save before and after an ad,
 * so the order of loading, taking the starting values and watching matters.
 */
#include "game/services/AdsFixture.h"
#include "game/waves/EnemyManager.h"

namespace {

using adstest::AdsTest;
using adstest::Json;
using game::AdType;

// Only the fixed gems offer, always of 7 gems.
void OnlyFixedGems(Json& json) {
    Json& settings = json["game_data"]["settings"];
    settings["reward_wheel_gems_show"] = false;
    settings["reward_wheel_gold_show"] = false;
    settings["reward_refill_show"] = false;
    settings["reward_gold_show_v2"] = false;
    settings["reward_gems_show_v2"] = true;
    settings["reward_gems_range"] = Json::array({7, 7});
}

TEST_F(AdsTest, EachKindOfAdPaysItsOwnReceiver) {
    StartWithAds(OnlyFixedGems);
    const int merges = Data().gm()->settings.rewardAutoMerges;
    struct Case {
        AdType type;
        std::function<void()> before;
        std::function<void()> paid;
    };
    // The checks below hold these two by reference, and the loop refreshes them for each case, so
    // every payment is measured from the state just before its own ad. The cases share one battle
    // and build on what the earlier ones left behind.
    float gems = 0;
    int autoMerges = 0;
    const std::vector<Case> cases{
        {AdType::Basic, [this] { Offers().ShowAd(); },
         [&] {
             EXPECT_EQ(Save().gems, gems + 7);
             EXPECT_FALSE(Offers().rewardFixedGems->IsActive());
         }},
        {AdType::Boost, [] {},
         [this] {
             EXPECT_EQ(Save().boostBonusCount, 1);
             EXPECT_EQ(Save().boostTimer, 900);
         }},
        {AdType::AutoMerge, [] {}, [&] { EXPECT_EQ(Save().autoMerges, autoMerges + merges); }},
        {AdType::Bonus, [] { game::EnemyUIManager::Instance->popupRewardMenu->Setup(); },
         [this] { EXPECT_EQ(Popups().rewards.size(), 3U) << "every reward of the menu"; }},
        {AdType::GameOver, [] {}, [] { EXPECT_TRUE(game::EnemyManager::Instance->watchedAd); }},
        {AdType::Shop, [this] { Save().shopAdIndex = 1; },
         [&] {
             // The case starts at index 1, so the ad pays shop_ads_rewards[1], which is 10, and
             // moves the ladder on to 2.
             EXPECT_EQ(Save().shopAdIndex, 2);
             EXPECT_EQ(Save().gems, gems + 10);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        while (RewardPopup().IsOpen()) CloseRewardPopup();
        // Forgets the rewards shown by earlier cases. Otherwise the bonus case would count them
        // along with its own three.
        Popups().rewards.clear();
        LoadAnAd();
        c.before();
        // Taken after the case's preparation, so that only what the ad pays is counted.
        gems = Save().gems;
        autoMerges = Save().autoMerges;
        // A basic ad pays the offer that asked for it, so it has to be started from the offer's
        // own button. The other kinds are started directly at the manager.
        if (c.type == AdType::Basic) {
            ASSERT_TRUE(Offers().rewardFixedGems->IsActive());
            Offers().rewardFixedGems->PlayAd();
        } else {
            Ads().ShowAd(c.type);
        }
        Step(2);
        WatchToTheEnd();
        EXPECT_EQ(Ads()._adType, c.type);
        c.paid();
    }
}

TEST_F(AdsTest, AnAdClosedEarlyPaysNothingAndTheGameStandsStillWhileItPlays) {
    StartWithAds();
    // A speed other than 1 shows that closing the ad brings back the earlier speed and not simply
    // normal speed.
    engine::Time::SetTimeScale(2);
    LoadAnAd();
    Ads().ShowAd(AdType::Boost);
    Step(2);
    ASSERT_TRUE(Card().Showing());
    EXPECT_TRUE(cardScreen->card->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the game is frozen";

    // Three seconds are less than the countdown, so Finish must leave the ad on the card.
    Pass(std::chrono::seconds(3));
    cardScreen->Finish();  // too soon: the countdown still runs
    Step(2);
    EXPECT_TRUE(Card().Showing());
    cardScreen->CloseEarly();
    Step(3);
    EXPECT_FALSE(Card().Showing());
    EXPECT_FALSE(cardScreen->card->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 2) << "the game runs on at its speed";
    EXPECT_EQ(Save().boostBonusCount, 0);
    EXPECT_EQ(Save().boostTimer, 0);
}

TEST_F(AdsTest, WithoutAReadyAdNothingIsShownAndTheKindOfTheLastAdStays) {
    StartWithAds();
    Watch(AdType::Boost);
    ASSERT_EQ(Save().boostBonusCount, 1);
    ASSERT_FALSE(Ads().IsAvailable()) << "a new ad takes its time to load";
    // The refused call must not change the stored kind: with Shop left in _adType, the manager
    // would name an ad that never ran.
    Ads().ShowAd(AdType::Shop);
    Step(2);
    EXPECT_FALSE(Card().Showing());
    EXPECT_EQ(Ads()._adType, AdType::Boost);
    // The next ad pays the kind that started it.
    Save().shopAdIndex = 1;
    // Index 1 of the ladder pays 10 gems. The boost count staying at 1 shows that the earlier
    // receiver is not paid a second time.
    const float gems = Save().gems;
    Watch(AdType::Shop);
    EXPECT_EQ(Save().boostBonusCount, 1);
    EXPECT_EQ(Save().gems, gems + 10);
}

TEST_F(AdsTest, ANewAdBringsAnOfferOnlyBetweenWavesOfAPlayerFarEnough) {
    StartWithAds(OnlyFixedGems);
    // One wave is under the show_ads_at_wave of 2, so even a direct request with an ad ready shows
    // nothing.
    Save().totalWaves = 1;  // below the offers' wave
    LoadAnAd();
    Offers().ShowAd();
    EXPECT_FALSE(Offers().rewardFixedGems->IsActive());

    Save().totalWaves = 5;
    game::EnemyManager::Instance->waveActive = true;
    // The ad loaded above has not been played, so the teaser can be asked for directly. Between
    // this call and the next only waveActive differs, which pins the refusal on the running wave.
    Ads().ShowTeaser();
    EXPECT_FALSE(Offers().rewardFixedGems->IsActive()) << "not during a wave";
    game::EnemyManager::Instance->waveActive = false;
    Ads().ShowTeaser();
    EXPECT_TRUE(Offers().rewardFixedGems->IsActive());
}

}  // namespace
