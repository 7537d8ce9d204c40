/*
 * Closes a panel in two stages: Close starts the motion and its sound, then a routine waits and
 * switches the object off. A panel without an animator skips all of that and is hidden at once,
 * with no sound, wait or tutorial check.
 */
#include "game/hud/ClosePopup.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "game/common/AnimationHash.h"
#include "game/services/SoundManager.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

namespace {

constexpr const char* kUpgradeMenuName = "UpgradeMenu";
constexpr float kNextLessonDelay = 2;

}  // namespace

void ClosePopup::Start() {
    anim = object().GetComponent<engine::Animator>();
}

void ClosePopup::Close() {
    if (!anim) {
        object().SetActive(false);
        return;
    }
    anim->SetTrigger(AnimationHash::Close);
    if (SoundManager* sound = SoundManager::Instance.get()) {
        if (isSideMenu) {
            sound->PlaySideMenuCloseSound();
        } else {
            sound->PlayPopupCloseSound();
        }
    }
    StartRoutine(HideAfterWait(timeToWait));
}

engine::Routine ClosePopup::HideAfterWait(float seconds) {
    // Closing the upgrade menu is a step of the tutorial.
    if (object().name() == kUpgradeMenuName)
        if (TutorialManager* tutorial = TutorialManager::Instance.get())
            tutorial->CheckForNextTutorialStep(false, kNextLessonDelay);
    // The wait is not tied to the motion's real length: a closing motion longer than timeToWait is
    // cut off here.
    co_await engine::Seconds{seconds};
    object().SetActive(false);
}

}  // namespace game
