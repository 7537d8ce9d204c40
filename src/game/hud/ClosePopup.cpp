#include "game/hud/ClosePopup.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "game/common/AnimationHash.h"
#include "game/services/SoundManager.h"

namespace game {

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
    co_await engine::Seconds{seconds};
    object().SetActive(false);
}

}  // namespace game
