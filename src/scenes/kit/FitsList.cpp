#include "scenes/kit/FitsList.h"

#include "engine/scene/Object.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/RectTransform.h"

#include <algorithm>

namespace scenes::kit {

void FitsList::LateUpdate() {
    if (!card || !list) return;
    if (!built) built = Built{card->sizeDelta.y, card->anchoredPosition.y};
    const float shown = extra && extra->activeSelf() ? extraHeight : 0;
    const float height = std::min(around + list->PreferredSize().y + shown, built->height);
    card->sizeDelta.y = height;
    // Canvas y grows downwards: a shorter card keeping its top moves its centre up by half what
    // it lost.
    card->anchoredPosition.y =
        keepsTop ? built->centre - (built->height - height) / 2 : built->centre;
}

}  // namespace scenes::kit
