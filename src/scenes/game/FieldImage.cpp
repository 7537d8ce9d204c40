/*
 * Draws the sprite of the Image on the same object as part of the field, with sprite, tint and
 * fill read from the Image at each draw and the measure taken from this renderer's size. Without
 * an Image or a sprite nothing is drawn.
 */
#include "scenes/game/FieldImage.h"

#include "engine/render/Graphics.h"
#include "engine/render/Matrices.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"

#include <algorithm>

namespace scenes {

namespace {

glm::mat3x2 ToMatrix(const engine::Affine& a) {
    return glm::mat3x2(a.x, a.y, a.t);
}

}  // namespace

void FieldImage::Draw(engine::Graphics& graphics, const glm::mat3x2& worldToScreen) {
    const engine::Image* image = object().GetComponent<engine::Image>();
    if (!image || image->sprite().empty()) return;
    const engine::Color tint = image->color.Faded(image->alpha);
    const engine::SpriteId id = graphics.Sprites().Find(image->sprite());
    // The box is centred on the object's origin: the default size of 1 by 0.16 starts at -0.5,
    // -0.08.
    const engine::Rect box{-size.x / 2, -size.y / 2, size.x, size.y};
    const glm::mat3x2 toScreen = engine::Compose(worldToScreen, ToMatrix(object().WorldMatrix()));
    if (image->type == engine::Image::Type::Filled) {
        const engine::Fill fill{image->fillMethod, image->fillOrigin, image->fillClockwise,
                                std::clamp(image->fillAmount, 0.0f, 1.0f)};
        graphics.DrawFilled(id, box, fill, toScreen, tint, static_cast<int>(layer), Depth());
    } else {
        graphics.DrawImage(id, box, toScreen, tint, static_cast<int>(layer), Depth());
    }
}

}  // namespace scenes
