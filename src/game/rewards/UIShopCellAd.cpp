/*
 * Stores one ladder step in its cell and shows it on whichever widgets are set; the caller decides
 * whether the step is active or completed.
 */
#include "game/rewards/UIShopCellAd.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Text.h"

#include <fmt/format.h>

namespace game {

void UIShopCellAd::Setup(int stepIndex, int gems, bool active, bool completed) {
    index = stepIndex;
    amount = gems;
    if (stateActive) stateActive->SetActive(active);
    if (stateCompleted) stateCompleted->SetActive(completed);
    if (textAmount) textAmount->SetText(fmt::format("{}", gems));
}

}  // namespace game
