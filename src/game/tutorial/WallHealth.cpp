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
    routine.Reset();
    if (TutorialManager* tutorial = TutorialManager::Instance.get())
        tutorial->ShowTutorial(kWallStep);
}

}  // namespace game
