/*
 * Matches the button's picture each frame to whether it can be pressed.
 */
#include "scenes/kit/LockedLook.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"

namespace scenes::kit {

void LockedLook::Update() {
    auto* button = object().GetComponent<engine::Selectable>();
    auto* image = object().GetComponent<engine::Image>();
    if (!button || !image) return;
    // Remembered before the choice below, so a sprite set while locked survives being covered by
    // grey.
    if (image->sprite() != lockedSprite) ownSprite = image->sprite();
    const std::string& wanted = button->IsInteractable() ? ownSprite : lockedSprite;
    if (image->sprite() != wanted) image->SetSprite(wanted);
}

}  // namespace scenes::kit
