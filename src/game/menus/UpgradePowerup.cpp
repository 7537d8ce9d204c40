/*
 * Shows one power-up with its cooldown, its duration and a row for each of its upgrades, and
 * handles buying them. Setup stores the power-up's id and also uses it as the upgrade category,
 * from which CreateButtons builds the rows. UpdateValues then recomputes the times from the saved
 * levels and refreshes the rows, and a purchase runs it again so that the new level shows at once.
 */
#include "game/menus/UpgradePowerup.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/common/Misc.h"
#include "game/config/Upgrade.h"
#include "game/data/DataManager.h"
#include "game/menus/Powerups.h"
#include "game/save/UpgradeData.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/SoundManager.h"
#include "game/upgrades/UpgradeHelper.h"

#include <array>
#include <string_view>

namespace game {
namespace {

constexpr std::array<std::string_view, 5> kPowerupIds{"zombie_nuke", "zombie_emp", "tower_frenzy",
                                                      "battle_drums", "skyfall"};

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size test must come first: with a shorter text the unsigned subtraction would wrap
    // around and substr would throw.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Equal length plus matching start and end means the key is exactly id followed by suffix, checked
// without building a joined string. "skyfall_cooldown" fits with 7 + 9 = 16 characters, while
// "skyfall_x_cooldown" has 18 and is rejected.
bool OfKnownPowerup(std::string_view key, std::string_view suffix) {
    for (std::string_view id : kPowerupIds)
        if (key.size() == id.size() + suffix.size() && key.starts_with(id) && EndsWith(key, suffix))
            return true;
    return false;
}

}  // namespace

std::string UpgradePowerup::GetIcon(const std::string& key) {
    if (key == "zombie_nuke_number") return "upgrade_nukes";
    if (key == "skyfall_damage") return "upgrade_damage";
    if (OfKnownPowerup(key, "_cooldown")) return "upgrade_cooldown";
    if (OfKnownPowerup(key, "_duration")) return "upgrade_duration";
    return {};
}

// Keeps a pointer to the record, not a copy, so the record must outlive its use by this popup.
void UpgradePowerup::Setup(const std::string& powerupId, Powerup& record) {
    id = powerupId;
    powerup = &record;
    category = powerupId;
    if (const DataManager* data = DataManager::Instance.get()) {
        if (textTitle) textTitle->SetText(data->translations.t("powerup.item." + id + ".name"));
        if (textDesc)
            textDesc->SetText(data->translations.t("powerup.item." + id + ".description"));
    }
    if (icon) icon->SetSprite(Powerups::GetIcon(id));
    if (infoDesc) infoDesc->SetActive(false);
    // A popup that is already open has had its OnEnable, so the rows for the new power-up are
    // built here; a closed one gets them when it is enabled.
    if (IsOpen()) CreateButtons();
    Show();
}

void UpgradePowerup::OnEnable() {
    CreateButtons();
}

void UpgradePowerup::ShowInfo() {
    if (infoDesc) infoDesc->SetActive(!infoDesc->activeSelf());
}

// Switches the rows alone; the id stays, and with it the cooldown and duration texts.
void UpgradePowerup::ChangeCategory(const std::string& newCategory) {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayPopupOpenSound();
    category = newCategory;
    CreateButtons();
}

void UpgradePowerup::CreateButtons() {
    UpgradeUIHelper::PopulateUpgradeItems(
        category, rowTemplate, containerUpgrades, upgradesDict, upgradeToShow,
        [](const std::string& key) { return UpgradeUIHelper::IconSprite(GetIcon(key)); },
        [this](const std::string& key) { Upgrade(key); });
    UpdateValues();
}

void UpgradePowerup::UpdateValues() {
    // Without the config the two times keep their old text, but the rows are still refreshed
    // below.
    if (const DataManager* data = DataManager::Instance.get(); data && data->gm()) {
        const auto& levels = data->data.upgradeData;
        if (textCooldown)
            textCooldown->SetText(
                Misc::toTime(UpgradeHelper::GetPowerupCooldown(*data->gm(), levels, id)));
        if (textDuration)
            textDuration->SetText(
                Misc::toTime(UpgradeHelper::GetPowerupDuration(*data->gm(), levels, id)));
    }
    // This popup has no shop shortcut, so the highest prices are not kept.
    float highestGold = 0;
    float highestGems = 0;
    UpgradeUIHelper::UpdateUpgradeValues(upgradeToShow, upgradesDict, highestGold, highestGems,
                                         true);
}

void UpgradePowerup::Upgrade(const std::string& key) {
    const game::Upgrade* upgrade = nullptr;
    UpgradeData* entry = nullptr;
    // On refusal neither pointer is used; after a success both are dereferenced without a further
    // test.
    if (!UpgradeUIHelper::TryPurchaseUpgrade(key, upgrade, entry, false)) return;
    UpgradeUIHelper::ShowUpgradePopup(*entry, *upgrade, UpgradeUIHelper::IconSprite(GetIcon(key)),
                                      key);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance.get())
        analytics->LogEvent("upgrade", key, entry->level);
    UpdateValues();
    if (DataManager* data = DataManager::Instance.get()) data->Save();
}

}  // namespace game
