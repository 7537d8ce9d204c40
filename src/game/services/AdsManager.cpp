/*
 * Runs the rewarded-ad cycle: once the network has initialised, a polling routine keeps asking for
 * an ad, ShowAd notes the offer's kind and shows the ad, and the network's callbacks drive the
 * rest. HandleAd takes the two that matter to play: a loaded ad may bring a teaser to the field,
 * while a watched one is logged, paid by GiveReward according to _adType, counted for quests and
 * followed by a new load. A hidden ad or one that failed to display only triggers the next load.
 */
#include "game/services/AdsManager.h"

#include "game/common/MonoBehaviorExtensions.h"
#include "game/data/Config.h"
#include "game/data/DataManager.h"
#include "game/data/Platform.h"
#include "game/hud/AdContainer.h"
#include "game/hud/EnemyUIManager.h"
#include "game/menus/DailyRewardPopup.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UIPopupAutoMerge.h"
#include "game/menus/UIPopupGameOver.h"
#include "game/menus/UIPopupRewardMenu.h"
#include "game/progression/GameProgressionManager.h"
#include "game/rewards/BoostMenu.h"
#include "game/rewards/ShopPopup.h"
#include "game/rewards/UIShopAds.h"
#include "game/services/AnalyticsManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/waves/EnemyManager.h"
#include "game/world/GameManager.h"
#include "platform/Attribution.h"
#include "platform/RewardedAds.h"
#include "platform/Services.h"

#include <fmt/format.h>

#include <array>

