/*
 * Picks the next unfinished lesson, waits a moment in a routine, then shows its text box and arrow
 * until FinishStep records it in the save data. The save's list of finished steps decides what
 * comes next, while curStep holds the lesson on screen and pendingStep the one still waiting. The
 * component's enabled flag goes with the visible lesson, so the per-frame checks rest in between.
 * Two further routines work the arrow: one sets its position each frame, the other times the sweep
 * between two towers by changing shared fields.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "game/buildings/BuildingSlot.h"
#include "game/buildings/Node.h"
#include "game/common/AnimationHash.h"
#include "game/common/EventManager.h"
#include "game/common/Misc.h"
#include "game/common/MonoBehaviorExtensions.h"
#include "game/data/DataManager.h"
#include "game/hud/EnemyUIManager.h"
#include "game/menus/PopupManager.h"
#include "game/powerups/GamePowerupManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/waves/EnemyManager.h"
#include "game/world/CameraController.h"
#include "game/world/GameManager.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

// Searched in this order for the first number missing from the save. 7 and 8 are not listed, so
// this search never queues them.
constexpr std::array kFirstGameSteps{1, 2, 4, 5, 6};
constexpr int kSlotsForStepOne = 9;
constexpr float kNextStepDelay = 0.1f;
constexpr float kWayOnDelay = 2;
constexpr std::string_view kGameScene = "Game";

// Without an enemy manager no wave counts as running, so lessons are not held back.
bool WaveRunning() {
    const EnemyManager* enemies = EnemyManager::Instance.get();
    return enemies && enemies->waveActive;
}

void LogStep(const std::string& phase, int step) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance.get())
        analytics->LogEvent("tutorial", phase, step);
}

// With no active scene the name is empty and matches no entry of the table, so ShowTutorial shows
// nothing.
std::string ActiveSceneName() {
    const engine::Scene* scene = engine::World::Get().activeScene();
    return scene ? scene->name() : std::string();
}

}  // namespace

// The two flags arrive as autoContinue, then nextButton, the reverse of the field order. Both are
// bool, so a swap would compile unnoticed: step 4's "true, false" means it goes on by itself and
// has no next button.
TutorialStep::TutorialStep(int step, std::string scene, Position position, std::string desc,
                           std::string target, bool autoContinue, bool nextButton)
    : step(step),
      scene(std::move(scene)),
      target(std::move(target)),
      desc(std::move(desc)),
      position(position),
      nextButton(nextButton),
      autoContinue(autoContinue) {}

void TutorialManager::OnCreate() {
    MonoBehaviorExtensions::SetupSingleton(*this, Instance, false);
    if (tutorialContainer)
        tutorialContainerRect = tutorialContainer->GetComponent<engine::RectTransform>();
    if (tutorialArrow) {
        tutorialArrowComponent = tutorialArrow->GetComponent<TutorialArrow>();
        tutorialArrowAnimator = tutorialArrow->GetComponent<engine::Animator>();
    }
    // The level's set-up may ask for a step before the first frame.
    BuildTable();
}

void TutorialManager::Start() {
    // Enabled stands for a lesson being on screen; StartArrowFollowLoop switches it back on.
    SetEnabled(false);
    if (tutorialContainer) tutorialContainer->SetActive(false);
    if (tutorialArrow) tutorialArrow->SetActive(false);
}

void TutorialManager::OnEnable() {
    // Language changes are heard only while enabled. One that happens between lessons needs no
    // handling, because ShowTutorial fetches the text afresh.
    EventManager::RegisterEvent(EventManagerEnum::LANGUAGE_CHANGED, this,
                                &TutorialManager::UpdateText);
}

// Runs exactly while a lesson is on screen.
void TutorialManager::Update() {
    CheckWayOn();
    StepAsideForPopups();
}

void TutorialManager::OnDisable() {
    EventManager::UnregisterEvent(EventManagerEnum::LANGUAGE_CHANGED, this,
                                  &TutorialManager::UpdateText);
}

void TutorialManager::BuildTable() {
    const std::string scene(kGameScene);
    const Position bottom = Position::Bottom;
    // tutorialStep and the arrow's step point into this vector, so rebuilding or growing it while
    // a lesson is up would leave them dangling.
    tutorialSteps.clear();
    tutorialSteps.emplace_back(1, scene, bottom, "tut.1", "markers", false, false);
    tutorialSteps.emplace_back(2, scene, bottom, "tut.2", "", true, true);
    tutorialSteps.emplace_back(4, scene, bottom, "tut.4", "towers", true, false);
    tutorialSteps.emplace_back(5, scene, bottom, "tut.5", std::string(kStartContainer), false,
                               false);
    tutorialSteps.emplace_back(6, scene, bottom, "tut.6", "ButtonUpgradeWorkers/Target", false,
                               false);
    tutorialSteps.emplace_back(7, scene, bottom, "tut.7", "", false, true);
    tutorialSteps.emplace_back(8, scene, bottom, "tut.8", "WallHealth/TutorialTarget", false,
                               false);
}

// Looks by number alone, whatever the scene, unlike the search in ShowTutorial.
const TutorialStep* TutorialManager::FindStep(int step) const {
    for (const TutorialStep& entry : tutorialSteps)
        if (entry.step == step) return &entry;
    return nullptr;
}

bool TutorialManager::IsDone(int step) {
    const DataManager* data = DataManager::Instance.get();
    // Without save data every step counts as unfinished.
    if (!data) return false;
    const auto& done = data->data.doneTutorials;
    return std::find(done.begin(), done.end(), step) != done.end();
}

void TutorialManager::SetCameraDrag(bool enabled) {
    GameManager* game = GameManager::Instance.get();
    if (game && game->panAndZoom) game->panAndZoom->dragEnabled = enabled;
}

void TutorialManager::CheckForNextTutorialStep(bool onStart, float duration) {
    // A lesson on screen blocks the search only in tutorial mode, so a hint shown outside it does
    // not. A step that is merely queued does not block either; QueueTutorial sorts that out.
    if (WaveRunning() || (tutorialMode && curStep > 0)) return;
    int next = 0;
    for (int step : kFirstGameSteps)
        if (!IsDone(step)) {
            next = step;
            break;
        }
    if (next == 0) return;
    // For steps 1 and 2 the slots are locked and the camera is held. Step 1 then opens a single
    // slot through FindEmptyBuildingSlot. With 1 and 2 done, next is 4 and all slots open again.
    if (next < 4) {
        DisableBuildingSlots();
        tutorialMode = true;
        SetCameraDrag(false);
    } else {
        EnableBuildingSlots();
        // At the start of a level step 5 is left to CheckForStartWaveTutorialStep, which also
        // requires a built tower. Leaving before tutorialMode is set matters, since that method
        // refuses to run in tutorial mode.
        if (onStart && next == 5) return;
        tutorialMode = true;
    }
    QueueTutorial(duration, next);
}

void TutorialManager::CheckForStartWaveTutorialStep(float duration) {
    if (WaveRunning()) return;
    const GameManager* game = GameManager::Instance.get();
    // Tutorial mode or a waiting step means another lesson has the floor, and queuing here would
    // replace it.
    if (tutorialMode || pendingStep != 0 || IsDone(5)) return;
    if (!IsDone(1) || !IsDone(2) || !IsDone(4) || !game || !game->HasBuiltTower()) return;
    EnableBuildingSlots();
    tutorialMode = true;
    QueueTutorial(duration, 5);
}

void TutorialManager::QueueTutorial(float timeToWait, int step) {
    // A repeated request keeps the first timer: step 5 queued for 0.1 s and asked for again after
    // 0.05 s still appears at 0.1 s. A different step replaces the waiting one.
    if (step == pendingStep) return;
    StopRoutine(startTutorialRoutine);
    pendingStep = step;
    startTutorialRoutine = StartRoutine(StartTutorial(timeToWait, step));
}

engine::Routine TutorialManager::StartTutorial(float timeToWait, int step) {
    co_await engine::Seconds{timeToWait};
    // The handle is cleared before ShowTutorial, which stops whatever startTutorialRoutine holds;
    // otherwise this routine would be stopping itself.
    pendingStep = 0;
    startTutorialRoutine.Reset();
    ShowTutorial(step);
}

bool TutorialManager::IsStartWaveTutorialActiveOrQueued() const {
    // The pending test covers the delay before the lesson appears, when curStep is not yet 5.
    return tutorialMode && (curStep == 5 || pendingStep == 5);
}

void TutorialManager::DisableBuildingSlots() {
    if (GameManager* game = GameManager::Instance.get())
        for (BuildingSlot* slot : game->buildingSlots)
            if (slot) slot->slotEnabled = false;
}

void TutorialManager::EnableBuildingSlots() {
    if (GameManager* game = GameManager::Instance.get())
        for (BuildingSlot* slot : game->buildingSlots)
            if (slot) slot->slotEnabled = true;
}

void TutorialManager::ShowTutorial(int step) {
    // A direct call overrides a queued step, which would otherwise replace this lesson when its
    // delay ran out.
    StopRoutine(startTutorialRoutine);
    pendingStep = 0;
    const std::string sceneName = ActiveSceneName();
    const TutorialStep* entry = nullptr;
    for (const TutorialStep& candidate : tutorialSteps)
        if (candidate.step == step && candidate.scene == sceneName) entry = &candidate;
    tutorialStep = entry;
    if (!entry || IsDone(step)) return;

    GameManager* game = GameManager::Instance.get();
    if (step == 7) {
        const GamePowerupManager* powerups = GamePowerupManager::Instance.get();
        if (powerups && powerups->containerPowerupIdle)
            powerups->containerPowerupIdle->SetActive(true);
    } else if (step == 6 && game && game->leftMenu) {
        game->leftMenu->SetActive(true);
        if (game->animatorLeftMenu) game->animatorLeftMenu->SetBool(AnimationHash::Close, false);
    } else if (step == 1) {
        AnalyticsManager::Log("tutorial_begin");
    }

    towerChecked = false;
    LogStep("begin", step);
    curStep = step;
    UpdateText();

    // Comes after curStep is set, so that IsStartWaveTutorialActiveOrQueued, if asked during the
    // refresh, already sees step 5 in tutorial mode.
    if (step == 5)
        if (EnemyUIManager* ui = EnemyUIManager::Instance.get()) ui->RefreshSpawnButton();

    // Hidden first, so that a step with no target, or one whose target is not found, shows its
    // text alone.
    if (tutorialArrow) tutorialArrow->SetActive(false);
    if (!entry->target.empty()) {
        // Must be emptied for the tower lesson too: FollowArrow prefers target to tower2, and an
        // old one would hold the arrow.
        target = {};
        const bool towers = entry->target == "towers";
        if (entry->target == "markers") {
            // Sets target itself. When no slot is free, target stays empty and the arrow hidden.
            FindEmptyBuildingSlot();
        } else if (towers) {
            tower1 = {};
            tower2 = {};
            if (game && game->buildingContainer)
                for (engine::Object* child : game->buildingContainer->children()) {
                    const Node* node = child->GetComponent<Node>();
                    // Takes the first two active level 1 towers that are not being deleted, in
                    // child order. With levels 2, 1, 1, 1 these are the second and third children.
                    if (!child->activeInHierarchy() || !node || !node->tower || node->isDeleting ||
                        node->nodeLevel != 1)
                        continue;
                    if (!tower1)
                        tower1 = child->handle();
                    else if (!tower2)
                        tower2 = child->handle();
                }
        } else if (engine::Object* found = FindTargetInScene(entry->target)) {
            target = found->handle();
        }
        // The tower lesson needs both towers, as the arrow sweeps from one to the other; a single
        // one leaves it hidden.
        if (tutorialArrow && (target || (tower1 && tower2))) {
            tutorialArrow->SetActive(true);
            if (tutorialArrowComponent)
                tutorialArrowComponent->SetTarget(entry, towers ? tower2.get() : target.get());
            if (towers) {
                PlaceArrowAt(*tower2.get());
                // Stopped before a new start, so that two sweeps never change moveArrow and
                // timeElapsed against each other.
                StopRoutine(movingArrowRoutine);
                movingArrowRoutine = StartRoutine(StartMovingArrow());
            } else {
                // A sweep left on would make FollowArrow pass over target.
                moveArrow = false;
                PlaceArrowAt(*target.get());
            }
            if (engine::Object* child = tutorialArrow->FindChild("TutorialArrow"))
                child->SetLocalRotation(0);
        }
    }

    if (tutorialGroup) {
        // A popup may have left the group invisible during an earlier lesson, and
        // StepAsideForPopups runs only while enabled.
        tutorialGroup->alpha = 1;
        tutorialGroup->blocksRaycasts = true;
    }
    if (buttonNext) buttonNext->SetActive(entry->nextButton);
    if (tutorialContainer) tutorialContainer->SetActive(true);
    // Needs curStep, the text and the active box from above, since the offset depends on the step
    // and on the laid-out height.
    PositionContainer(entry->position);
    StartArrowFollowLoop();
}

void TutorialManager::UpdateText() {
    const DataManager* data = DataManager::Instance.get();
    if (!tutorialText || !tutorialStep || !data) return;
    std::string text = data->translations.t(tutorialStep->desc);
    // Backslashes in a translation are dropped, so "It\'s" is shown as "It's".
    std::erase(text, '\\');
    tutorialText->SetText(text);
}

BuildingSlot* TutorialManager::FindEmptyBuildingSlot() {
    GameManager* game = GameManager::Instance.get();
    if (!game) return nullptr;
    std::vector<BuildingSlot*> free;
    // With 6 slots all 6 are considered, with 20 only the first nine.
    const std::size_t count = std::min<std::size_t>(game->buildingSlots.size(), kSlotsForStepOne);
    for (std::size_t i = 0; i < count; ++i) {
        BuildingSlot* slot = game->buildingSlots[i];
        if (slot && !slot->built && slot->object().activeInHierarchy()) free.push_back(slot);
    }
    if (free.empty()) return nullptr;
    Misc::Shuffle(free);
    BuildingSlot* chosen = free.front();
    // Undoes the lock of DisableBuildingSlots for this slot alone, so the player can build where
    // the arrow points.
    chosen->slotEnabled = true;
    target = chosen->object().handle();
    if (tutorialArrow) PlaceArrowAt(chosen->object());
    return chosen;
}

engine::Object* TutorialManager::FindTargetInScene(std::string_view path) {
    if (path.empty()) return nullptr;
    std::vector<std::string> segments;
    std::size_t from = 0;
    while (true) {
        const std::size_t slash = path.find('/', from);
        // On the last segment slash is npos, and substr cuts the oversized length at the end of
        // the path. "WallHealth/TutorialTarget" gives two segments.
        segments.emplace_back(path.substr(from, slash - from));
        if (slash == std::string_view::npos) break;
        from = slash + 1;
    }
    const engine::Scene* scene = engine::World::Get().activeScene();
    if (!scene) return nullptr;
    for (engine::Object* root : scene->roots())
        if (engine::Object* hit = FindPathRecursive(*root, segments, 0)) return hit;
    return nullptr;
}

// Expects k below the number of segments. A match moves on to the next segment among the
// descendants, and a miss looks for the same segment further down. So "WallHealth/TutorialTarget"
// also finds a TutorialTarget that is a grandchild of WallHealth.
engine::Object* TutorialManager::FindPathRecursive(engine::Object& current,
                                                   const std::vector<std::string>& segments,
                                                   std::size_t k) {
    if (current.name() == segments[k]) {
        if (k + 1 == segments.size()) return &current;
        for (engine::Object* child : current.children())
            if (engine::Object* hit = FindPathRecursive(*child, segments, k + 1)) return hit;
        // Below a match the same segment is not tried again, so a deeper object of the same name
        // is not considered; the caller goes on with the siblings.
        return nullptr;
    }
    for (engine::Object* child : current.children())
        if (engine::Object* hit = FindPathRecursive(*child, segments, k)) return hit;
    return nullptr;
}

void TutorialManager::PlaceArrowAt(const engine::Object& on) {
    if (!tutorialArrow) return;
    auto* arrowRect = tutorialArrow->GetComponent<engine::RectTransform>();
    const engine::Object* parent = tutorialArrow->parent();
    auto* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    if (!arrowRect || !parentRect) return;
    glm::vec2 screen;
    const auto* rect = on.GetComponent<engine::RectTransform>();
    // A widget already has a screen position, while an object of the field must be projected
    // through the main camera.
    if (rect) {
        screen = GetArrowTargetScreenPosition(on, *rect);
    } else {
        const GameManager* game = GameManager::Instance.get();
        if (!game || !game->mainCamera) return;
        screen = game->mainCamera->WorldToScreenPoint(on.position());
    }
    glm::vec2 local;
    if (!parentRect->ScreenToLocal(screen, local)) return;
    // The canvas runs downwards, so "lower" is a larger y.
    if (rect && on.name() == kStartContainer) local.y -= StartWaveArrowMargin;
    // For the start container, subtracting the margin of -130 has moved the arrow down: a local y
    // of 40 is 170 here.
    arrowRect->anchoredPosition = local;
}

glm::vec2 TutorialManager::GetArrowTargetScreenPosition(const engine::Object& on,
                                                        const engine::RectTransform& rect) {
    if (on.name() != kStartContainer) return rect.ScreenPosition();
    // The middle of the top edge: the corners run top left, top right, bottom right, bottom left.
    const std::array<glm::vec2, 4> corners = rect.ScreenCorners();
    // Corners at (100, 50) and (300, 50) give (200, 50).
    return (corners[0] + corners[1]) * 0.5f;
}

// Serves the sweep, whose points between the towers belong to no object.
void TutorialManager::PlaceArrowAtWorld(glm::vec3 world) {
    const GameManager* game = GameManager::Instance.get();
    if (!tutorialArrow || !game || !game->mainCamera) return;
    auto* arrowRect = tutorialArrow->GetComponent<engine::RectTransform>();
    const engine::Object* parent = tutorialArrow->parent();
    auto* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    glm::vec2 local;
    if (arrowRect && parentRect &&
        parentRect->ScreenToLocal(game->mainCamera->WorldToScreenPoint(world), local))
        arrowRect->anchoredPosition = local;
}

void TutorialManager::PositionContainer(Position position) {
    if (!tutorialContainerRect) return;
    // Laid out first, so that the size read below fits the text just set.
    tutorialContainerRect->ForceLayout();
    // A box 200 high with padding 50 gives h = 150, hence y = -150 at the bottom. Steps 7 and 8 go
    // on to -450.
    const float h = (tutorialRect ? tutorialRect->size().y : 0) * 0.5f + padding;
    // Canvas y runs downwards: a box anchored at the bottom edge rises with a negative y.
    float y = position == Position::Bottom ? -h : h;
    tutorialContainerRect->SetAnchors(position == Position::Bottom ? glm::vec2{0.5f, 1}
                                                                   : glm::vec2{0.5f, 0});
    if (curStep == 7 || curStep == 8) y -= kHintRaise;
    tutorialContainerRect->anchoredPosition.y = y;
}

void TutorialManager::StartArrowFollowLoop() {
    SetEnabled(true);
    // The running routine is kept, so there is one follow loop at a time; FollowArrow clears the
    // handle when it ends by itself.
    if (!arrowFollowRoutine) arrowFollowRoutine = StartRoutine(FollowArrow());
}

void TutorialManager::StopArrowFollowLoop() {
    SetEnabled(false);
    StopRoutine(arrowFollowRoutine);
}

bool TutorialManager::StepCanBeDone() const {
    const GameManager* game = GameManager::Instance.get();
    const DataManager* data = DataManager::Instance.get();
    // Missing managers count as "can be done", so that CheckWayOn does not finish a lesson for
    // want of data.
    if (!game || !data) return true;
    const int built = game->CountBuiltSlots();
    // With five or more slots built, step 1 is let go even if the player could afford another.
    if (curStep == 1 && built > 4) return false;
    BuildingSlot* freeSlot = nullptr;
    const std::size_t count = std::min<std::size_t>(game->buildingSlots.size(), kSlotsForStepOne);
    for (std::size_t i = 0; i < count && !freeSlot; ++i) {
        BuildingSlot* slot = game->buildingSlots[i];
        if (slot && !slot->built && slot->object().activeInHierarchy()) freeSlot = slot;
    }
    // Only the first free slot among the first nine is priced.
    const bool canBuild = freeSlot && data->data.money >= freeSlot->GetPrice();
    if (curStep == 1) return canBuild;
    // Step 4 still counts as possible while another tower can be bought, because that may yet make
    // a pair.
    if (curStep != 4 || canBuild) return true;
    std::vector<int> levels;
    if (game->buildingContainer)
        for (const engine::Object* child : game->buildingContainer->children()) {
            const Node* node = child->GetComponent<Node>();
            if (!child->activeInHierarchy() || !node || !node->tower || node->isDeleting) continue;
            // Two towers of equal level are enough, whatever the level: 1, 2, 1 succeeds at the
            // third, while 1, 2, 3 falls through to false.
            if (std::find(levels.begin(), levels.end(), node->nodeLevel) != levels.end())
                return true;
            levels.push_back(node->nodeLevel);
        }
    return false;
}

void TutorialManager::CheckWayOn() {
    if (!tutorialMode || (curStep != 1 && curStep != 4) || StepCanBeDone()) return;
    // Nothing the player can still do finishes this lesson: it counts as learnt, so that the
    // first game goes on instead of waiting for coins that only a wave can bring.
    const bool stepOne = curStep == 1;
    if (stepOne) towerChecked = true;
    FinishStep();
    // Step 4 continues by itself in FinishStep. Step 1 does not, so the next lesson is asked for
    // here, after 2 s.
    if (stepOne) CheckForNextTutorialStep(false, kWayOnDelay);
}

void TutorialManager::StepAsideForPopups() {
    if (!tutorialGroup) return;
    const PopupManager* popups = PopupManager::Instance.get();
    const bool covered = popups && popups->AnyOpen();
    // The lesson is made transparent rather than inactive, so its routines and Update go on and it
    // returns once the popup closes. Without blocking raycasts it cannot catch clicks meant for
    // the popup.
    tutorialGroup->alpha = covered ? 0.0f : 1.0f;
    tutorialGroup->blocksRaycasts = !covered;
}

engine::Routine TutorialManager::FollowArrow() {
    while (true) {
        // Outside tutorial mode the loop ends at once, and the arrow stays where ShowTutorial put
        // it.
        if (!tutorialMode || !tutorialArrow || !tutorialArrow->activeInHierarchy()) {
            arrowFollowRoutine.Reset();
            co_return;
        }
        if (moveArrow) {
            if (timeElapsed < lerpDuration && tower1 && tower2) {
                // With a lerpDuration of 0.75, t is 0.5 after 0.375 s, halfway from tower2 to
                // tower1. Once the time is up the arrow rests there until moveArrow is cleared.
                const float t = std::clamp(timeElapsed / lerpDuration, 0.0f, 1.0f);
                PlaceArrowAtWorld(tower2->position() +
                                  (tower1->position() - tower2->position()) * t);
                timeElapsed += engine::Time::deltaTime();
            }
        } else if (target) {
            // Placed anew each frame, so the arrow keeps to its target when the camera or the
            // layout moves.
            PlaceArrowAt(*target.get());
        } else if (tower2) {
            // Reached in the tower lesson between sweeps, when target is empty.
            PlaceArrowAt(*tower2.get());
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine TutorialManager::StartMovingArrow() {
    while (true) {
        // Checked at the start of each round, since the tower may have gone during the waits.
        if (!tower2) {
            moveArrow = false;
            co_return;
        }
        PlaceArrowAt(*tower2.get());
        co_await engine::Seconds{0.1f};
        if (tutorialArrowAnimator) tutorialArrowAnimator->speed = 0;
        co_await engine::Seconds{1};
        moveArrow = true;
        // Only the clock is restarted here; FollowArrow does the moving and advances it.
        timeElapsed = 0;
        // Covers the 0.75 s sweep and a further second of rest near tower1. A whole round takes
        // about 2.85 s.
        co_await engine::Seconds{lerpDuration + 1};
        if (tutorialArrowAnimator) {
            tutorialArrowAnimator->speed = 1;
            tutorialArrowAnimator->Play("Loop", 1.0f);
        }
        moveArrow = false;
    }
}

// Takes the lesson off the screen without finishing it: curStep and the save stay as they are.
void TutorialManager::HideTutorial() {
    if (tutorialContainer) tutorialContainer->SetActive(false);
    if (tutorialArrow) tutorialArrow->SetActive(false);
    StopArrowFollowLoop();
}

void TutorialManager::FinishStep() {
    HideTutorial();
    // With no lesson on screen the call ends here, having hidden the box and arrow.
    if (curStep <= 0) return;
    DataManager* data = DataManager::Instance.get();
    // A step already in the save is neither added nor logged twice, yet the clean-up below still
    // runs.
    if (data && !IsDone(curStep)) {
        data->data.doneTutorials.push_back(curStep);
        LogStep("complete", curStep);
        if (curStep == 6) {
            // Tutorial mode goes off before the event and the button refresh, so that both see the
            // first game as over.
            tutorialMode = false;
            SetCameraDrag(true);
            AnalyticsManager::Log("tutorial_complete");
            EventManager::ExecuteEvent(EventManagerEnum::GAME_STATE);
            if (EnemyUIManager* ui = EnemyUIManager::Instance.get()) ui->RefreshSpawnButton();
        } else if (curStep == 5) {
            // Step 6 is still to come; CheckForNextTutorialStep turns the mode on again for it.
            tutorialMode = false;
            SetCameraDrag(true);
        }
    }
    if (curStep > 3) {
        moveArrow = false;
        // Left running, the sweep would set moveArrow again during a later lesson.
        StopRoutine(movingArrowRoutine);
        SetCameraDrag(true);
        tower1 = {};
        tower2 = {};
    }
    const TutorialStep* entry = FindStep(curStep);
    const bool autoContinue = entry && entry->autoContinue;
    // Cleared before the next search, which refuses to run in tutorial mode while curStep is above
    // 0. After step 2, for instance, step 4 is queued with a delay of 0.1 s.
    curStep = 0;
    if (autoContinue) CheckForNextTutorialStep(false, kNextStepDelay);
}

}  // namespace game
