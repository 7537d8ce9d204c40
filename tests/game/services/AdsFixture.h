/*
 * Extends the reward fixture's battle so that ads can be loaded, shown, watched and paid without
 * real waiting. SetUp only sets the clocks and wraps the scene builder; StartWithAds then starts
 * the battle with known settings, and the accessors can be used only after that. Two clocks run
 * apart from the frames: now drives the network and moves through Pass, while clockNow is the date
 * the shop's ladder reads and stands still unless it is set. The Build functions hang their
 * objects on the managers, and most accessors fetch them back from there.
 */
#pragma once

#include "engine/widgets/Selectable.h"
#include "game/data/LocalTime.h"
#include "game/hud/AdContainer.h"
#include "game/hud/AdPointer.h"
#include "game/hud/AdRewardPopup.h"
#include "game/hud/AdRewardPopupFixed.h"
#include "game/hud/EnemyUIManager.h"
#include "game/menus/UIPopupAutoMerge.h"
#include "game/menus/UIPopupGameOver.h"
#include "game/menus/UIPopupRewardMenu.h"
#include "game/menus/UIRewardCell.h"
#include "game/rewards/BoostMenu.h"
#include "game/rewards/RewardFixture.h"
#include "game/rewards/ShopPopup.h"
#include "game/rewards/UIShopAds.h"
#include "game/rewards/UIShopCellAd.h"
#include "game/services/AdsCardScreen.h"
#include "game/services/AdsManager.h"
#include "platform/desktop/StandInAds.h"

#include <chrono>

namespace adstest {

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

/// The reward fixture's battle with the ad manager over the desktop's stand-in network on a
/// clock of the test's own, the ad card, the five field offers, the boost menu, the shop with a
/// ladder of five cells, and the other receivers of ads: the auto-merge offer, the victory menu
/// and the game-over screen. Nothing has pictures or motions, so a closing offer is gone at once.
class AdsTest : public rewardtest::RewardTest {
protected:
    // Static, so that the network's clock function can read it without capturing the fixture. It
    // outlives a single test, which is why SetUp sets it anew.
    static inline Clock::time_point now;

    void SetUp() override {
        RewardTest::SetUp();
        now = Clock::time_point{} + std::chrono::hours(1);
        clockNow = {kSomeDay, game::DateKind::Local};
        // The capture copies the builder that RewardTest::SetUp left in extraScene before this
        // assignment replaces it, so calling rewards runs the earlier builder and not this lambda
        // again. It must run first: the builders below look up components on managers and use them
        // without a null check.
        extraScene = [this, rewards = extraScene](engine::Scene& scene, engine::Object& managers) {
            rewards(scene, managers);
            platform::Services& services = current->services;
            // The network is put in place before BuildAds creates the manager and the card screen
            // that work with it.
            services.ads = std::make_unique<platform::desktop::StandInAds>(services.mailbox,
                                                                           [] { return now; });
            BuildAds(scene);
            BuildOffers(scene, managers);
            BuildBoost(scene, managers);
            BuildShop(scene, managers);
            BuildOtherReceivers(scene, managers);
        };
    }

    /// The battle with offers that wait long between their own rounds, so that only a newly
    /// loaded ad brings one, and a player far enough for every feature.
    void StartWithAds(const std::function<void(Json&)>& edit = {}) {
        // These values are what the tests calculate with. For example, a shop ad watched at ladder
        // index 1 pays the second entry of shop_ads_rewards, 10 gems, and a boost ad sets the
        // timer to 900.
        Start([&edit](Json& json) {
            Json& settings = json["game_data"]["settings"];
            settings["reward_time_between_rewards"] = Json::array({10000, 10000});
            settings["reward_timer"] = 12;
            settings["show_ads_at_wave"] = 2;
            settings["shop_ads_after_wave"] = 3;
            settings["shop_ads_rewards"] = Json::array({5, 10, 20});
            settings["shop_ads_timer"] = 3600;
            settings["boost_duration"] = 900;
            settings["boost_price"] = 5;
            settings["boost_bonus"] = 4;
            // The test's own edit runs last, so it can replace any value set above.
            if (edit) edit(json);
        });
        // Five waves pass both limits set above, 2 for the offers and 3 for the shop's ads. A test
        // that needs a newer player lowers the count after this call.
        Save().totalWaves = 5;
    }

    /// The player quits, and starts the game again on the same save.
    void Restart() {
        // SetUp puts clockNow back to kSomeDay, so the date is kept here and restored below. The
        // network's clock is not kept and begins again at one hour.
        const game::Date clock = clockNow;
        End();
        ASSERT_EQ(engine::Log::ErrorCount(), expectedErrors) << "before the restart";
        SetUp();
        clockNow = clock;
        // Starts without an edit, so settings that a test passed to its first StartWithAds do not
        // carry over, and totalWaves is 5 again.
        StartWithAds();
    }

