/*
 * Turns each game-state notice into one of two HUD layouts. SetState reads the wave manager's
 * waveActive: with a wave running it closes the idle parts through HidePreBattle and opens the
 * battle through ShowBattle, otherwise it runs ShowIdle. While a blessing offer is pending only
 * the first half runs, and a later ShowBattle call clears the flag and finishes the switch. Many
 * parts leave by their animator's Close flag instead of being switched off, so the animators are
 * cached first. The smoke budget and the skulls work apart from the layouts, except that
 * HidePreBattle clears the skulls.
 */
#include "game/hud/EnemyUIManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/common/AnimationHash.h"
#include "game/common/EventManager.h"
#include "game/common/MonoBehaviorExtensions.h"
#include "game/data/DataManager.h"
#include "game/hud/AdContainer.h"
#include "game/hud/AmmoRefill.h"
#include "game/hud/ButtonTime.h"
#include "game/hud/SocialHelper.h"
#include "game/menus/Powerups.h"
#include "game/menus/UIBoosterActive.h"
#include "game/menus/UIPopupGameOver.h"
#include "game/menus/UIProlonger.h"
#include "game/powerups/GamePowerupManager.h"
#include "game/progression/GameProgressionManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/SoundManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/wall/WallExtend.h"
#include "game/wall/WallManager.h"
#include "game/waves/EnemyFlowManager.h"
#include "game/waves/EnemyManager.h"
#include "game/world/GameManager.h"
#include "game/world/ThemeMap.h"
#include "game/zombies/EnemySkull.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

// Takes null because the cached animators stay null when their object is not set or carries no
// animator.
void SetClose(engine::Animator* animator, bool close) {
    if (animator) animator->SetBool(AnimationHash::Close, close);
}

engine::Animator* AnimatorOf(engine::Object* object) {
    return object ? object->GetComponent<engine::Animator>() : nullptr;
}

// The blessing that wins its wave before it begins.
constexpr const char* kSkipWave = "skip_wave";

engine::Object* IdlePowerups() {
    const GamePowerupManager* powerups = GamePowerupManager::Instance.get();
    return powerups ? powerups->containerPowerupIdle : nullptr;
}

engine::Object* BattlePowerups() {
    const GamePowerupManager* powerups = GamePowerupManager::Instance.get();
    return powerups ? powerups->containerPowerupsBattle : nullptr;
}

// Before this lesson the left menu stays out of the way of the tutorial.
constexpr int kLeftMenuLesson = 6;

// Null stands both for a missing manager and for one that is not in tutorial mode, so callers need
// a single test before reading curStep.
const TutorialManager* RunningTutorial() {
    const TutorialManager* tutorial = TutorialManager::Instance.get();
    return tutorial && tutorial->tutorialMode ? tutorial : nullptr;
}

// Without save data a step counts as not done, which keeps the power-up bars hidden.
bool TutorialDone(int step) {
    const DataManager* data = DataManager::Instance.get();
    if (!data) return false;
    const auto& done = data->data.doneTutorials;
    return std::find(done.begin(), done.end(), step) != done.end();
}

}  // namespace

void EnemyUIManager::OnCreate() {
    MonoBehaviorExtensions::SetupSingleton(*this, Instance, false);
}

void EnemyUIManager::OnEnable() {
    EventManager::RegisterEvent(EventManagerEnum::GAME_STATE, this, &EnemyUIManager::SetState);
    EventManager::RegisterEvent(EventManagerEnum::BASE_DESTROYED, this,
                                &EnemyUIManager::OnBaseDestroyed);
    EventManager::RegisterEvent<int>(EventManagerEnum::ENEMY_KILLED, this,
                                     &EnemyUIManager::OnEnemyKilled);
}

// Takes back the three registrations of OnEnable with the same event, argument type and handler,
// so a notice added there needs its match here.
void EnemyUIManager::OnDisable() {
    EventManager::UnregisterEvent(EventManagerEnum::GAME_STATE, this, &EnemyUIManager::SetState);
    EventManager::UnregisterEvent(EventManagerEnum::BASE_DESTROYED, this,
                                  &EnemyUIManager::OnBaseDestroyed);
    EventManager::UnregisterEvent<int>(EventManagerEnum::ENEMY_KILLED, this,
                                       &EnemyUIManager::OnEnemyKilled);
}

