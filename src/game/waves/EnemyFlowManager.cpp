/*
 * Carries a level from the end of a wave back to the calm before the next. FinishedWave is the
 * coroutine behind both outcomes; a loss goes straight on to ContinueAfterWave, while a win first
 * counts the wave and then either opens the reward menu, which calls ContinueAfterWave later, or
 * calls it directly. ContinueAfterWave resets the battle's temporary effects, saves, and starts a
 * search for enemy kinds to introduce. That search fills newEnemies, from which notices are taken
 * one at a time.
 */
#include "game/waves/EnemyFlowManager.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "game/common/AnimationHash.h"
#include "game/common/EventManager.h"
#include "game/common/MonoBehaviorExtensions.h"
#include "game/data/DataManager.h"
#include "game/hud/ButtonTime.h"
#include "game/hud/EnemyUIManager.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UIBoosterActive.h"
#include "game/menus/UIPopup.h"
#include "game/menus/UIPopupGameOver.h"
#include "game/menus/UIPopupNewEnemies.h"
#include "game/menus/UIPopupRewardMenu.h"
#include "game/powerups/GamePowerupManager.h"
#include "game/progression/GameProgressionManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/wall/WallManager.h"
#include "game/waves/EnemyManager.h"
#include "game/world/GameManager.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kPowerupTutorialStep = 7;
constexpr float kPowerupTutorialDelay = 3;
constexpr float kNextLessonDelay = 2;

// The hint about the power-up bar, once the first game's lessons are over.
bool CanShowPowerupTutorial() {
    // Holds only outside tutorial mode, from the configured wave progress on, with lesson 6 done
    // and the power-up lesson still open.
    const TutorialManager* tutorial = TutorialManager::Instance.get();
    const DataManager* data = DataManager::Instance.get();
    if (!tutorial || tutorial->tutorialMode || !data || !data->gm()) return false;
    return data->GetTotalWaveProgress() >= data->gm()->settings.showPowerupsAfterWave &&
           TutorialManager::IsDone(6) && !TutorialManager::IsDone(kPowerupTutorialStep);
}

engine::Routine StartTutorial(float timeToWait, int tutorialStep) {
    co_await engine::Seconds{timeToWait};
    // The tutorial is looked up after the wait, and the power-up conditions are tested again,
    // because either can change during the delay.
    TutorialManager* tutorial = TutorialManager::Instance.get();
    if (tutorial && (tutorialStep != kPowerupTutorialStep || CanShowPowerupTutorial()))
        tutorial->ShowTutorial(tutorialStep);
}

}  // namespace

void EnemyFlowManager::OnCreate() {
    MonoBehaviorExtensions::SetupSingleton(*this, Instance, false);
}

void EnemyFlowManager::StartFinishedWave(bool win) {
    StartRoutine(FinishedWave(win));
}

engine::Routine EnemyFlowManager::FinishedWave(bool win) {
    // A second end of the same wave, arriving while the first waits out its delay, is dropped
    // here. The flag is set before the first co_await, so there is no gap between test and set.
    if (finishWaveRunning) co_return;
    EnemyManager* enemies = EnemyManager::Instance.get();
    if (enemies) {
        enemies->ClearWavePlan();
        // Set before the victory delay, since WallManager::DamageWall reads it to ignore hits
        // while shots are still landing.
        if (win) enemies->waveWon = true;
    }
    lastWaveWin = win;
    finishWaveRunning = true;
    EnemyUIManager* hud = EnemyUIManager::Instance.get();
    if (hud && hud->buttonTime) {
        hud->buttonTime->ResetTime();
        hud->buttonTime->Hide();
    }
    GamePowerupManager* powerups = GamePowerupManager::Instance.get();
    if (powerups && powerups->activeBlessing && powerups->boosterActive &&
        powerups->boosterActive->object().activeInHierarchy())
        powerups->boosterActive->CleanUp();

    DataManager* data = DataManager::Instance.get();
    if (win) {
        if (data) data->SendStats("&type=completed&done=1");
        co_await engine::Seconds{kWinDelay};
    } else {
        // A loss skips the victory delay but still gives up a frame, so the menus below close on a
        // later frame than the defeat itself.
        co_await engine::NextFrame{};
    }

    if (const PopupManager* popups = PopupManager::Instance.get())
        for (UIPopup* popup : {popups->popupUpgrade, popups->popupUpgradeMenu,
                               popups->popupSettings, popups->popupShop, popups->popupUpgradeTower,
                               popups->popupUpgradeTowerLevel, popups->popupUpgradeWall})
            if (popup) popup->Hide();

    // A loss ends here: no wave count, no streak, no WAVE_COMPLETED and no reward.
    if (!win) {
        ContinueAfterWave();
        finishWaveRunning = false;
        co_return;
    }

    const GameData* gm = data ? data->gm() : nullptr;
    if (data) data->data.totalWaves += 1;
    // The quest counter "wave_reached" is what moves the wave on; a battle without the
    // progression manager moves it here rather than stand still.
    if (GameProgressionManager* progression = GameProgressionManager::Instance.get())
        progression->IncreaseQuestProgress("wave_reached", 1);
    else if (enemies)
        enemies->wave += 1;
    // Sent after the wave counter has been dealt with and before the streaks below change, so
    // listeners still see the old streak counts.
    EventManager::ExecuteEvent(EventManagerEnum::WAVE_COMPLETED);
    if (gm && data && enemies) {
        // Compares the wave after it has moved on: with a start at 10, the win that brings the
        // counter to 10 is the first to count. A wave with watchedAd set does not extend this
        // streak.
        if (gm->settings.undefeated && enemies->wave >= gm->settings.undefeatedStartsAtWave &&
            !enemies->watchedAd) {
            data->data.undefeatedCount += 1;
            // Follows the increment because the modifiers are looked up by the new count.
            ApplyUndefeatedModifiers();
        }
        if (gm->settings.deathMode) data->data.deathModeUndefeatedCount += 1;
    }

    if (gm && gm->settings.newWaveEnd && hud && hud->popupRewardMenu) {
        // The menu hands out the rewards and then calls ContinueAfterWave.
        hud->popupRewardMenu->Setup();
    } else {
        if (hud && hud->waveClear) hud->waveClear->SetActive(true);
        if (GameManager* game = GameManager::Instance.get()) game->RefundGems(1);
        ContinueAfterWave();
    }
    // Released even when the reward menu has only just opened; the flag covers this coroutine, not
    // the player's time in the menu.
    finishWaveRunning = false;
}