    game::AdsManager& Ads() { return *game::AdsManager::Instance.get(); }
    platform::AdCard& Card() { return *current->services.ads->Card(); }
    game::AdContainer& Offers() { return *game::GameManager::Instance->adContainer; }
    // The popup manager holds these menus under a more general type. The casts here and in Shop
    // succeed because BuildBoost and BuildShop stored exactly these types, and a failed cast would
    // give a null pointer to dereference.
    game::BoostMenu& Boost() { return *dynamic_cast<game::BoostMenu*>(Popups().popupBoost); }
    game::ShopPopup& Shop() { return *dynamic_cast<game::ShopPopup*>(Popups().popupShop); }
    game::UIShopAds& Ladder() { return *Shop().shopAds; }

    /// Real seconds on the network's clock, with a frame for its answers to arrive.
    void Pass(std::chrono::milliseconds time) {
        // The clock moves before the frames run, so the network sees the new time within them. The
        // battle itself advances by two frames only, however long the time: Pass of five seconds
        // does not bring an offer's own countdown five seconds further.
        now += time;
        Step(2);
    }
    /// Lets the network load an ad.
    void LoadAnAd() {
        // Advances second by second and stops as soon as an ad is ready, so no time passes if one
        // already is. Ten seconds without an ad fail the test. As with any ASSERT in a helper, a
        // failure leaves this function only, and the calling test runs on.
        for (int i = 0; i < 10 && !Ads().IsAvailable(); ++i) Pass(std::chrono::seconds(1));
        ASSERT_TRUE(Ads().IsAvailable());
    }
    /// The player watches the ad on the card to its end and takes the reward.
    void WatchToTheEnd() {
        ASSERT_TRUE(Card().Showing());
        // Five seconds outlast the ad's countdown; after three, Finish still has no effect. The
        // frames after Finish let the reward reach its receiver, so callers can check the save
        // right away.
        Pass(std::chrono::seconds(5));
        cardScreen->Finish();
        Step(2);
    }
    /// An ad of a kind, loaded, shown and watched to its end.
    void Watch(game::AdType type) {
        LoadAnAd();
        Ads().ShowAd(type);
        // ShowAd only asks for the ad. The card is up after these frames, which WatchToTheEnd
        // requires.
        Step(2);
        WatchToTheEnd();
    }

    // Both pointers refer to objects of the current scene and are set again each time it is built,
    // so a copy taken before Restart must not be used after it.
    game::AdsCardScreen* cardScreen = nullptr;
    engine::Object* shopBadge = nullptr;

private:
    void BuildAds(engine::Scene& scene) {
        engine::Object& ads = scene.CreateObject("Ads");
        ads.AddComponent<game::AdsManager>();
        cardScreen = &ads.AddComponent<game::AdsCardScreen>();
        cardScreen->card = &scene.CreateObject("Card", &ads);
        // The card starts hidden. Its active state then follows the ad, and tests read it to see
        // whether the card is on screen.
        cardScreen->card->SetActive(false);
    }

