/*
 * Draws a named sprite into the widget's box: partly when filled, as a panel when it has slice
 * borders, or else as a plain picture.
 */
#include "engine/widgets/Image.h"

#include "engine/render/Graphics.h"
#include "engine/widgets/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

// The smaller ratio fits the whole picture: 100 by 50 in a 200 by 200 box scales by 2 to 200 by
// 100, with 50 left free on either side of its height. A size of zero gives no usable scale, so
// the box is returned unchanged.
Rect Fitted(const Rect& box, glm::vec2 picture) {
    if (picture.x <= 0 || picture.y <= 0 || box.w <= 0 || box.h <= 0) return box;
    const float scale = std::min(box.w / picture.x, box.h / picture.y);
    const glm::vec2 size = picture * scale;
    return {box.x + (box.w - size.x) * 0.5f, box.y + (box.h - size.y) * 0.5f, size.x, size.y};
}

}  // namespace

void Image::Draw(Graphics& graphics, const UiPaint& paint) {
    if (spriteName.empty()) return;
    const Color tint = PaintColor(paint);
    if (tint.a == 0) return;
    const RectTransform* rect = rectTransform();
    if (!rect) return;
    const SpriteId id = graphics.Sprites().Find(spriteName);
    const SpriteInfo& info = graphics.Sprites().Info(id);
    Rect box = rect->rect();
    if (type == Type::Filled) {
        const Fill fill{fillMethod, fillOrigin, fillClockwise, std::clamp(fillAmount, 0.0f, 1.0f)};
        graphics.DrawFilled(id, box, fill, paint.toScreen, tint, paint.layer, 0);
    } else if (!info.slice.Empty()) {
        graphics.DrawPanel(id, box, paint.toScreen, tint, paint.layer, 0);
    } else {
        if (preserveAspect) box = Fitted(box, info.size);
        graphics.DrawImage(id, box, paint.toScreen, tint, paint.layer, 0);
    }
}

}  // namespace engine