void EnemyFlowManager::ContinueAfterWave() {
    // The wave and its blessing are ended before the two events go out, so their listeners find
    // the battle already over.
    if (EnemyManager* enemies = EnemyManager::Instance.get()) enemies->waveActive = false;
    GamePowerupManager* powerups = GamePowerupManager::Instance.get();
    if (powerups) powerups->activeBlessing.reset();
    EventManager::ExecuteEvent(EventManagerEnum::BATTLE_END);
    EventManager::ExecuteEvent(EventManagerEnum::GAME_STATE);
    if (TutorialManager* tutorial = TutorialManager::Instance.get())
        tutorial->CheckForNextTutorialStep(false, kNextLessonDelay);
    if (CanShowPowerupTutorial())
        StartRoutine(StartTutorial(kPowerupTutorialDelay, kPowerupTutorialStep));

    // Runs on its own, because it may wait a long time for popups to close while the saving below
    // must not.
    StartRoutine(CheckForNewEnemies(kNewEnemyCheckInterval));
    if (powerups && powerups->fireRain && powerups->fireRain->activeInHierarchy() &&
        powerups->fireRainEffect)
        powerups->fireRainEffect->Close();

    if (WallManager* wall = WallManager::Instance.get()) {
        // The modifier goes back first, since UpdateWallLevel multiplies by it. After a double
        // repair a 100-point wall stood at 200; it returns to 100, and passing false fills it up.
        wall->wallModifier = 1;
        wall->UpdateWallLevel(false);
    }
    if (GameManager* game = GameManager::Instance.get()) {
        game->ammoModifier = 1;
        game->UpgradeTowers(true);
        game->SaveCurrentLevel();
    }

    DataManager* data = DataManager::Instance.get();
    if (!data) return;
    const bool completed = data->curLevel && data->IsLevelCompleted(&*data->curLevel);
    // Unlocking comes before both saves, so a newly opened level is part of what they write.
    const bool unlocked = data->UnlockNextLevelIfEligible();
    data->Save();
    data->SaveRemote();
    // Completion takes precedence: the map opens by itself, and the notification is left for a
    // level unlocked without completing the current one.
    if (completed) {
        if (PopupManager* popups = PopupManager::Instance.get()) popups->OpenMapAfterRewards();
    } else if (unlocked) {
        if (GameProgressionManager* progression = GameProgressionManager::Instance.get())
            progression->ShowMapNotification();
    }

    const GameData* gm = data->gm();
    // A setting of 0 or less turns the request off, and requestedNotification keeps it from being
    // repeated.
    if (gm && !data->data.requestedNotification &&
        gm->settings.showNotificationRequestAfterWave > 0 &&
        data->GetTotalWaveProgress() >= gm->settings.showNotificationRequestAfterWave)
        data->RequestNotification();
}

void EnemyFlowManager::WaveFailed() {
    if (EnemyManager* enemies = EnemyManager::Instance.get()) {
        enemies->zombiesList.reset();
        enemies->waveActive = false;
        // Spawning is switched off before the remaining enemies are killed, so the field is
        // cleared with the wave already stopped.
        enemies->spawning = false;
        enemies->KillEnemies();
    }
    if (GameManager* game = GameManager::Instance.get()) {
        // Undoes what DamageWall set at the wall's fall. With preventAttack left on, the wall
        // would take neither hits nor repairs; with gameOver left on, a second fall would go
        // unnoticed.
        game->gameOver = false;
        game->preventAttack = false;
    }
    StartRoutine(FinishedWave(false));
}

