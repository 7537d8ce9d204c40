/*
 * Shows the fill and the caption independently, so the caller must pass a fillAmount that agrees
 * with stored and maximum.
 */
#include "game/hud/InfoBuildingProgressBar.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

#include <fmt/format.h>

namespace game {

void InfoBuildingProgressBar::Set(float fillAmount, float stored, float maximum) {
    if (fill) fill->fillAmount = fillAmount;
    if (fillValue) fillValue->SetText(fmt::format("{}/{}", stored, maximum));
}

}  // namespace game