namespace game {
namespace {

const std::string kAdUnit{Config::rewarded_ad_unit};
// The ad platform named in the attribution service's revenue records.
constexpr const char* kAdPlatform = "scrapwall_rewarded";

// Indexed by the numeric value of AdType, so the order must follow the enumerators.
constexpr std::array<std::string_view, 7> kAdTypeNames{"basic",    "boost", "automerge", "bonus",
                                                       "gameover", "shop",  "daily"};

// Null while the platform or its ad service is absent; each caller checks for that before using
// it.
platform::RewardedAds* Network() {
    return Platform::Available() ? Platform::Get().ads.get() : nullptr;
}

std::string AdTypeName(AdType type) {
    const auto index = static_cast<std::size_t>(type);
    // A value outside the table falls back to "basic" instead of reading past its end. A negative
    // one does too, since the cast makes it huge.
    return index < kAdTypeNames.size() ? std::string(kAdTypeNames[index]) : "basic";
}

// The popup in a slot of the register, when it is there and of that kind.
template <typename T>
T* PopupAs(UIPopup* PopupManager::*slot) {
    const PopupManager* popups = PopupManager::Instance.get();
    // The cast gives null both for an empty slot and for a popup of another kind, so callers need
    // a single check.
    return popups ? dynamic_cast<T*>(popups->*slot) : nullptr;
}

}  // namespace

void AdsManager::OnCreate() {
    MonoBehaviorExtensions::SetupSingleton(*this, Instance, true);
}

void AdsManager::Start() {
    platform::RewardedAds* network = Network();
    if (!network) return;
    initialiseCall = network->Initialise([this] {
        // The callbacks go in before polling starts, so the first load already has someone to
        // report to.
        SubscribeCallbacks();
        StartRoutine(CheckForAds());
    });
}

void AdsManager::SubscribeCallbacks() {
    platform::RewardedAds* network = Network();
    if (!network) return;
    platform::AdCallbacks callbacks;
    callbacks.loaded = [this](const platform::AdInfo& info) {
        OnRewardedAdLoadedEvent(info.adUnitId, info);
    };
    // A failed load comes with the unit's id but no AdInfo, so the id is passed on directly here;
    // the other callbacks take it from the info.
    callbacks.loadFailed = [this](const std::string& unit, const platform::AdError& error) {
        OnRewardedAdLoadFailedEvent(unit, error);
    };
    callbacks.displayed = [this](const platform::AdInfo& info) {
        OnRewardedAdDisplayedEvent(info.adUnitId, info);
    };
    callbacks.clicked = [this](const platform::AdInfo& info) {
        OnRewardedAdClickedEvent(info.adUnitId, info);
    };
    callbacks.revenuePaid = [this](const platform::AdInfo& info) {
        OnRewardedAdRevenuePaidEvent(info.adUnitId, info);
    };
    callbacks.hidden = [this](const platform::AdInfo& info) {
        OnRewardedAdHiddenEvent(info.adUnitId, info);
    };
    callbacks.displayFailed = [this](const platform::AdInfo& info, const platform::AdError& e) {
        OnRewardedAdFailedToDisplayEvent(info.adUnitId, info, e);
    };
    callbacks.rewardReceived = [this](const platform::AdInfo& info,
                                      const platform::AdReward& reward) {
        // The handler wants the reward before the info, the reverse of the callback's order.
        OnRewardedAdReceivedRewardEvent(info.adUnitId, reward, info);
    };
    network->SetCallbacks(std::move(callbacks));
}

bool AdsManager::IsAvailable() const {
    const platform::RewardedAds* network = Network();
    return network && network->IsReady(kAdUnit);
}

bool AdsManager::AdReady() {
    const AdsManager* ads = Instance.get();
    return ads && ads->IsAvailable();
}

void AdsManager::ShowAd(AdType adType) {
    platform::RewardedAds* network = Network();
    // Checked before _adType changes: a request that shows nothing must not alter which receiver
    // the last shown ad pays.
    if (!network || !network->IsReady(kAdUnit)) return;
    _adType = adType;
    network->Show(kAdUnit);
}

void AdsManager::LoadAd() {
    platform::RewardedAds* network = Network();
    // Does nothing while an ad is ready, so the poll and the callbacks may all call it freely.
    if (network && !network->IsReady(kAdUnit)) network->Load(kAdUnit);
}

engine::Routine AdsManager::CheckForAds() {
    co_await engine::Seconds{kFirstPoll};
    // Polls for as long as the routine lives. Both waits count game time, so polling stands still
    // while AdsCardScreen holds the time scale at zero; the hidden and watched callbacks ask for
    // the next ad without waiting for the poll.
    while (true) {
        LoadAd();
        co_await engine::Seconds{kPollInterval};
    }
}

// Each kind of ad pays its receiver, which credits and shows the reward itself. A receiver that
// the scene lacks leaves the ad unpaid.
void AdsManager::GiveReward() {
    const EnemyUIManager* hud = EnemyUIManager::Instance.get();
    // Relies on _adType still naming the ad that was watched; ShowAd sets it just before showing.
    switch (_adType) {
        case AdType::Boost:
            if (auto* menu = PopupAs<BoostMenu>(&PopupManager::popupBoost)) menu->ClaimReward();
            break;
        case AdType::AutoMerge:
            if (auto* offer = PopupAs<UIPopupAutoMerge>(&PopupManager::popupAutoMerge))
                offer->ClaimReward();
            break;
        case AdType::Bonus:
            if (hud && hud->popupRewardMenu) hud->popupRewardMenu->GiveRewards(false);
            break;
        case AdType::GameOver:
            if (hud && hud->levelEnd) hud->levelEnd->GiveReward();
            break;
        case AdType::Daily:
            if (auto* daily = PopupAs<DailyRewardPopup>(&PopupManager::popupDailyReward))
                daily->ClaimDaily(2);
            break;
        case AdType::Shop:
            // Needs both the shop popup in its slot and its ads section; if either is absent
            // nothing is paid.
            if (auto* shop = PopupAs<ShopPopup>(&PopupManager::popupShop); shop && shop->shopAds)
                shop->shopAds->GiveReward();
            break;
        // Kinds without a case of their own, Basic among them, are paid by the ad container on the
        // field.
        default:
            if (const GameManager* game = GameManager::Instance.get(); game && game->adContainer)
                game->adContainer->ClaimReward();
            break;
    }
}

// A new ad brings an offer to the field, but only between waves of a battle outside the lessons.
void AdsManager::ShowTeaser() {
    const GameManager* game = GameManager::Instance.get();
    if (!game) return;
    // A missing enemy or tutorial manager counts as no wave and no lesson, so it does not hold the
    // offer back, whereas a missing game manager does.
    if (const EnemyManager* enemies = EnemyManager::Instance.get(); enemies && enemies->waveActive)
        return;
    if (const TutorialManager* tutorial = TutorialManager::Instance.get();
        tutorial && tutorial->tutorialMode)
        return;
    if (!IsAvailable() || !game->adContainer) return;
    game->adContainer->ShowAd();
}

void AdsManager::HandleAd(AdState state) {
    if (state == AdState::Loaded) ShowTeaser();
    // Everything below is for a watched ad only; a loaded one is finished after the teaser.
    if (state != AdState::Watched) return;
    if (AnalyticsManager* analytics = AnalyticsManager::Instance.get()) {
        // Logged twice, once with the kind as a parameter and once in the event's name: a shop ad
        // gives "watch_ad" with shop = 1 and also "watch_ad_shop".
        analytics->LogEvent("watch_ad", AdTypeName(_adType), 1.0);
        analytics->LogEvent("watch_ad_" + AdTypeName(_adType));
    }
    GiveReward();
    // The quest counts the ad as watched even if GiveReward found no receiver.
    if (GameProgressionManager* progression = GameProgressionManager::Instance.get())
        progression->IncreaseQuestProgress("ads_watched", 1);
    LoadAd();
}

void AdsManager::OnRewardedAdLoadedEvent(const std::string&, const platform::AdInfo&) {
    HandleAd(AdState::Loaded);
}

void AdsManager::OnRewardedAdLoadFailedEvent(const std::string&, const platform::AdError&) {}

void AdsManager::OnRewardedAdDisplayedEvent(const std::string&, const platform::AdInfo&) {}

void AdsManager::OnRewardedAdClickedEvent(const std::string&, const platform::AdInfo&) {}

void AdsManager::OnRewardedAdRevenuePaidEvent(const std::string&, const platform::AdInfo& info) {
    // Up to 15 significant digits without trailing zeros, so 0.0125 is sent as revenue=0.0125. The
    // stats and the attribution record are independent: either goes out when the other's service
    // is absent.
    if (DataManager* data = DataManager::Instance.get())
        data->SendStats(fmt::format("&type=watched_ad&currency=USD&revenue={:.15g}", info.revenue));
    if (Platform::Available() && Platform::Get().attribution)
        Platform::Get().attribution->LogAdRevenue(kAdPlatform, "USD", info.revenue,
                                                  info.networkName);
}

// Closing pays nothing by itself; payment hangs on the reward callback alone.
void AdsManager::OnRewardedAdHiddenEvent(const std::string&, const platform::AdInfo&) {
    LoadAd();
}

void AdsManager::OnRewardedAdFailedToDisplayEvent(const std::string&, const platform::AdInfo&,
                                                  const platform::AdError&) {
    LoadAd();
}

// The network's own reward data is ignored; what the player gets depends on _adType.
void AdsManager::OnRewardedAdReceivedRewardEvent(const std::string&, const platform::AdReward&,
                                                 const platform::AdInfo&) {
    HandleAd(AdState::Watched);
}

}  // namespace game