// Fills only the gaps, so it can be called before every layout change. The two power-up bars
// belong to GamePowerupManager, and a call made before that manager exists leaves them null for a
// later call to find.
void EnemyUIManager::CacheAnimators() {
    if (!animatorSpawn) animatorSpawn = AnimatorOf(buttonSpawn);
    if (!animatorLeftIdle) animatorLeftIdle = AnimatorOf(leftIdle);
    if (!animatorFooter) animatorFooter = AnimatorOf(footer);
    if (!animatorWaveIndicator) animatorWaveIndicator = AnimatorOf(waveIndicator);
    if (!animatorPowerupIdle) animatorPowerupIdle = AnimatorOf(IdlePowerups());
    if (!animatorPowerupBattle) animatorPowerupBattle = AnimatorOf(BattlePowerups());
}

// --- the start-wave button ---------------------------------------------------------------------

bool EnemyUIManager::ShouldShowSpawnButton() const {
    const EnemyManager* waves = EnemyManager::Instance.get();
    const DataManager* data = DataManager::Instance.get();
    if (!buttonSpawn || !waves || waves->waveActive) return false;
    // A completed level has no further wave to start, so the button stays away even though no wave
    // is active.
    if (data && data->curLevel && data->IsLevelCompleted(&*data->curLevel)) return false;
    const TutorialManager* tutorial = TutorialManager::Instance.get();
    // During the tutorial the button appears only when the start-wave lesson is active or queued;
    // outside it, the checks above are enough.
    return !tutorial || !tutorial->tutorialMode || tutorial->IsStartWaveTutorialActiveOrQueued();
}

// Showing the button and letting it be pressed are separate: with visible true and no tower built,
// the button appears but does not react, and the tooltip shows instead. The immediate flag matters
// only for hiding, where it skips the closing motion.
void EnemyUIManager::ApplySpawnButtonState(bool visible, bool immediate) {
    if (!buttonSpawn) return;
    const GameManager* game = GameManager::Instance.get();
    const bool built = game && game->HasBuiltTower();
    if (buttonStartWave) buttonStartWave->interactable = visible && built;
    if (startWaveToolTip) startWaveToolTip->SetActive(visible && !built);
    if (visible) {
        const bool wasActive = buttonSpawn->activeSelf();
        if (!wasActive) buttonSpawn->SetActive(true);
        // A button that was switched off may still hold the pose of its last closing. Rebinding
        // and advancing by zero seconds puts it in its starting pose before the Close flag is
        // cleared; a button already on screen is left alone so that it does not jump.
        if (!wasActive && animatorSpawn) {
            animatorSpawn->Rebind();
            animatorSpawn->Advance(0);
        }
        SetClose(animatorSpawn, false);
    } else if (!immediate && animatorSpawn && buttonSpawn->activeSelf()) {
        // The object stays active here so that the closing motion can play; interactable is
        // already false, so the button cannot be used meanwhile.
        SetClose(animatorSpawn, true);
    } else {
        buttonSpawn->SetActive(false);
    }
}

void EnemyUIManager::RefreshSpawnButton() {
    // Without a wave manager ShouldShowSpawnButton would answer false and close the button, so the
    // button is left as it is until the manager exists.
    if (buttonSpawn && EnemyManager::Instance.get())
        ApplySpawnButtonState(ShouldShowSpawnButton(), false);
}

// --- the two layouts -----------------------------------------------------------------------------

void EnemyUIManager::Setup() {
    CacheAnimators();
    // Passes immediate, so a button that should not show vanishes without playing its closing
    // motion during setup.
    ApplySpawnButtonState(ShouldShowSpawnButton(), true);
    // Groan loops without end, so the handle is checked to keep a second Setup from starting a
    // second chorus.
    if (!groanRoutine) groanRoutine = StartRoutine(Groan());
    ShowKills();
}

void EnemyUIManager::SetState() {
    CacheAnimators();
    const EnemyManager* waves = EnemyManager::Instance.get();
    if (waves && waves->waveActive) {
        HidePreBattle();
        // A pending blessing offer shows the battle when it is closed.
        if (!waves->blessingOption) ShowBattle();
    } else {
        ShowIdle();
    }
    HidePowerupBarsBeforeTheirLesson();
    // Runs after the layout is chosen because it overrides it: ShowIdle has just opened the social
    // buttons and the left idle panel, and the tutorial needs them closed again.
    if (RunningTutorial()) {
        GameManager* game = GameManager::Instance.get();
        ApplySpawnButtonState(ShouldShowSpawnButton(), false);
        if (socialButtons) socialButtons->Close();
        if (leftIdle) leftIdle->SetActive(false);
        if (game && game->ammoRefill) game->ammoRefill->Close();
    }
}

