/*
 * Asks the tutorial manager, if there is one, for the start-wave step at each enabling of the
 * button.
 */
#include "game/tutorial/ButtonStartWave.h"

#include "game/tutorial/TutorialManager.h"

namespace game {

void ButtonStartWave::OnEnable() {
    CheckForNextTutorialStep();
}

void ButtonStartWave::CheckForNextTutorialStep() {
    if (TutorialManager* tutorial = TutorialManager::Instance.get())
        tutorial->CheckForStartWaveTutorialStep(kDelay);
}

}  // namespace game
