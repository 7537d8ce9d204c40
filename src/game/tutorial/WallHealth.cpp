#include "game/tutorial/WallHealth.h"

#include "game/data/DataManager.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

void WallHealth::OnEnable() {
    if (!DataManager::Instance || TutorialManager::IsDone(kWallStep)) return;
    if (!routine) routine = StartRoutine(StartTutorial());
}

engine::Routine WallHealth::StartTutorial() {
    co_await engine::Seconds{kDelay};
    // The bar is on screen from the first moment, so the hint waits for the first game's lessons
    // to be over: shown over one of them it would take its place and leave it unfinished.
    while (!FirstGameOver()) co_await engine::Seconds{kRetryDelay};
    routine.Reset();
    if (TutorialManager* tutorial = TutorialManager::Instance.get())
        tutorial->ShowTutorial(kWallStep);
}

bool WallHealth::FirstGameOver() {
    const TutorialManager* tutorial = TutorialManager::Instance.get();
    if (!tutorial) return true;
    return TutorialManager::IsDone(kLastLesson) && !tutorial->tutorialMode &&
           tutorial->curStep == 0 && tutorial->pendingStep == 0;
}

}  // namespace game
