/*
 * Presents the death-mode offer and applies the answer to the save. Setup fills the texts and arms
 * the popup, then the first Accept or Reject disarms it, so later presses change nothing.
 */
#include "game/menus/DeathModePopup.h"

#include "engine/widgets/Text.h"
#include "game/data/DataManager.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UpgradePopup.h"

#include <fmt/format.h>

namespace game {

void DeathModePopup::Setup() {
    DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    // Without the configuration the offer is neither armed nor shown.
    if (!gm) return;
    answered = false;
    if (textDescription)
        textDescription->SetText(
            data->translations.t("death_mode_description", gm->settings.deathModeWinningStrike));
    if (textInfo)
        textInfo->SetText(
            data->translations.t("death_mode_description_image",
                                 fmt::format("{}", data->data.currentDeathModifier * 2)));
    Show();
}

void DeathModePopup::Accept() {
    DataManager* data = DataManager::Instance.get();
    if (answered || !data) return;
    answered = true;
    SaveData& save = data->data;
    save.deathModeUndefeatedCount = 0;
    // Both the highest factor reached and the one in use double. They can differ, since the
    // settings menu lowers the second alone: 8 and 2 become 16 and 4, and the reward popup is
    // given 4.
    save.deathModeModifier *= 2;
    save.currentDeathModifier *= 2;
    data->SendStats("&type=death_mode");
    if (const PopupManager* popups = PopupManager::Instance.get())
        if (auto* popup = dynamic_cast<UpgradePopup*>(popups->popupUpgrade))
            popup->SetupReward("death_mode", save.currentDeathModifier,
                               "death_mode_description_image");
    Close();
}

void DeathModePopup::Reject() {
    DataManager* data = DataManager::Instance.get();
    if (answered || !data) return;
    answered = true;
    // Declining resets the count of undefeated waves as accepting does, but leaves both factors
    // alone.
    data->data.deathModeUndefeatedCount = 0;
    Close();
}

}  // namespace game
