/*
 * Opens, closes and hides a popup by switching its own object, and changes the frame rate along
 * with it. Show sets the animation rate until the Shown event; Close sets it until the Hide event
 * deactivates the object. Both events arrive by name through OnAnimationEvent, so the motions must
 * send them.
 */
#include "game/menus/UIPopup.h"

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/scene/Object.h"
#include "game/common/AnimationHash.h"
#include "game/data/DataManager.h"
#include "game/services/SoundManager.h"

namespace game {
namespace {

// The frame rate that keeps the opening and closing motions smooth.
constexpr int kAnimationFrameRate = 60;

void RestorePlayersFrameRate() {
    if (DataManager* data = DataManager::Instance.get()) data->SetFrameRate();
}

}  // namespace

void UIPopup::OnCreate() {
    _animator = object().GetComponent<engine::Animator>();
}

bool UIPopup::IsOpen() const {
    return object().activeSelf();
}

void UIPopup::Show() {
    object().SetActive(true);
    engine::Application::SetTargetFrameRate(kAnimationFrameRate);
    PlayOpenSound();
}

void UIPopup::Close() {
    // With no motion there is no event to wait for, so the popup goes at once, without the closing
    // sound.
    if (!_animator) {
        Hide();
        return;
    }
    _animator->SetTrigger(AnimationHash::Close);
    engine::Application::SetTargetFrameRate(kAnimationFrameRate);
    PlayCloseSound();
}

void UIPopup::Hide() {
    object().SetActive(false);
    RestorePlayersFrameRate();
}

void UIPopup::Shown() {
    RestorePlayersFrameRate();
}

void UIPopup::PlayOpenSound() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayPopupOpenSound();
}

void UIPopup::PlayCloseSound() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayPopupCloseSound();
}

void UIPopup::OnAnimationEvent(std::string_view name) {
    if (name == kShownEvent) {
        Shown();
    } else if (name == kHideEvent) {
        // Hide is virtual, so a subclass's own version runs when the motion ends.
        Hide();
    }
}

}  // namespace game
