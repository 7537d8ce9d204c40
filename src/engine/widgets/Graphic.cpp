/*
 * Looks up a graphic's box and mixes its colour with the inherited tint, keeping the combined
 * alpha factor within 0 to 1.
 */
#include "engine/widgets/Graphic.h"

#include "engine/scene/Object.h"
#include "engine/widgets/RectTransform.h"

#include <algorithm>

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return object().GetComponent<RectTransform>();
}

Color Graphic::PaintColor(const UiPaint& paint) const {
    return (color * paint.tint).Faded(std::clamp(alpha * paint.alpha, 0.0f, 1.0f));
}

}  // namespace engine
