/*
 * Passes texts, a picture and two animator triggers on to the cell's widgets, skipping a widget
 * that is not set.
 */
#include "game/menus/RewardCell.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/common/AnimationHash.h"

namespace game {

void RewardCell::SetTitle(const std::string& text) {
    if (title) title->SetText(text);
}

void RewardCell::SetPercentage(const std::string& text) {
    if (percentage) percentage->SetText(text);
}

void RewardCell::SetIcon(const std::string& picture) {
    if (!icon) return;
    // The sprite is set even for an empty name, whose icon is then switched off; a later name
    // switches it on again.
    icon->SetSprite(picture);
    icon->object().SetActive(!picture.empty());
}

void RewardCell::SetActive(bool active) {
    if (active && animator) animator->SetTrigger(AnimationHash::Active);
}

void RewardCell::SetCollected(bool collected) {
    if (collected && animator) animator->SetTrigger(AnimationHash::Collected);
}

}  // namespace game