// ShowIdle and ShowBattle only switch these bars on once the lesson is done; neither switches them
// off before it. This does, for bars that are already active.
void EnemyUIManager::HidePowerupBarsBeforeTheirLesson() {
    if (TutorialDone(kPowerupTutorialStep)) return;
    if (engine::Object* idle = IdlePowerups()) idle->SetActive(false);
    if (engine::Object* battle = BattlePowerups()) battle->SetActive(false);
}

void EnemyUIManager::ShowIdle() {
    GameManager* game = GameManager::Instance.get();
    if (buttonTime) buttonTime->Hide();
    if (game && game->themeMap) game->themeMap->ChangeTheme();
    ApplySpawnButtonState(ShouldShowSpawnButton(), false);
    if (socialButtons) socialButtons->Show();
    if (leftIdle) leftIdle->SetActive(true);
    SetClose(animatorFooter, true);
    SetClose(animatorWaveIndicator, true);
    const TutorialManager* tutorial = RunningTutorial();
    if (game && game->leftMenu) {
        // Steps 0 to 5 hide the menu; from step 6 on, or with no tutorial running, it opens.
        if (tutorial && tutorial->curStep < kLeftMenuLesson) {
            game->leftMenu->SetActive(false);
        } else {
            game->leftMenu->SetActive(true);
            SetClose(game->animatorLeftMenu, false);
        }
    }
    if (!tutorial && game && game->adContainer) game->adContainer->ShowAd();
    if (TutorialDone(kPowerupTutorialStep)) {
        if (engine::Object* idle = IdlePowerups()) idle->SetActive(true);
        SetClose(animatorPowerupBattle, true);
    }
    if (game && game->ammoRefill) game->ammoRefill->Close();
    SetUpWallExtension();
    if (const GameProgressionManager* progression = GameProgressionManager::Instance.get();
        progression && progression->prolonger)
        progression->prolonger->Show();
    ReportLeaderboards();
}

// Closes the idle parts without opening the battle, so it can stand alone while a blessing offer
// is on screen. It caches the animators itself because it is public and may be called without
// SetState.
void EnemyUIManager::HidePreBattle() {
    CacheAnimators();
    const GameManager* game = GameManager::Instance.get();
    // Goes first so that the button cannot start another wave while its closing motion still
    // plays.
    if (buttonStartWave) buttonStartWave->interactable = false;
    if (startWaveToolTip) startWaveToolTip->SetActive(false);
    SetClose(animatorSpawn, true);
    if (socialButtons) SetClose(AnimatorOf(&socialButtons->object()), true);
    SetClose(animatorLeftIdle, true);
    if (game && game->leftMenu && game->leftMenu->activeSelf())
        SetClose(game->animatorLeftMenu, true);
    if (game && game->adContainer) game->adContainer->Close();
    if (TutorialDone(kPowerupTutorialStep)) SetClose(animatorPowerupIdle, true);
    SetUpWallExtension();
    HideDeathObjects();
}

void EnemyUIManager::ShowBattle() {
    EnemyManager* waves = EnemyManager::Instance.get();
    // The offer is settled once the battle shows. Left set, the flag would make the next SetState
    // stop after HidePreBattle and would keep the groans silent.
    if (waves) waves->blessingOption = false;
    GamePowerupManager* powerups = GamePowerupManager::Instance.get();
    const bool blessed = powerups && powerups->activeBlessing;
    // A skipped wave never gets its battle layout: the pending spawns are cancelled before the
    // wave is reported finished, and the early return leaves the indicator, footer and speed
    // button untouched. The blessed test already proves that powerups is not null.
    if (blessed && powerups->activeBlessing->id == kSkipWave) {
        if (waves) waves->CancelPendingSpawns();
        if (EnemyFlowManager* flow = EnemyFlowManager::Instance.get())
            flow->StartFinishedWave(true);
        return;
    }
    if (waveIndicator) waveIndicator->SetActive(true);
    if (powerups && powerups->powerups) powerups->powerups->ResetActive();
    if (TutorialDone(kPowerupTutorialStep)) {
        if (footer) footer->SetActive(true);
        if (engine::Object* battle = BattlePowerups()) battle->SetActive(true);
    }
    if (const GameProgressionManager* progression = GameProgressionManager::Instance.get();
        progression && progression->prolonger)
        progression->prolonger->Hide();
    if (GameManager* game = GameManager::Instance.get()) game->preventAttack = false;
    const DataManager* data = DataManager::Instance.get();
    if (data && data->gm() && buttonTime) {
        const Settings& settings = data->gm()->settings;
        // The threshold itself counts: with a setting of 5, a total progress of 5 shows the button
        // and 4 does not. A list with a single speed leaves it hidden, whatever the progress.
        if (data->GetTotalWaveProgress() >= settings.showTimeModifiersAfterWave &&
            settings.timeModifiers.size() > 1)
            buttonTime->Show();
    }
    if (waveStart) waveStart->SetActive(true);
    if (blessed && powerups->boosterActive) powerups->boosterActive->Setup();
    if (SoundManager* sound = SoundManager::Instance.get()) sound->CallZombies();
}

