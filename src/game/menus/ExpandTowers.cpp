/*
 * Sells wall sections at a price that depends on how many are already owned. Setup shows the price
 * and enables the button, and Buy works the price out again before it charges and records the
 * section.
 */
#include "game/menus/ExpandTowers.h"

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

int ExpandTowers::GetCost() {
    const DataManager* data = DataManager::Instance.get();
    if (!data || !data->gm()) return 0;
    const std::vector<int>& prices = data->gm()->expansions.baseCosts;
    if (prices.empty()) return 0;
    const std::size_t owned = data->data.wallExtends.size();
    // The count owned is the index into the list, held at its last entry. With prices 50, 100 and
    // 200, owning none gives 50, owning two gives 200, and so does owning five. The empty list is
    // turned away above, as `size() - 1` would wrap around.
    return prices[std::min(owned, prices.size() - 1)];
}

void ExpandTowers::Setup(int section) {
    wallExt = section;
    const int price = GetCost();
    if (cost) cost->SetText(Misc::toMoney(static_cast<float>(price)));
    const DataManager* data = DataManager::Instance.get();
    if (buttonBuy)
        buttonBuy->interactable = data && data->data.gems >= static_cast<float>(price) &&
                                  !Owned(data->data.wallExtends, wallExt);
    Show();
}

void ExpandTowers::Buy() {
    DataManager* data = DataManager::Instance.get();
    // The price is taken before the section is recorded, because a longer list of owned sections
    // moves GetCost to the next entry.
    const int price = GetCost();
    if (data && data->data.gems >= static_cast<float>(price) &&
        !Owned(data->data.wallExtends, wallExt)) {
        if (GameManager* game = GameManager::Instance.get())
            game->SpendGems(static_cast<float>(price));
        data->data.wallExtends.push_back(wallExt);
        if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayCoinsSpendSound();
    }
    // Runs after a refused purchase too, so the wall is redrawn from the save either way.
    if (WallManager* wall = WallManager::Instance.get())
        if (WallExtend* extend = wall->CurrentWallExtend()) extend->Setup();
    Close();
}

}  // namespace game
