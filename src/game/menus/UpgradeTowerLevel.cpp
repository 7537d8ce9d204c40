/*
 * Sells the starting level of towers for gems, with each step gated by wave progress. CanUpgrade
 * holds the whole rule, and both the display in UpdateValues and the purchase in Upgrade rely on
 * it. The config record is looked up once through Record and then shared by these methods as a
 * cached pointer. A purchase charges the gems, raises the saved level, announces it, and then
 * refreshes this popup, the towers and the wall's spot prices.
 */
#include "game/menus/UpgradeTowerLevel.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/common/Misc.h"
#include "game/config/Upgrade.h"
#include "game/data/DataManager.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UpgradeTowerPopup.h"
#include "game/save/UpgradeData.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/SoundManager.h"
#include "game/upgrades/UpgradeHelper.h"
#include "game/wall/WallManager.h"
#include "game/world/GameManager.h"

#include <fmt/format.h>
#include <cmath>

namespace game {

int UpgradeTowerLevel::GetMinWave(int level) {
    const DataManager* data = DataManager::Instance.get();
    if (!data || !data->gm()) return 0;
    const std::vector<int>& waves = data->gm()->towerLevelUpgrades;
    if (waves.empty()) return 0;
    // Levels outside the list are clamped to its ends: with three entries, level -1 reads the
    // first and level 5 the last. An absent config or an empty list gives 0, which asks for no
    // wave progress.
    if (level < 0) level = 0;
    const auto index = static_cast<std::size_t>(level);
    return index < waves.size() ? waves[index] : waves.back();
}

const Upgrade* UpgradeTowerLevel::Record() {
    // A failed lookup is not remembered, so the next call tries again. Once found, the pointer is
    // kept and the config must not move or free the record.
    if (!upgrade)
        if (const DataManager* data = DataManager::Instance.get(); data && data->gm())
            upgrade = data->gm()->upgradesData.Find(std::string(kKey));
    return upgrade;
}

bool UpgradeTowerLevel::CanUpgrade() {
    const DataManager* data = DataManager::Instance.get();
    // Calling Record here also fills the upgrade member that the lines below dereference.
    if (!data || !data->gm() || !Record()) return false;
    const int level = UpgradeHelper::GetLevel(data->data.upgradeData, kKey);
    if (level >= upgrade->MaxLevel()) return false;
    // The wave requirement is indexed by the level already owned, whereas the price is that of the
    // level to be bought.
    return data->GetTotalWaveProgress() >= GetMinWave(level) &&
           data->data.gems >=
               static_cast<float>(upgrade->CalculateUpgradeGems(*data->gm(), level + 1));
}

void UpgradeTowerLevel::OnEnable() {
    UpdateValues();
}

void UpgradeTowerLevel::UpdateValues() {
    const DataManager* data = DataManager::Instance.get();
    if (!data || !data->gm() || !Record()) return;
    const auto& t = data->translations;
    const int level = UpgradeHelper::GetLevel(data->data.upgradeData, kKey);
    const int startLevel = engine::SaturatingCast<int>(
        UpgradeHelper::CalculateCurrent(*upgrade, data->data.upgradeData, kKey));
    if (textTitle) textTitle->SetText(upgrade->upgradeName);
    if (textCost)
        textCost->SetText(Misc::toMoney(
            static_cast<float>(upgrade->CalculateUpgradeGems(*data->gm(), level + 1))));

    // At the top level there is nothing left to buy, so the current start level is shown instead
    // of the next one, and the return keeps the wave and gem display below from overwriting it.
    if (level >= upgrade->MaxLevel()) {
        if (buttonUpgrade) buttonUpgrade->object().SetActive(false);
        if (progressText) progressText->SetText(t.t("upgrade.max"));
        if (progressFill) progressFill->fillAmount = 1;
        if (textLevel) textLevel->SetText(fmt::format("{}", startLevel));
        if (textDescription)
            textDescription->SetText(t.t("upgrade.item.tower_start_level.description", startLevel));
        if (lockIcon) lockIcon->SetActive(false);
        return;
    }
    const bool can = CanUpgrade();
    if (buttonUpgrade) {
        buttonUpgrade->object().SetActive(true);
        buttonUpgrade->interactable = can;
    }
    // The lock follows the full rule, so it also shows when the waves suffice but the gems do not,
    // even though the progress text then says ready.
    if (lockIcon) lockIcon->SetActive(!can);
    if (textLevel) textLevel->SetText(fmt::format("{}", startLevel + 1));
    if (textDescription)
        textDescription->SetText(t.t("upgrade.item.tower_start_level.description", startLevel + 1));
    const int needed = GetMinWave(level);
    const int progress = data->GetTotalWaveProgress();
    // This branch also takes a requirement of 0, which keeps the division below away from a zero
    // divisor as long as progress is not negative. With 20 needed and 15 reached, the text gets 5
    // and the bar fills to 0.75.
    if (needed - progress <= 0) {
        if (progressText) progressText->SetText(t.t("upgrade.ready"));
        if (progressFill) progressFill->fillAmount = 1;
    } else {
        if (progressText) progressText->SetText(t.t("upgrade.waves_unlock", needed - progress));
        if (progressFill)
            progressFill->fillAmount = static_cast<float>(progress) / static_cast<float>(needed);
    }
}

void UpgradeTowerLevel::Upgrade() {
    // Passing this test also proves that the data, the config and the upgrade record exist, so
    // they are used below without checks.
    if (!CanUpgrade()) return;
    DataManager* data = DataManager::Instance.get();
    UpgradeData* entry = UpgradeHelper::FindEntry(data->data.upgradeData, kKey);
    if (!entry) return;
    GameManager* game = GameManager::Instance.get();
    // Must be computed before the level is raised, or the price would be that of one level further
    // on.
    const int price = upgrade->CalculateUpgradeGems(*data->gm(), entry->level + 1);
    if (game) game->SpendGems(static_cast<float>(price));
    const int level = ++entry->level;
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayCoinsSpendSound();
    // With the new level at 3, the popup gets tower level 4, guns from 3 to 4 and ammunition from
    // 30 to 40.
    if (const PopupManager* popups = PopupManager::Instance.get())
        if (auto* result = dynamic_cast<UpgradeTowerPopup*>(popups->popupUpgradeTower))
            result->SetupTower(level + 1, level, level + 1, kAmmoPerLevel * level,
                               kAmmoPerLevel * level + kAmmoPerLevel);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance.get())
        analytics->LogEvent("upgrade", kKey, level);
    UpdateValues();
    if (game) game->UpgradeTowerToMinimumLevel();
    data->data.upgradeTowerStartLevel += 1;
    if (AnalyticsManager* analytics = AnalyticsManager::Instance.get())
        analytics->SendAchievement("tower_of_power", data->data.upgradeTowerStartLevel);
    if (WallManager* wall = WallManager::Instance.get()) wall->UpdateSpotPrices();
}

}  // namespace game
