/*
 * Times, draws and pays the ad offers on the field. Once the data is loaded, a routine waits a
 * random time and calls ShowAd, which checks the conditions and lets GetRandomAd draw a kind and
 * its amount. The draw leaves rewardType and amount behind, and ClaimReward later pays from them,
 * together with the needle of the wheel that was shown. These fields must therefore stay untouched
 * between showing an offer and paying it.
 */
#include "game/hud/AdContainer.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "game/buildings/Tower.h"
#include "game/common/EventManager.h"
#include "game/common/GameRandom.h"
#include "game/data/DataManager.h"
#include "game/hud/AdPointer.h"
#include "game/hud/AdRewardPopup.h"
#include "game/hud/AdRewardPopupFixed.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UpgradePopup.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/wall/WallManager.h"
#include "game/waves/EnemyManager.h"
#include "game/world/GameManager.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// The gem wheel when the configuration has none.
const std::vector<float> kDefaultGemWheel{2, 1, 2, 1, 2};
// The wheel's base is multiplied once more by the needle in ClaimReward, while the fixed offer is
// paid as it stands.
constexpr float kCoinWheelFactor = 2.5f;
constexpr float kFixedCoinsFactor = 10;
constexpr float kLowShare = 0.5f;  // below this much ammunition or wall the repair is offered

// A non-null result also proves that DataManager and its game data exist; ShowAd relies on this
// when it uses data without a check.
const Settings* CurrentSettings() {
    const DataManager* data = DataManager::Instance.get();
    return data && data->gm() ? &data->gm()->settings : nullptr;
}

bool WaveRunning() {
    const EnemyManager* enemies = EnemyManager::Instance.get();
    return enemies && enemies->waveActive;
}

void GiveThroughRewardPopup(const std::string& type, float value) {
    const PopupManager* popups = PopupManager::Instance.get();
    // The popup is held under a more general type, so the cast decides; with no popup, or one of
    // another type, nothing is paid out here.
    if (auto* popup = popups ? dynamic_cast<UpgradePopup*>(popups->popupUpgrade) : nullptr)
        popup->SetupReward(type, value, "");
}

}  // namespace

void AdContainer::Start() {
    const DataManager* data = DataManager::Instance.get();
    // Data that is already loaded may send no further event, so the timer starts directly in that
    // case.
    if (data && data->dataLoaded)
        StartTimer();
    else
        EventManager::RegisterEvent(EventManagerEnum::DATA_LOADED, this,
                                    &AdContainer::OnDataLoaded);
}

void AdContainer::OnDisable() {
    EventManager::UnregisterEvent(EventManagerEnum::DATA_LOADED, this, &AdContainer::OnDataLoaded);
    StopRoutine(teaserRoutine);
}

void AdContainer::OnDataLoaded() {
    StartTimer();
}

void AdContainer::StartTimer() {
    EventManager::UnregisterEvent(EventManagerEnum::DATA_LOADED, this, &AdContainer::OnDataLoaded);
    // The handle guards against a second loop, which would bring offers at twice the pace.
    if (!teaserRoutine) teaserRoutine = StartRoutine(ShowTeaser());
}

// Without a configured least and most wait the timer has nothing to wait for, so only a newly
// loaded ad brings an offer.
engine::Routine AdContainer::ShowTeaser() {
    while (true) {
        // The settings are fetched anew each round, as the pointer should not be kept across the
        // wait.
        const Settings* settings = CurrentSettings();
        if (!settings || settings->rewardTime.size() != 2) {
            engine::Log::Warning("The field offers have no time between them; the timer stops");
            co_return;
        }
        co_await engine::Seconds{
            GameRandom::Instance().Range(settings->rewardTime[0], settings->rewardTime[1])};
        ShowAd();
    }
}

void AdContainer::ShowAd() {
    // A refusal here is not made up for: the timer simply waits another full random time before it
    // tries again.
    if (!AdsManager::AdReady() || WaveRunning()) return;
    const DataManager* data = DataManager::Instance.get();
    const Settings* settings = CurrentSettings();
    if (!settings || data->GetTotalWaveProgress() < settings->showAdsAtWave) return;
    if (settings->reward_timer <= 0) return;  // an offer that could not stay a moment
    if (AnyActive()) return;
    GetRandomAd();
}

bool AdContainer::AnyActive() const {
    // Null offers count as not up, so a scene may leave some of them out.
    const auto up = [](const auto* offer) { return offer && offer->IsActive(); };
    return up(rewardGem) || up(rewardCoin) || up(rewardFixedFix) || up(rewardFixedGems) ||
           up(rewardFixedCoins);
}

bool AdContainer::CanShowFix() const {
    const GameManager* game = GameManager::Instance.get();
    const WallManager* wall = WallManager::Instance.get();
    // The comparison is strict: 49 of 100 bullets counts as low, 50 does not. With a maximum of 0
    // nothing is low.
    const bool lowAmmo = game && game->curBullets < kLowShare * game->maxBullets;
    const bool lowWall = wall && wall->wallHealth < kLowShare * wall->maxWallHealth;
    return lowAmmo || lowWall;
}

// A share of the coins of the waves around the current one: from a tenth of the last wave's up to
// a fifth of this one's, times the offer's factor, rounded half to even. Past the end of the list
// its last wave counts.
float AdContainer::CoinAmount(float factor) const {
    const std::vector<float>& gold = DataManager::Instance->gm()->wavesData.gold;
    const EnemyManager* enemies = EnemyManager::Instance.get();
    const int last = static_cast<int>(gold.size()) - 1;
    // The clamp needs at least one entry, which GetRandomAd ensures through coinsKnown before it
    // calls this.
    const int w = std::clamp(enemies ? enemies->wave : 0, 0, last);
    // With gold {100, 200} and wave 1, low is 100 / 10 = 10 and high is 200 / 10 * 2 = 40, so a
    // factor of 2.5 gives 25 to 100 coins. The first wave has no wave before it and starts from 0.
    const float low = w > 0 ? gold[static_cast<std::size_t>(w - 1)] / 10 : 0;
    const float high = gold[static_cast<std::size_t>(w)] / 10 * 2;
    return std::nearbyint(GameRandom::Instance().Range(low, high) * factor);
}

