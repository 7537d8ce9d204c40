/*
 * Runs the screen after a lost wave, where each watched ad can give the next bonus. _step counts
 * the bonuses given and decides which cells and buttons show. Setup resets it and starts the
 * refresh routines; GiveReward applies the bonus of the current step, then advances it.
 * OnRetryClick leaves the screen by failing the wave, OnContinueClick by resuming the battle.
 */
#include "game/menus/UIPopupGameOver.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Text.h"
#include "game/data/DataManager.h"
#include "game/menus/PopupManager.h"
#include "game/menus/RewardCell.h"
#include "game/powerups/GamePowerupManager.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/waves/EnemyFlowManager.h"
#include "game/waves/EnemyManager.h"
#include "game/world/GameManager.h"

#include <fmt/format.h>
#include <algorithm>

namespace game {
namespace {

void SetShown(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void UIPopupGameOver::Setup() {
    _fireRain = false;
    _step = 0;
    if (GameManager* game = GameManager::Instance.get()) game->preventAttack = true;
    SetShown(specialObject, false);
    // Read once per opening to choose between the two panels; later refreshes update the claim
    // button but do not switch the panels.
    const bool adReady = AdsManager::AdReady();
    SetShown(bonusObject, adReady);
    SetShown(noAdsObject, !adReady);
    if (adReady) {
        const DataManager* data = DataManager::Instance.get();
        for (std::size_t i = 0; i < rewardCellList.size() && i < rewardTitle.size(); ++i) {
            RewardCell* cell = rewardCellList[i];
            if (!cell) continue;
            cell->SetTitle(data ? data->translations.t(rewardTitle[i]) : rewardTitle[i]);
            cell->SetPercentage(data ? data->translations.t(rewardBadge[i]) : rewardBadge[i]);
            // Icons are matched by the untranslated title, so the lookup does not depend on the
            // language; a title without an entry gets no picture.
            const auto icon = std::find_if(
                rewardItemIcons.begin(), rewardItemIcons.end(),
                [&](const RewardItemIcons& entry) { return entry.id == rewardTitle[i]; });
            cell->SetIcon(icon != rewardItemIcons.end() ? icon->icon : "");
        }
    }
    Show();
    StartRoutine(UpdateNextFrame());
    StartRoutine(RefreshWhileOpen());
}

engine::Routine UIPopupGameOver::UpdateNextFrame() {
    co_await engine::NextFrame{};
    UpdateData();
}

engine::Routine UIPopupGameOver::RefreshWhileOpen() {
    while (true) {
        co_await engine::Seconds{kRefreshInterval};
        // Ad readiness can change while the screen is open, so the buttons are checked again at
        // each interval.
        UpdateData();
    }
}

void UIPopupGameOver::UpdateData() {
    const bool adReady = AdsManager::AdReady();
    const int s = _step;
    // The step text counts the bonuses; after the last one it stays at the last.
    if (bonusStepText)
        bonusStepText->SetText(fmt::format("{}/{}", std::min(s + 1, _adsCount), _adsCount));
    for (std::size_t i = 0; i < rewardCellList.size(); ++i) {
        RewardCell* cell = rewardCellList[i];
        if (!cell) continue;
        const int index = static_cast<int>(i);
        if (s == index && adReady) cell->SetActive(true);
        if (s > index) cell->SetCollected(true);
    }
    // Retry is offered only before the first bonus. After one or two bonuses the player can
    // continue, and the special button appears once _adsCount is reached.
    SetShown(claimBonusButtonObject, s < _adsCount && adReady);
    SetShown(retryButtonObject, s == 0);
    SetShown(continueButtonObject, s == 1 || s == 2);
    SetShown(specialButtonObject, s >= _adsCount);
    SetShown(specialObject, s >= _adsCount);
}

void UIPopupGameOver::OnGetBonusClick() {
    if (AdsManager::AdReady()) AdsManager::Instance->ShowAd(AdType::GameOver);
}

// The log entry and the three choices use _step before it advances: the first ad logs
// watch_ad_lost_wave_1 and repairs, the second refills ammo, the third arms the fire rain.
void UIPopupGameOver::GiveReward() {
    if (EnemyManager* enemies = EnemyManager::Instance.get()) enemies->watchedAd = true;
    if (AnalyticsManager* analytics = AnalyticsManager::Instance.get())
        analytics->LogEvent(fmt::format("watch_ad_lost_wave_{}", _step + 1));
    PopupManager* popups = PopupManager::Instance.get();
    if (_step == 0 && popups) popups->RepairAll(kDoubledPercent, true);
    if (_step == 1 && popups) popups->AmmoRefill(kDoubledPercent, true);
    if (_step == 2) _fireRain = true;
    _step += 1;
    UpdateData();
}

void UIPopupGameOver::OnRetryClick() {
    // A retry ends the undefeated run, while continuing leaves the count alone.
    if (DataManager* data = DataManager::Instance.get()) data->data.undefeatedCount = 0;
    if (EnemyFlowManager* flow = EnemyFlowManager::Instance.get()) flow->WaveFailed();
    Hide();
}

void UIPopupGameOver::OnContinueClick() {
    if (GameManager* game = GameManager::Instance.get()) {
        game->gameOver = false;
        game->preventAttack = false;
    }
    // Held back until now so that the rain starts after the game-over and attack flags are
    // cleared.
    if (_fireRain)
        if (GamePowerupManager* powerups = GamePowerupManager::Instance.get())
            powerups->StartFireRain();
    Hide();
}

}  // namespace game
