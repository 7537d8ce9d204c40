/*
 * Keeps quests, badges and unlocked buttons in step with the save. Game events reach
 * IncreaseQuestProgress, which moves a counter, and CheckQuestDone records a reached step once in
 * questData. RefreshProgressionUi redraws the buttons when a wave ends or a refresh is asked for,
 * while the two loops of StartLoops repeat the checks and count down the timers held in the save.
 * Popups that open by themselves wait in routines, each guarded by a flag so that it runs once at
 * a time. The managers are looked up anew in each method, and a missing one mostly just skips the
 * step.
 */
#include "game/progression/GameProgressionManager.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Text.h"
#include "game/common/EventManager.h"
#include "game/common/Misc.h"
#include "game/common/MonoBehaviorExtensions.h"
#include "game/data/DataManager.h"
#include "game/menus/DailyRewardPopup.h"
#include "game/menus/PopupManager.h"
#include "game/menus/QuestMenu.h"
#include "game/menus/UIPopup.h"
#include "game/menus/UIProlonger.h"
#include "game/menus/UpgradeTowerLevel.h"
#include "game/rewards/BoostMenu.h"
#include "game/rewards/ShopPopup.h"
#include "game/rewards/UIShopAds.h"
#include "game/wall/WallManager.h"
#include "game/waves/EnemyFlowManager.h"
#include "game/waves/EnemyManager.h"
#include "game/workers/Worker.h"
#include "game/workers/WorkerManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace game {
namespace {

// The quests whose counter is a plain lifetime number of the save.
constexpr std::array<std::pair<std::string_view, float SaveData::*>, 11> kLifetimeCounters{{
    {"ads_watched", &SaveData::adsWatched},
    {"towers_upgrades", &SaveData::upgradedTowers},
    {"crushers_killed", &SaveData::killedBigZombies},
    {"zombie_killed", &SaveData::killedZombies},
    {"ammo_used", &SaveData::spentAmmo},
    {"bosses_killed", &SaveData::killedBosses},
    {"workers_upgrades", &SaveData::upgradedWorkers},
    {"headshots", &SaveData::headshots},
    {"powerup_used", &SaveData::usedPowerups},
    {"coins_spent", &SaveData::spentCoins},
    {"diamonds_spent", &SaveData::spentGems},
}};
constexpr std::string_view kWaveReached = "wave_reached";
constexpr std::string_view kMaxLevel = "max_level";

// Returns a pointer to a member, to be applied to a SaveData as in save.*counter. Adding and
// reading both go through this table, so a new lifetime quest needs just one more row. Null means
// that the id is no plain counter, and the callers then try wave_reached and max_level.
float SaveData::*LifetimeCounter(std::string_view questId) {
    for (const auto& [id, counter] : kLifetimeCounters)
        if (id == questId) return counter;
    return nullptr;
}

void SetShown(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

bool IsOpen(const UIPopup* popup) {
    return popup && popup->IsOpen();
}

bool WaveRunning() {
    const EnemyManager* enemies = EnemyManager::Instance.get();
    return enemies && enemies->waveActive;
}

bool AnyPopupOpen() {
    const PopupManager* popups = PopupManager::Instance.get();
    return popups && popups->AnyOpen();
}

}  // namespace

void GameProgressionManager::OnCreate() {
    MonoBehaviorExtensions::SetupSingleton(*this, Instance, false);
}

// Each registration here has its counterpart in OnDisable with the same event and method. A new
// one needs both, or the event would still hold this object after it is disabled.
void GameProgressionManager::OnEnable() {
    EventManager::RegisterEvent<int>(EventManagerEnum::ENEMY_KILLED, this,
                                     &GameProgressionManager::OnEnemyKilled);
    EventManager::RegisterEvent(EventManagerEnum::WAVE_COMPLETED, this,
                                &GameProgressionManager::RefreshProgressionUi);
    EventManager::RegisterEvent(EventManagerEnum::PROGRESSION_REFRESH, this,
                                &GameProgressionManager::RefreshProgressionUi);
    EventManager::RegisterEvent(EventManagerEnum::GAME_STATE, this,
                                &GameProgressionManager::ShowMap);
}

void GameProgressionManager::OnDisable() {
    EventManager::UnregisterEvent<int>(EventManagerEnum::ENEMY_KILLED, this,
                                       &GameProgressionManager::OnEnemyKilled);
    EventManager::UnregisterEvent(EventManagerEnum::WAVE_COMPLETED, this,
                                  &GameProgressionManager::RefreshProgressionUi);
    EventManager::UnregisterEvent(EventManagerEnum::PROGRESSION_REFRESH, this,
                                  &GameProgressionManager::RefreshProgressionUi);
    EventManager::UnregisterEvent(EventManagerEnum::GAME_STATE, this,
                                  &GameProgressionManager::ShowMap);
}

void GameProgressionManager::OnEnemyKilled(int count) {
    IncreaseQuestProgress("zombie_killed", static_cast<float>(count));
}

int GameProgressionManager::Progress() const {
    const DataManager* data = DataManager::Instance.get();
    return data ? data->GetTotalWaveProgress() : 0;
}

bool GameProgressionManager::QuestMenuOpen() const {
    const PopupManager* popups = PopupManager::Instance.get();
    return popups && IsOpen(popups->popupQuestMenu);
}

// The popup is held under its base type, so the cast gives null when another kind of popup, or
// none, sits in that place; callers test for it.
QuestMenu* GameProgressionManager::TheQuestMenu() {
    const PopupManager* popups = PopupManager::Instance.get();
    return popups ? dynamic_cast<QuestMenu*>(popups->popupQuestMenu) : nullptr;
}

bool GameProgressionManager::DailyPopupOpen() const {
    const PopupManager* popups = PopupManager::Instance.get();
    return popups && IsOpen(popups->popupDailyReward);
}

// --- quests ------------------------------------------------------------------------------------

void GameProgressionManager::IncreaseQuestProgress(std::string_view questId, float amount) {
    // Written as a negated comparison so that NaN is turned away together with zero and negative
    // amounts; it would otherwise spoil a counter for good.
    if (!(amount > 0)) return;
    DataManager* data = DataManager::Instance.get();
    if (!data) return;
    SaveData& save = data->data;
    if (float SaveData::*counter = LifetimeCounter(questId)) {
        save.*counter += amount;
    } else if (questId == kWaveReached) {
        if (EnemyManager* enemies = EnemyManager::Instance.get())
            enemies->wave += engine::SaturatingCast<int>(std::trunc(amount));
    } else if (questId == kMaxLevel) {
        // Only whole levels count: an amount of 1.8 adds 1, and 0.5 adds nothing.
        save.towerUnlocked += engine::SaturatingCast<std::int32_t>(std::trunc(amount));
    } else {
        return;
    }
    // During a wave only the counter moves. The badge and the menu are left alone here, and a goal
    // passed in the meantime is found by a later pass of CheckAllQuests, which compares the totals
    // and not the single events.
    if (WaveRunning()) return;
    // CheckQuestDone has to stand first: it also records the finished step, and with the operands
    // swapped an open quest menu would keep it from running.
    if (CheckQuestDone(questId) && !QuestMenuOpen()) SetShown(questNotification, true);
    if (QuestMenu* menu = TheQuestMenu()) menu->UpdateData(questId);
}

float GameProgressionManager::GetCurrentQuestProgress(std::string_view questId) const {
    const DataManager* data = DataManager::Instance.get();
    if (!data) return 0;
    if (float SaveData::*counter = LifetimeCounter(questId)) return data->data.*counter;
    if (questId == kWaveReached) return static_cast<float>(data->GetTotalWaveProgress());
    if (questId == kMaxLevel) return static_cast<float>(data->data.towerUnlocked);
    return 0;
}

// Answers true only on the call that records a newly reached step, not whenever the goal is met.
// With a goal of 100 at step 2 and a value of 120, the first call adds a record for step 2 and
// returns true; the next call at that step finds the record and returns false.
bool GameProgressionManager::CheckQuestDone(std::string_view questId) {
    DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    if (!gm) return false;
    const QuestData* quest = gm->quests.Find(questId);
    if (!quest) return false;
    auto& records = data->data.questData;
    const float goal = quest->GetCurrentGoal(records, questId);
    // A goal of zero or less counts as no goal; without this test a counter still at 0 would
    // already meet it.
    if (!(goal > 0)) return false;
    const float value = GetCurrentQuestProgress(questId);
    const int step = quest->GetCurrentStep(records, questId);
    if (!(goal <= value)) return false;
    // A record matches by id and step together, so earlier steps of the same quest do not block
    // this one. Records without an id are passed over before the id is read.
    const bool recorded = std::any_of(records.begin(), records.end(), [&](const QuestSaveData& r) {
        return r.questId && *r.questId == questId && r.step == step;
    });
    if (recorded) return false;
    records.push_back({std::string(questId), step, false});
    if (QuestMenu* menu = TheQuestMenu()) menu->ResetData(questId);
    return true;
}

void GameProgressionManager::CheckAllQuests() {
    DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    if (!gm) return;
    for (const auto& [id, quest] : gm->quests) {
        // The result is not needed: IsClaimable below looks at the records themselves, so the
        // badge also lights for a step recorded on an earlier pass. This loop only switches the
        // badge on, never off.
        CheckQuestDone(id);
        if (quest.IsClaimable(data->data.questData, id) && !QuestMenuOpen())
            SetShown(questNotification, true);
    }
}

// --- badges ------------------------------------------------------------------------------------

void GameProgressionManager::CheckDailyReward() {
    if (!dailyNotification) return;
    const DataManager* data = DataManager::Instance.get();
    // Set in both directions, unlike the quest badge, so each pass also clears it once the reward
    // is claimed or while its popup is open.
    dailyNotification->SetActive(!DailyPopupOpen() && data && data->CanClaimDaily());
}

void GameProgressionManager::CheckTowerLevelUpgrade() {
    const PopupManager* popups = PopupManager::Instance.get();
    auto* towerLevel =
        popups ? dynamic_cast<UpgradeTowerLevel*>(popups->popupUpgradeTowerLevel) : nullptr;
    // One answer drives both the badge and the glow on the wall. While the popup is open both go
    // dark, even if an upgrade can be bought.
    const bool can = towerLevel && !towerLevel->IsOpen() && towerLevel->CanUpgrade();
    SetShown(towerLevelNotification, can);
    if (const WallManager* wall = WallManager::Instance.get()) SetShown(wall->wallUpgradeGlow, can);
}

void GameProgressionManager::HideShopNotification() {
    SetShown(shopNotification, false);
}

void GameProgressionManager::RefreshShopNotification() {
    const PopupManager* popups = PopupManager::Instance.get();
    auto* shop = popups ? dynamic_cast<ShopPopup*>(popups->popupShop) : nullptr;
    SetShown(shopNotification,
             shop && !shop->IsOpen() && shop->shopAds && shop->shopAds->CanClaimFreeReward());
}

void GameProgressionManager::ShowMapNotification() {
    ShowMap();
    SetShown(mapNotification, true);
}

void GameProgressionManager::HideMapNotification() {
    SetShown(mapNotification, false);
}

// --- unlocks -----------------------------------------------------------------------------------

void GameProgressionManager::RefreshProgressionUi() {
    ShowMap();
    ShowDaily();
    ShowQuests();
    ShowTowerLevel();
    RefreshBoostButton();
    RefreshAutoMergeButton();
    ShowProlonger();
    ShowRate();
    RefreshShopNotification();
}

void GameProgressionManager::ShowMap() {
    const DataManager* data = DataManager::Instance.get();
    SetShown(buttonMap, data && data->IsLevelUnlocked(2));
}

void GameProgressionManager::ShowDaily() {
    DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    if (!gm) return;
    const int progress = Progress();
    SetShown(buttonDaily, progress >= gm->settings.dailyShowAfterWave);
    // The popup opens by itself one wave after the button appears: with a setting of 3 the button
    // shows at 3 and the popup may open from 4. showDailyRunning covers the time in which a
    // started routine is still waiting and dailyAutoOpened is not yet set.
    if (progress >= gm->settings.dailyShowAfterWave + 1 && data->CanClaimDaily() &&
        !data->dailyAutoOpened && !showDailyRunning && !DailyPopupOpen())
        StartRoutine(ShowDailyRoutine());
}

void GameProgressionManager::ShowQuests() {
    const DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    // Without the game data the button stays as it is, whereas ShowMap hides its button when there
    // is no data.
    if (gm) SetShown(buttonQuest, Progress() >= gm->settings.questsShowAfterWave);
}

void GameProgressionManager::ShowTowerLevel() {
    const DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    if (gm) SetShown(buttonTowerLevel, Progress() >= gm->settings.levelUpShowAfterWave);
}

void GameProgressionManager::RefreshBoostButton() {
    const DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    if (!gm) return;
    SetShown(boostButton, Progress() >= gm->settings.boostWave);
    const SaveData& save = data->data;
    SetShown(boostActive, save.boostTimer > 0);
    SetShown(boostInactive, save.boostTimer <= 0);
    // The badge offers the free boost only while no boost is running and the free one has not been
    // claimed.
    SetShown(boostNotification, save.boostTimer <= 0 && !save.boostFreeClaimed);
}

void GameProgressionManager::RefreshAutoMergeButton() {
    const DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    if (!gm) return;
    SetShown(autoMergeObject, Progress() >= gm->settings.autoMergeWave);
    UpdateAutoMerges();
}

void GameProgressionManager::UpdateAutoMerges() {
    DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    if (!gm) return;
    SaveData& save = data->data;
    bool active = save.autoMerges > 0;
    // Besides drawing, this hands out the starting merges. autoMergesFreeClaimed makes it a single
    // gift: when the merges are later used up, the count stays at 0 and the inactive look is
    // shown. The local active was worked out before the gift, so it has to be corrected by hand.
    if (save.autoMerges <= 0 && !save.autoMergesFreeClaimed) {
        save.autoMergesFreeClaimed = true;
        save.autoMerges = gm->settings.autoMergeStart;
        active = true;
    }
    SetShown(autoMergeActive, active);
    SetShown(autoMergeInactive, !active);
    if (textAutoMergesCount)
        textAutoMergesCount->SetText(data->translations.t("main.merges", save.autoMerges));
}

void GameProgressionManager::UpdateBoostTime() {
    const DataManager* data = DataManager::Instance.get();
    if (data && boostTimer)
        boostTimer->SetText(Misc::toTime(static_cast<float>(data->data.boostTimer)));
    const PopupManager* popups = PopupManager::Instance.get();
    if (auto* menu = popups ? dynamic_cast<BoostMenu*>(popups->popupBoost) : nullptr;
        menu && menu->IsOpen())
        menu->UpdateTimer();
}

// --- loops -------------------------------------------------------------------------------------

void GameProgressionManager::StartLoops() {
    // A second pair of loops would take 2 instead of 1 from the boost timer in each period, so
    // repeated calls must end here.
    if (loopsStarted) return;
    loopsStarted = true;
    StartRoutine(CheckQuests());
    StartRoutine(CheckBoost());
}

engine::Routine GameProgressionManager::CheckQuests() {
    while (true) {
        CheckAllQuests();
        CheckDailyReward();
        CheckTowerLevelUpgrade();
        RefreshShopNotification();
        co_await engine::Seconds{defaultWaitTime};
    }
}

engine::Routine GameProgressionManager::CheckBoost() {
    while (true) {
        RefreshBoostButton();
        if (DataManager* data = DataManager::Instance.get()) {
            SaveData& save = data->data;
            // Judged before the countdown. From a timer of 3, the passes that see 3, 2 and 1 run
            // at double speed, and the one that sees 0 returns the workers to normal. During a
            // wave the timer stands still and the workers also go back to speed 1.
            const bool boosting = !WaveRunning() && save.boostTimer > 0;
            if (boosting) {
                // One unit goes per pass, so boostCheckTime sets how long a unit lasts; changing
                // that wait changes the length of every boost.
                save.boostTimer -= 1;
                UpdateBoostTime();
            }
            const int speed = boosting ? 2 : 1;
            // The speed is compared for each worker on every pass, so one hired in the middle of a
            // boost catches up on the next pass, while the others are not set again.
            if (WorkerManager* workers = WorkerManager::Instance.get())
                for (Worker* worker : workers->workers)
                    if (worker && worker->boostSpeed != speed) worker->BoostSpeed(speed);
        }
        RefreshAutoMergeButton();
        // The gift's time runs only here, in battle too, and on below 0 while it waits.
        if (DataManager* data = DataManager::Instance.get(); data && prolonger && prolonger->P())
            data->data.prolongerTimer -= 1;
        co_await engine::RealSeconds{boostCheckTime};
    }
}

// --- automatic openings ------------------------------------------------------------------------

// Waits until the player is between waves with every popup closed: neither a running wave nor an
// open popup may be covered by the daily reward.
engine::Routine GameProgressionManager::ShowDailyRoutine() {
    showDailyRunning = true;
    co_await engine::Seconds{kAutoOpenDelay};
    while (WaveRunning() || AnyPopupOpen()) co_await engine::NextFrame{};
    DataManager* data = DataManager::Instance.get();
    const PopupManager* popups = PopupManager::Instance.get();
    // Everything is tested again because the wait has no upper limit: the reward may have been
    // claimed or the popup opened by hand in the meantime.
    if (data && !data->dailyAutoOpened && data->CanClaimDaily() && !DailyPopupOpen() && popups &&
        popups->popupDailyReward) {
        // Set only when the popup really opens. If the tests fail, a later refresh can start the
        // routine again.
        data->dailyAutoOpened = true;
        SetShown(dailyNotification, false);
        if (auto* daily = dynamic_cast<DailyRewardPopup*>(popups->popupDailyReward))
            daily->Setup(true);
        else
            popups->popupDailyReward->Show();
    }
    showDailyRunning = false;
}

void GameProgressionManager::ShowRate() {
    const DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    if (!gm || showRateRunning) return;
    const EnemyFlowManager* flow = EnemyFlowManager::Instance.get();
    if (!flow || !flow->lastWaveWin || data->data.rateClicked) return;
    // The distance has to be greater than the setting: last asked at wave 10 with a setting of 5,
    // the next request comes at 16, not at 15.
    if (Progress() - data->data.rateShowedAtWave > gm->settings.rateShowAfterWave)
        StartRoutine(ShowRateRoutine());
}

engine::Routine GameProgressionManager::ShowRateRoutine() {
    if (showRateRunning) co_return;
    showRateRunning = true;
    co_await engine::Seconds{kAutoOpenDelay};
    while (AnyPopupOpen()) co_await engine::Seconds{kRateRecheckWait};
    if (DataManager* data = DataManager::Instance.get()) {
        // The wave is noted after the wait and even if no popup follows, so the distance to the
        // next request starts over in either case.
        data->data.rateShowedAtWave = Progress();
        const PopupManager* popups = PopupManager::Instance.get();
        if (data->data.rateLikeGame == 0 && popups && popups->popupEnoyingGame)
            popups->popupEnoyingGame->Show();
    }
    showRateRunning = false;
}

// --- prolonger gift ----------------------------------------------------------------------------

void GameProgressionManager::StartTimerForNewProlonger() {
    StartRoutine(ProlongerTimer());
}

void GameProgressionManager::ShowProlonger() {
    if (prolonger) prolonger->Show();
}

engine::Routine GameProgressionManager::ProlongerTimer() {
    const DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    // The wait is read once at the start, and without game data it is 0. Progression refreshes
    // call ShowProlonger as well, so this timer is not the only way to it.
    const int wait = gm ? gm->settings.prolongerWaitTimeBetween : 0;
    co_await engine::RealSeconds{static_cast<float>(wait)};
    ShowProlonger();
}

}  // namespace game
