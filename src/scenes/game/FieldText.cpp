/*
 * Draws the Text on the same object as part of the field, keeping the laid-out result between
 * draws because laying out is repeated only when the string differs.
 */
#include "scenes/game/FieldText.h"

#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/Matrices.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Text.h"

namespace scenes {

namespace {

glm::mat3x2 ToMatrix(const engine::Affine& a) {
    return glm::mat3x2(a.x, a.y, a.t);
}

}  // namespace

void FieldText::Draw(engine::Graphics& graphics, const glm::mat3x2& worldToScreen) {
    const engine::Text* text = object().GetComponent<engine::Text>();
    if (!text || text->text().empty()) return;
    // Style and box are not compared here, so set them before the first draw.
    if (!laid || laidText != text->text()) {
        laidOut = engine::LayoutText(graphics.Fonts(), text->text(), style, box);
        laidText = text->text();
        laid = true;
    }
    // Layout units grow down and are a hundredth of a world unit; the box is centred.
    const glm::mat3x2 boxToLocal =
        engine::Compose(engine::Scaling({0.01f, -0.01f}), engine::Translation(-box * 0.5f));
    // The rightmost step applies first: with a box of 120 by 50, layout point 0, 0 moves to -60,
    // -25 and then scales to -0.6, 0.25, the upper left corner.
    const glm::mat3x2 toScreen = engine::Compose(
        worldToScreen, engine::Compose(ToMatrix(object().WorldMatrix()), boxToLocal));
    graphics.DrawText(laidOut, toScreen, static_cast<float>(engine::Time::time()),
                      static_cast<int>(layer), Depth());
}

}  // namespace scenes
