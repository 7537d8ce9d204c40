/*
 * Sells one barricade at a fixed gem price. Setup remembers which one is on offer and enables the
 * button if it can be bought; Buy tests the same conditions again, records the id in the save and
 * redraws the wall.
 */
#include "game/menus/ExpandBarricade.h"

#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/common/Misc.h"
#include "game/data/DataManager.h"
#include "game/services/SoundManager.h"
#include "game/wall/WallExtend.h"
#include "game/wall/WallManager.h"
#include "game/world/GameManager.h"

#include <algorithm>

namespace game {
namespace {

bool Owned(const std::vector<std::int32_t>& bought, int id) {
    return std::find(bought.begin(), bought.end(), id) != bought.end();
}

}  // namespace

void ExpandBarricade::Setup(int barricade) {
    barricadeExt = barricade;
    if (cost) cost->SetText(Misc::toMoney(hardcodeCost));
    const DataManager* data = DataManager::Instance.get();
    if (buttonBuy)
        buttonBuy->interactable = data && data->data.gems >= hardcodeCost &&
                                  !Owned(data->data.wallBarricades, barricadeExt);
    Show();
}

void ExpandBarricade::Buy() {
    DataManager* data = DataManager::Instance.get();
    // Exactly 100 gems are enough at the default price. The ownership test keeps a second press,
    // made while the popup closes, from charging twice.
    if (data && data->data.gems >= hardcodeCost &&
        !Owned(data->data.wallBarricades, barricadeExt)) {
        if (GameManager* game = GameManager::Instance.get()) game->SpendGems(hardcodeCost);
        data->data.wallBarricades.push_back(barricadeExt);
        if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayCoinsSpendSound();
    }
    // The wall is set up again and the popup closed whether or not the purchase went through.
    if (WallManager* wall = WallManager::Instance.get())
        if (WallExtend* extend = wall->CurrentWallExtend()) extend->Setup();
    Close();
}

}  // namespace game
