/*
 * Records the player's agreement in the save data first, then asks the platform to open the store
 * page, and closes whether or not that page could be opened.
 */
#include "game/menus/RatePopup.h"

#include "engine/core/Log.h"
#include "game/data/Config.h"
#include "game/data/DataManager.h"
#include "game/data/Platform.h"
#include "platform/Services.h"

namespace game {

void RatePopup::Rate() {
    if (DataManager* data = DataManager::Instance.get()) data->data.rateClicked = true;
    if (Platform::Available() && Platform::Get().openUrl) {
        const std::string page = Config::android_market_id();
        if (!Platform::Get().openUrl(page)) engine::Log::Warning("could not open {}", page);
    }
    Close();
}

}  // namespace game
