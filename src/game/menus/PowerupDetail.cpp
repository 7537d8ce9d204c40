/*
 * Fills and opens the popup that sells a power-up for coins. Setup stores the record, writes the
 * texts and shows the popup, and CheckState then sets the unlock button from the saved unlocks and
 * the player's money. Buy spends the coins, adds the id to the shared powerupUnlocked list and has
 * both power-up lists redraw. IsUnlocked reads that same list, and the other power-up menus ask it
 * too.
 */
#include "game/menus/PowerupDetail.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/common/Misc.h"
#include "game/config/Powerup.h"
#include "game/data/DataManager.h"
#include "game/menus/Powerups.h"
#include "game/menus/PowerupsIdle.h"
#include "game/powerups/GamePowerupManager.h"
#include "game/upgrades/UpgradeHelper.h"
#include "game/world/GameManager.h"

#include <algorithm>

namespace game {

bool PowerupDetail::IsUnlocked(const std::string& powerupId) {
    const DataManager* data = DataManager::Instance.get();
    if (!data) return false;
    const auto& unlocked = data->data.powerupUnlocked;
    return std::find(unlocked.begin(), unlocked.end(), powerupId) != unlocked.end();
}

// Keeps a pointer to the record, not a copy, so the record must outlive its use here.
void PowerupDetail::Setup(const std::string& powerupId, Powerup& record) {
    powerup = &record;
    id = powerupId;
    const DataManager* data = DataManager::Instance.get();
    if (!data || !data->gm()) return;
    const GameData& gm = *data->gm();
    const auto& levels = data->data.upgradeData;
    if (textTitle) textTitle->SetText(data->translations.t("powerup.item." + id + ".name"));
    if (textDesc) textDesc->SetText(data->translations.t("powerup.item." + id + ".description"));
    if (textCost) textCost->SetText(Misc::toMoney(record.cost));
    if (textCooldown)
        textCooldown->SetText(Misc::toTime(UpgradeHelper::GetPowerupCooldown(gm, levels, id)));
    const float running = UpgradeHelper::GetPowerupDuration(gm, levels, id);
    if (duration) duration->SetActive(running > 0);
    if (running > 0 && textDuration) textDuration->SetText(Misc::toTime(running));
    if (icon) icon->SetSprite(Powerups::GetIcon(id));
    Show();
    // Has to follow Show, because CheckState returns at once while the popup is closed.
    CheckState();
}

void PowerupDetail::CheckState() {
    if (!IsOpen() || !powerup || !buttonUnlock) return;
    const bool unlocked = IsUnlocked(id);
    buttonUnlock->object().SetActive(!unlocked);
    const DataManager* data = DataManager::Instance.get();
    // At a cost of 300, 300 coins enable the button and 299 do not.
    if (!unlocked) buttonUnlock->interactable = data && data->data.money >= powerup->cost;
}

void PowerupDetail::Buy() {
    DataManager* data = DataManager::Instance.get();
    // Tested again whatever the button shows, so an id already unlocked is neither charged nor
    // listed twice.
    if (!powerup || !data || data->data.money < powerup->cost || IsUnlocked(id)) return;
    if (GameManager* game = GameManager::Instance.get()) game->SpendCoin(powerup->cost);
    data->data.powerupUnlocked.emplace_back(id);
    Hide();
    if (GamePowerupManager* manager = GamePowerupManager::Instance.get()) {
        if (manager->powerups) manager->powerups->UpdateValues();
        if (manager->powerupsIdle) manager->powerupsIdle->UpdateValues();
    }
}

}  // namespace game