// Drops the battle without going through FinishedWave, so it neither counts a result nor refills
// the wall nor saves.
void EnemyFlowManager::RestartLevel() {
    if (EnemyManager* enemies = EnemyManager::Instance.get()) {
        enemies->waveActive = false;
        enemies->KillEnemies();
    }
    if (const EnemyUIManager* hud = EnemyUIManager::Instance.get();
        hud && hud->levelEnd && hud->levelEnd->_animator)
        hud->levelEnd->_animator->SetBool(AnimationHash::Close, true);
    if (GamePowerupManager* powerups = GamePowerupManager::Instance.get())
        powerups->activeBlessing.reset();
    EventManager::ExecuteEvent(EventManagerEnum::BATTLE_END);
    EventManager::ExecuteEvent(EventManagerEnum::GAME_STATE);
}

void EnemyFlowManager::ApplyUndefeatedModifiers() {
    DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    if (!gm || !gm->settings.undefeated || gm->undefeatedModifiers.empty()) return;
    SaveData& save = data->data;
    // Only an exact match applies. With entries for 3 and 5 wins, a streak of 4 changes nothing,
    // so each entry is added as the streak reaches its number, not again on later wins.
    const auto entry = std::find_if(
        gm->undefeatedModifiers.begin(), gm->undefeatedModifiers.end(),
        [&save](const UndefeatedModifiers& m) { return m.wavesWon == save.undefeatedCount; });
    if (entry == gm->undefeatedModifiers.end()) return;
    // Bonuses add up over the streak until the configured ceiling: 0.9 plus 0.3 under a limit of 1
    // gives 1.
    save.bonusHealth = std::min(save.bonusHealth + entry->health, gm->settings.undefeatedMaxHealth);
    save.bonusAttack = std::min(save.bonusAttack + entry->attack, gm->settings.undefeatedMaxAttack);
    save.bonusSpeed = std::min(save.bonusSpeed + entry->speed, gm->settings.undefeatedMaxSpeed);
}

engine::Routine EnemyFlowManager::CheckForNewEnemies(float waitTime) {
    // Polls until no popup is open, so a notice does not land on top of rewards or the map. The
    // managers below are fetched after the wait, as they may have changed by then.
    while (PopupManager::Instance && PopupManager::Instance->AnyOpen())
        co_await engine::Seconds{waitTime};
    newEnemies.clear();
    DataManager* data = DataManager::Instance.get();
    const EnemyManager* enemies = EnemyManager::Instance.get();
    const EnemyManager::WavePlan* plan = nullptr;
    // Without a plan under that number the search ends quietly, with the list already emptied.
    if (!data || !enemies || !enemies->TryGetWavePlan(enemies->wave + 1, plan) || !plan) co_return;
    const auto& seen = data->data.enemyNotifications;
    for (const WaveData& entry : *plan) {
        const bool known = std::find(seen.begin(), seen.end(), entry.enemyType) != seen.end();
        const bool queued =
            std::find(newEnemies.begin(), newEnemies.end(), entry.enemyType) != newEnemies.end();
        // Each unseen kind is queued once, in plan order: for a plan of A, B, A with B already
        // seen, the list is just A.
        if (!known && !queued) newEnemies.push_back(entry.enemyType);
    }
    if (!newEnemies.empty()) ShowNewEnemiesPopup();
}

void EnemyFlowManager::ShowNewEnemiesPopup() {
    if (newEnemies.empty()) return;
    // Copied, not referenced, because the erase below destroys the element.
    const std::string id = newEnemies.front();
    newEnemies.erase(newEnemies.begin());
    DataManager* data = DataManager::Instance.get();
    if (!data) return;
    const PopupManager* popups = PopupManager::Instance.get();
    if (auto* notice = popups ? dynamic_cast<UIPopupNewEnemies*>(popups->popupNewEnemies) : nullptr)
        notice->Setup(id);
    auto& seen = data->data.enemyNotifications;
    // Marks the kind as met, so later searches pass over it. Nothing is written to disk here; the
    // mark waits for the next save.
    if (std::find(seen.begin(), seen.end(), id) == seen.end()) seen.emplace_back(id);
}

void EnemyFlowManager::ShowNewEnemy() {
    // Moves on to the next queued kind after a pause. ShowNewEnemiesPopup tests the list again, in
    // case it was emptied during the wait.
    if (!newEnemies.empty()) StartRoutine(DelayShowNewEnemy());
}

engine::Routine EnemyFlowManager::DelayShowNewEnemy() {
    co_await engine::Seconds{kNewEnemyNoticeDelay};
    ShowNewEnemiesPopup();
}

}  // namespace game
