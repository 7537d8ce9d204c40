/*
 * Prepares the shop whenever it is enabled: it logs the opening, hides the HUD badge, and then
 * shows or hides the free-gem ladder.
 */
#include "game/rewards/ShopPopup.h"

#include "game/data/DataManager.h"
#include "game/progression/GameProgressionManager.h"
#include "game/rewards/UIShopAds.h"
#include "game/services/AnalyticsManager.h"

namespace game {

void ShopPopup::OnEnable() {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance.get())
        analytics->LogEvent("popup_inapp");
    if (GameProgressionManager* progression = GameProgressionManager::Instance.get())
        progression->HideShopNotification();
    if (!shopAds) return;
    const DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    // With shopAdsAfterWave at 5, a total progress of 4 hides the ladder and 5 shows it. Missing
    // game data hides it too.
    if (!gm || data->GetTotalWaveProgress() < gm->settings.shopAdsAfterWave)
        shopAds->Hide();
    else
        shopAds->Setup();
}

}  // namespace game