void AdContainer::GetRandomAd() {
    // The dereference relies on ShowAd having checked the settings just before.
    const Settings& settings = *CurrentSettings();
    // Coins are a share of a wave's takings, so the coin offers need the waves' coins.
    const bool coinsKnown = !DataManager::Instance->gm()->wavesData.gold.empty();
    std::vector<std::string> kinds;
    // Equal entries give equal odds: with only "gems" and "fix" enabled the list holds 10 entries,
    // 5 of each, so either comes up half the time.
    const auto add = [&kinds](bool enabled, const char* kind) {
        if (enabled) kinds.insert(kinds.end(), kEntriesPerKind, kind);
    };
    add(settings.reward_wheel_gems_show, "gems");
    add(settings.reward_wheel_gold_show && coinsKnown, "coins");
    add(settings.reward_refill_show && CanShowFix(), "fix");
    add(settings.reward_gems_show, "fixedGems");
    add(settings.reward_gold_show && coinsKnown, "fixedCoins");
    if (kinds.empty()) return;

    GameRandom& random = GameRandom::Instance();
    const std::string kind =
        kinds[static_cast<std::size_t>(random.Range(0, static_cast<int>(kinds.size())))];
    rewardType.clear();
    if (kind == "gems") {
        // The gem wheel's base is 1, so the multiplier under the needle is itself the number of
        // gems.
        amount = 1;
        const auto& wheels = settings.rewardWheelGemsRange;
        // Every configured wheel can come up; an empty one counts as missing.
        const std::vector<float>* drawn = wheels.empty()
                                              ? nullptr
                                              : &wheels[static_cast<std::size_t>(random.Range(
                                                    0, static_cast<int>(wheels.size())))];
        amounts = drawn && !drawn->empty() ? *drawn : kDefaultGemWheel;
    } else if (kind == "coins") {
        amount = CoinAmount(kCoinWheelFactor);
    } else if (kind == "fixedGems") {
        const auto& range = settings.rewardGemsRange;
        // The integer draw leaves out its upper end, hence the + 1: a configured {2, 5} gives 2 to
        // 5 gems. Without a proper pair it is 1 to 3.
        amount = static_cast<float>(range.size() == 2 ? random.Range(range[0], range[1] + 1)
                                                      : random.Range(1, 4));
    } else if (kind == "fixedCoins") {
        amount = CoinAmount(kFixedCoinsFactor);
    }
    rewardType = kind;

    // Every offer is told, not just the drawn one, so the others are switched off. Passing the
    // list or the single amount selects the gem or the coin form of Show.
    if (rewardGem) rewardGem->Show(kind == "gems", "gems", amounts);
    if (rewardCoin) rewardCoin->Show(kind == "coins", "coins", amount);
    if (rewardFixedFix) rewardFixedFix->Show(kind == "fix", "fix", kFixAmount);
    if (rewardFixedGems) rewardFixedGems->Show(kind == "fixedGems", "fixedGems", amount);
    if (rewardFixedCoins) rewardFixedCoins->Show(kind == "fixedCoins", "fixedCoins", amount);
}

void AdContainer::FixBase() const {
    if (WallManager* wall = WallManager::Instance.get()) {
        wall->wallHealth = wall->maxWallHealth;
        wall->UpdateWallStats();
    }
    const GameManager* game = GameManager::Instance.get();
    if (!game || !game->buildingContainer) return;
    // Children without a Tower are passed over, as the container may hold other buildings.
    for (engine::Object* child : game->buildingContainer->children())
        if (Tower* tower = child->GetComponent<Tower>()) {
            tower->bullets = tower->maxBullets;
            tower->UpdateBullets();
        }
}

void AdContainer::ClaimReward() {
    // For the wheels this reports the base amount, before the needle's multiplier.
    float logged = amount;
    if (rewardType == "fix") {
        FixBase();
        logged = kFixAmount;
    } else if (rewardType == "gems") {
        // The needle was stopped when the ad was started, so the prize read here is the one the
        // player saw.
        GiveThroughRewardPopup("gems", rewardGem ? rewardGem->GetGemReward() : amount);
    } else if (rewardType == "coins") {
        // A wheel without a needle pays its plain base.
        const float multiplier =
            rewardCoin && rewardCoin->pointer ? rewardCoin->pointer->multiplier : 1;
        GiveThroughRewardPopup("coins", amount * multiplier);
    } else if (rewardType == "fixedGems") {
        GiveThroughRewardPopup("gems", amount);
    } else if (rewardType == "fixedCoins") {
        GiveThroughRewardPopup("coins", amount);
    }
    if (AnalyticsManager* analytics = AnalyticsManager::Instance.get())
        analytics->LogEvent("claim_ad_reward_" + rewardType, rewardType, logged);
    Close();
}

void AdContainer::Close() {
    // Offers that are not up ignore the call, so this is fine after the watch button has already
    // closed one.
    for (AdRewardPopup* wheel : {rewardGem, rewardCoin})
        if (wheel) wheel->Close();
    for (AdRewardPopupFixed* offer : {rewardFixedFix, rewardFixedGems, rewardFixedCoins})
        if (offer) offer->Close();
}

}  // namespace game