    // Makes a hidden wheel offer with a pointer, five segment labels and a reward label. The
    // labels are added in segment order, so texts[2] belongs to the segment that the pointer
    // reports as index 2.
    static game::AdRewardPopup& Wheel(engine::Scene& scene, engine::Object& parent,
                                      const std::string& name) {
        engine::Object& root = scene.CreateObject(name, &parent);
        auto& wheel = root.AddComponent<game::AdRewardPopup>();
        wheel.pointer = &scene.CreateObject("Pointer", &root).AddComponent<game::AdPointer>();
        for (int i = 0; i < 5; ++i)
            wheel.texts.push_back(&scene.CreateObject(fmt::format("Segment_{}", i), &root)
                                       .AddComponent<engine::Text>());
        wheel.textReward = &scene.CreateObject("Reward", &root).AddComponent<engine::Text>();
        root.SetActive(false);
        return wheel;
    }
    static game::AdRewardPopupFixed& Fixed(engine::Scene& scene, engine::Object& parent,
                                           const std::string& name) {
        engine::Object& root = scene.CreateObject(name, &parent);
        auto& offer = root.AddComponent<game::AdRewardPopupFixed>();
        offer.textAmount = &scene.CreateObject("Amount", &root).AddComponent<engine::Text>();
        root.SetActive(false);
        return offer;
    }
    static void BuildOffers(engine::Scene& scene, engine::Object& managers) {
        engine::Object& holder = scene.CreateObject("AdContainer", &managers);
        auto& offers = holder.AddComponent<game::AdContainer>();
        offers.rewardGem = &Wheel(scene, holder, "Gems");
        offers.rewardCoin = &Wheel(scene, holder, "Coins");
        // One multiplier for each of the five segments. Only the coin wheel gets them here, since
        // it pays an amount times a multiplier, while the gem wheel pays the value of the segment
        // itself.
        offers.rewardCoin->multipliers = {1, 2, 3, 2, 1};
        offers.rewardFixedFix = &Fixed(scene, holder, "Fix");
        offers.rewardFixedGems = &Fixed(scene, holder, "FixedGems");
        offers.rewardFixedCoins = &Fixed(scene, holder, "FixedCoins");
        // Offers() finds the container through the game manager, so this link is what makes it
        // reachable from the tests.
        managers.GetComponent<game::GameManager>()->adContainer = &offers;
    }
    static void BuildBoost(engine::Scene& scene, engine::Object& managers) {
        engine::Object& root = scene.CreateObject("Boost", &managers);
        auto& menu = root.AddComponent<game::BoostMenu>();
        // Four marks, matching the boost_bonus of 4 in StartWithAds.
        for (int i = 0; i < 4; ++i)
            menu.progressActiveObjects.push_back(
                &scene.CreateObject(fmt::format("Mark_{}", i), &root));
        menu.buttonClaim = &scene.CreateObject("Claim", &root);
        menu.buttonBuy = &scene.CreateObject("Buy", &root).AddComponent<engine::Button>();
        menu.buttonAd = &scene.CreateObject("Ad", &root).AddComponent<engine::Button>();
        menu.textPrice = &scene.CreateObject("Price", &root).AddComponent<engine::Text>();
        menu.textDuration = &scene.CreateObject("Duration", &root).AddComponent<engine::Text>();
        menu.textRemain = &scene.CreateObject("Remain", &root).AddComponent<engine::Text>();
        menu.buyIcon = &scene.CreateObject("Gem", &root);
        root.SetActive(false);
        managers.GetComponent<game::PopupManager>()->popupBoost = &menu;
    }
    void BuildShop(engine::Scene& scene, engine::Object& managers) {
        engine::Object& root = scene.CreateObject("Shop", &managers);
        auto& shop = root.AddComponent<game::ShopPopup>();
        engine::Object& ladder = scene.CreateObject("Ladder", &root);
        auto& ads = ladder.AddComponent<game::UIShopAds>();
        // Reads the static clockNow at each call, so a test that changes the date moves the
        // ladder's time without telling the ladder.
        ads.now = [] { return clockNow; };
        for (int i = 0; i < 5; ++i) {
            engine::Object& cell = scene.CreateObject(fmt::format("Cell_{}", i), &ladder);
            auto& step = cell.AddComponent<game::UIShopCellAd>();
            step.stateActive = &scene.CreateObject("Active", &cell);
            step.stateCompleted = &scene.CreateObject("Completed", &cell);
            // Cells are added in ladder order, so a cell's place in the list is its step.
            ads.cells.push_back(&step);
        }
        ads.button = &scene.CreateObject("Claim", &ladder).AddComponent<engine::Button>();
        ads.textButton = &scene.CreateObject("Label", &ladder).AddComponent<engine::Text>();
        shop.shopAds = &ads;
        root.SetActive(false);
        managers.GetComponent<game::PopupManager>()->popupShop = &shop;
        shopBadge = &scene.CreateObject("ShopBadge", &managers);
        // The progression manager gets the badge to work with, and the fixture keeps the same
        // pointer so that tests can look at its state.
        managers.GetComponent<game::GameProgressionManager>()->shopNotification = shopBadge;
    }
    static void BuildOtherReceivers(engine::Scene& scene, engine::Object& managers) {
        auto& popups = *managers.GetComponent<game::PopupManager>();
        engine::Object& merge = scene.CreateObject("AutoMerge", &managers);
        popups.popupAutoMerge = &merge.AddComponent<game::UIPopupAutoMerge>();
        merge.SetActive(false);
        // The enemy UI manager is created here and not looked up like the others. The victory menu
        // and the game-over screen are attached to it below.
        auto& hud = managers.AddComponent<game::EnemyUIManager>();
        engine::Object& victory = scene.CreateObject("Victory", &managers);
        auto& menu = victory.AddComponent<game::UIPopupRewardMenu>();
        // The number of cells matters to the tests: a bonus ad is expected to give three rewards,
        // one for each cell.
        for (int i = 0; i < 3; ++i)
            menu.rewardCells.push_back(&scene.CreateObject(fmt::format("Cell_{}", i), &victory)
                                            .AddComponent<game::UIRewardCell>());
        victory.SetActive(false);
        hud.popupRewardMenu = &menu;
        engine::Object& lost = scene.CreateObject("GameOver", &managers);
        hud.levelEnd = &lost.AddComponent<game::UIPopupGameOver>();
        lost.SetActive(false);
    }

protected:
    /// A day in 2025, in the save's ticks.
    static constexpr std::int64_t kSomeDay = 638'700'000'000'000'000;
    /// The device's local clock as the shop's ladder reads it.
    static inline game::Date clockNow;
};

}  // namespace adstest
