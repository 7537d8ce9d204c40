#include "game/wall/WallExtendButton.h"

#include "game/wall/WallExtend.h"

namespace game {
namespace {

constexpr float kTapSlop = 16;  // screen pixels a press may move and still be a tap

}  // namespace

void WallExtendButton::OnPointerDown(const engine::FieldPointerEvent& event) {
    pressed = true;
    pressedAt = event.screen;
}

void WallExtendButton::OnPointerUp(const engine::FieldPointerEvent& event) {
    if (!pressed) return;
    pressed = false;
    const glm::vec2 moved = event.screen - pressedAt;
    if (!wallExtend || moved.x * moved.x + moved.y * moved.y > kTapSlop * kTapSlop) return;
    if (offer == Offer::Section)
        wallExtend->OpenBuyMenu(id);
    else
        wallExtend->OpenBarricadeBuyMenu(id);
}

}  // namespace game
