/*
 * Small components that show or hide their own object, two of them when an animation event with
 * the matching name arrives; other event names are ignored.
 */
#include "game/hud/PanelHelpers.h"

#include "engine/scene/Object.h"

namespace game {

void CloseAnimation::Close() {
    object().SetActive(false);
}

void CloseAnimation::OnAnimationEvent(std::string_view name) {
    if (name == kCloseEvent) Close();
}

void PowerupAnimationHelper::Hide() {
    object().SetActive(false);
}

void PowerupAnimationHelper::OnAnimationEvent(std::string_view name) {
    if (name == kHideEvent) Hide();
}

void InfoPopup::OpenPopup() {
    object().SetActive(true);
}

}  // namespace game
