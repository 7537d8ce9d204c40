/*
 * Lists the power-ups between waves and sends a press to the popup that fits. CreateButtons binds
 * one entry to each configured record, and CheckState shows it as locked or unlocked from the same
 * saved list that PowerupDetail writes. ShowDetail opens the upgrades of an unlocked power-up or
 * the purchase popup of a locked one. After a purchase, PowerupDetail calls UpdateValues to redraw
 * the entries.
 */
#include "game/menus/PowerupsIdle.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/common/Misc.h"
#include "game/config/Powerup.h"
#include "game/data/DataManager.h"
#include "game/menus/PopupManager.h"
#include "game/menus/PowerupDetail.h"
#include "game/menus/Powerups.h"
#include "game/menus/UpgradePowerup.h"

namespace game {

void PowerupsIdle::CreateButtons() {
    DataManager* data = DataManager::Instance.get();
    GameData* gm = data ? data->gm() : nullptr;
    std::size_t count = 0;
    if (gm)
        for (auto& [id, record] : gm->powerupData) {
            PowerupIdle* entry = nullptr;
            // Entries from an earlier call are reused by position, so a repeated call adds only
            // what is lacking.
            if (count < powerups.size()) {
                entry = powerups[count];
                entry->object().SetActive(true);
            } else if (engine::World::Get().HasTemplate(entryTemplate)) {
                engine::Object* made = engine::World::Get().Instantiate(entryTemplate, &object());
                entry = made ? made->GetComponent<PowerupIdle>() : nullptr;
                if (!entry) break;
                made->SetActive(true);
                powerups.push_back(entry);
            } else {
                break;
            }
            ++count;
            entry->Setup(id, record);
        }
    // Entries left over from a longer list are hidden, not destroyed, and a later call can bring
    // them back.
    for (std::size_t i = count; i < powerups.size(); ++i) powerups[i]->object().SetActive(false);
    UpdateValues();
}

void PowerupsIdle::OnEnable() {
    UpdateValues();
}

void PowerupsIdle::UpdateValues() {
    // A hidden list skips the work; OnEnable catches up when it is shown.
    if (!object().activeInHierarchy()) return;
    for (PowerupIdle* entry : powerups)
        if (entry->powerup) entry->CheckState();
}

void PowerupIdle::Setup(const std::string& powerupId, Powerup& record) {
    id = powerupId;
    powerup = &record;
    if (textCost) textCost->SetText(Misc::toMoney(record.cost));
    const std::string sprite = Powerups::GetIcon(id);
    if (iconLocked) iconLocked->SetSprite(sprite);
    if (iconUnlocked) iconUnlocked->SetSprite(sprite);
    // Called directly, so a new entry gets its state even while the list is hidden and
    // UpdateValues does nothing.
    CheckState();
}

void PowerupIdle::CheckState() {
    if (!powerup) return;
    const bool unlocked = PowerupDetail::IsUnlocked(id);
    if (stateLocked) stateLocked->SetActive(!unlocked);
    if (stateUnlocked) stateUnlocked->SetActive(unlocked);
    if (!button) return;
    // An unlocked entry always opens its upgrades: one locked and out of reach in another level
    // would otherwise stay pressed shut here.
    const DataManager* data = DataManager::Instance.get();
    button->interactable = unlocked || (data && data->data.money >= powerup->cost);
}

void PowerupIdle::ShowDetail() {
    const PopupManager* popups = PopupManager::Instance.get();
    if (!powerup || !popups) return;
    // Decided at the press, not from the state last drawn, so an unlock made since then leads to
    // the upgrades.
    if (PowerupDetail::IsUnlocked(id)) {
        if (auto* upgrades = dynamic_cast<UpgradePowerup*>(popups->popupUpgradePowerup))
            upgrades->Setup(id, *powerup);
    } else if (auto* detail = dynamic_cast<PowerupDetail*>(popups->popupPowerupDetail)) {
        detail->Setup(id, *powerup);
    }
}

}  // namespace game