void EnemyUIManager::SetUpWallExtension() {
    WallManager* wall = WallManager::Instance.get();
    if (!wall) return;
    if (WallExtend* extend = wall->CurrentWallExtend()) extend->Setup();
}

// Sends the running totals from the save, not the gain since the last report, so repeating it on
// every idle layout adds nothing twice.
void EnemyUIManager::ReportLeaderboards() {
    AnalyticsManager* analytics = AnalyticsManager::Instance.get();
    const DataManager* data = DataManager::Instance.get();
    if (!analytics || !data) return;
    const SaveData& save = data->data;
    analytics->SendLeaderboard("total_waves", static_cast<std::int64_t>(save.totalWaves));
    analytics->SendLeaderboard("total_powerups", static_cast<std::int64_t>(save.usedPowerups));
    analytics->SendLeaderboard("total_zombies", static_cast<std::int64_t>(save.killedZombies));
}

// --- the wall's fall and the kill counter --------------------------------------------------------

void EnemyUIManager::OnBaseDestroyed() {
    // The speed goes back to normal before the end screen is set up, so that screen does not start
    // at a raised speed.
    if (buttonTime) buttonTime->ResetTime();
    if (levelEnd) levelEnd->Setup();
}

void EnemyUIManager::OnEnemyKilled(int /*amount*/) {
    ShowKills();
}

// Reads the wave manager's own count and ignores the event's amount, so the manager must have
// counted a kill before the notice goes out.
void EnemyUIManager::ShowKills() {
    const EnemyManager* waves = EnemyManager::Instance.get();
    if (textEnemyKilled && waves) textEnemyKilled->SetText(fmt::format("{}", waves->enemyKilled));
}

engine::Routine EnemyUIManager::Groan() {
    co_await engine::Seconds{engine::Random::Range(kMinGroanWait, kMaxGroanWait)};
    while (true) {
        // The managers are looked up anew each round, because either may come or go during the
        // waits.
        const EnemyManager* waves = EnemyManager::Instance.get();
        SoundManager* sound = SoundManager::Instance.get();
        if (waves && waves->waveActive && !waves->blessingOption && sound) sound->PlayZombieGroan();
        co_await engine::Seconds{engine::Random::Range(kMinGroanWait, kMaxGroanWait)};
    }
}

// --- death smoke and skulls
// ------------------------------------------------------------------------

bool EnemyUIManager::CanShowEffect() const {
    // Only asks and reserves nothing: a caller that shows smoke must also call AddActiveEffect. At
    // the defaults, 20 effects added within three seconds make the next answer false until the
    // oldest expires.
    const DataManager* data = DataManager::Instance.get();
    const bool smoke = data && data->gm() && data->gm()->settings.showZombieSmoke;
    return smoke && activeEffects < maxEffects;
}

void EnemyUIManager::AddActiveEffect() {
    ++activeEffects;
    StartRoutine(ExpireEffect(effectTimer));
}

engine::Routine EnemyUIManager::ExpireEffect(float seconds) {
    co_await engine::Seconds{seconds};
    --activeEffects;
}

void EnemyUIManager::PlaceDeathObject(glm::vec3 position, float rotation, float scale) {
    ObjectPoolManager* pool = ObjectPoolManager::Instance.get();
    if (enemySkull.name.empty() || !pool) return;
    EnemySkull* skull = pool->GetPooledObject<EnemySkull>(enemySkull);
    if (!skull) return;
    engine::Object& placed = skull->object();
    // A pooled skull may already hang in the container from earlier use, so it is moved only when
    // needed, and always before Setup places it.
    if (enemyDeathContainer && placed.parent() != enemyDeathContainer)
        placed.SetParent(enemyDeathContainer, false);
    skull->Setup(position, rotation, scale);
}

void EnemyUIManager::HideDeathObjects() {
    if (!enemyDeathContainer) return;
    // Works on a copy of the child list, so the loop stays valid even if hiding a skull changes
    // the container's children.
    const std::vector<engine::Object*> skulls = enemyDeathContainer->children();
    for (engine::Object* child : skulls)
        if (EnemySkull* skull = child->GetComponent<EnemySkull>(); skull && skull->IsActive())
            skull->Hide();
}

}  // namespace game
