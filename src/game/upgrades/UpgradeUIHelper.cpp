/*
 * Carries upgrades from configuration and save to the screen and back. PopulateUpgradeItems fills
 * the row and upgrade lists, which the caller keeps and passes to UpdateUpgradeValues; the highest
 * prices found there are what CheckShopButton compares with the player's balance.
 * TryPurchaseUpgrade raises the saved level, and ShowUpgradePopup then reads the raised entry. The
 * purchase code touches no row itself: UpdateUpgradeValues is what brings a new level and its
 * prices into them.
 */
#include "game/upgrades/UpgradeUIHelper.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/common/Misc.h"
#include "game/config/Upgrade.h"
#include "game/data/DataManager.h"
#include "game/hud/IconManager.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UpgradePopup.h"
#include "game/save/UpgradeData.h"
#include "game/services/SoundManager.h"
#include "game/upgrades/UpgradeHelper.h"
#include "game/upgrades/UpgradeItemView.h"
#include "game/world/GameManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

// Like SetText below, accepts null, so a row may leave scene references unset and still be filled.
void SetShown(engine::Object* target, bool shown) {
    if (target) target->SetActive(shown);
}

void SetText(engine::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

// Gives null when the template is unnamed or unknown, when the copy fails, or when the copy has no
// UpgradeItemView on its top object; the caller then skips that upgrade.
UpgradeItemView* MakeRow(const std::string& rowTemplate, engine::Object* container) {
    engine::World& world = engine::World::Get();
    if (rowTemplate.empty() || !world.HasTemplate(rowTemplate)) return nullptr;
    engine::Object* made = world.Instantiate(rowTemplate, container);
    if (!made) return nullptr;
    made->SetActive(true);
    return made->GetComponent<UpgradeItemView>();
}

// The row remembers the index of its own listener. The first call appends one, say at index 2
// behind two from the scene, and later calls overwrite index 2, so one click does not buy several
// times after the list is rebuilt. kNoListener is the largest size_t, which makes a fresh row fail
// the comparison and take the append branch.
void SetPurchase(UpgradeItemView& row, std::function<void()> action) {
    if (!row.button) return;
    auto& listeners = row.button->onClick;
    if (row.purchaseListener < listeners.size()) {
        listeners[row.purchaseListener] = std::move(action);
    } else {
        row.purchaseListener = listeners.size();
        listeners.push_back(std::move(action));
    }
}

}  // namespace

std::string UpgradeUIHelper::IconSprite(const std::string& iconName) {
    IconManager* icons = IconManager::Instance.get();
    const std::string* sprite = icons ? icons->GetIcon(iconName) : nullptr;
    return sprite ? *sprite : std::string();
}

// A value of 2.5 with the unit "s" gives "2.5 s"; an empty unit leaves the trailing space.
std::string UpgradeUIHelper::ValueWithUnit(float value, const std::string& unit) {
    return WithoutBackslashes(fmt::format("{} {}", value, unit));
}

std::string UpgradeUIHelper::WithoutBackslashes(std::string text) {
    std::erase(text, '\\');
    return text;
}

void UpgradeUIHelper::PopulateUpgradeItems(std::string_view category,
                                           const std::string& rowTemplate,
                                           engine::Object* container, RowList& rows,
                                           UpgradeList& upgrades, const IconLookup& icon,
                                           const ClickAction& click) {
    rows.clear();
    upgrades.clear();
    std::vector<UpgradeItemView*> reusable;
    // Collected before any row is made, so the copies added below are not mistaken for rows to
    // reuse.
    if (container)
        for (engine::Object* child : container->children())
            if (auto* row = child->GetComponent<UpgradeItemView>()) reusable.push_back(row);

    const DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    std::size_t taken = 0;
    if (gm)
        for (const auto& [key, upgrade] : gm->upgradesData) {
            if (upgrade.upgradeCategory != category) continue;
            UpgradeItemView* row = nullptr;
            if (taken < reusable.size()) {
                row = reusable[taken];
                row->object().SetActive(true);
            } else {
                row = MakeRow(rowTemplate, container);
            }
            // Counts the upgrade even when no row could be made for it. With five existing rows
            // and three upgrades it ends at 3, and the last loop hides rows 3 and 4; with two rows
            // and three upgrades there is nothing to hide.
            ++taken;
            if (!row) continue;
            SetText(row->titleText, data->translations.t("upgrade.item." + key + ".name"));
            if (row->iconImage) row->iconImage->SetSprite(icon ? icon(key) : std::string());
            // The listener outlives this call, so it holds its own copies of the click action and
            // the key rather than references to the parameter and the loop's binding.
            SetPurchase(*row, [click, key = key] {
                if (click) click(key);
            });
            rows.emplace_back(key, row);
            // Points at the configuration's own record, not at a copy, so the list has to be
            // filled again if that configuration is replaced.
            upgrades.emplace_back(key, &upgrade);
        }
    for (std::size_t i = taken; i < reusable.size(); ++i) reusable[i]->object().SetActive(false);
}

void UpgradeUIHelper::UpdateUpgradeValues(const UpgradeList& upgrades, const RowList& rows,
                                          float& highestGoldCost, float& highestGemCost,
                                          bool showLevels) {
    // Reset before the early return, so a missing configuration or a list where everything is at
    // its maximum reports 0 for both prices.
    highestGoldCost = 0;
    highestGemCost = 0;
    const DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    if (!gm) return;
    for (const auto& [key, upgrade] : upgrades) {
        // Rows are matched by key, not by position, so the two lists need not have the same order
        // or length.
        const auto found = std::find_if(rows.begin(), rows.end(), [&type = key](const auto& entry) {
            return entry.first == type;
        });
        if (found == rows.end() || !found->second || !upgrade) continue;
        UpgradeItemView& row = *found->second;
        const int level = UpgradeHelper::GetLevel(data->data.upgradeData, key);

        SetShown(row.levelContainer, showLevels);
        // Levels are saved from 0 but displayed from 1: an upgrade not yet bought reads as level
        // 1.
        if (showLevels) SetText(row.levelText, data->translations.t("upgrade.level", level + 1));

        // A row at its maximum leaves the loop before its cost is computed, which keeps it out of
        // the highest prices and so from calling for the shop shortcut.
        if (level >= upgrade->MaxLevel()) {
            if (row.button) row.button->interactable = false;
            SetText(row.descriptionText, data->translations.t("upgrade.max"));
            SetShown(row.priceContainer, false);
            continue;
        }
        SetShown(row.priceContainer, true);
        // Costs are asked for the level being bought, not the current one: at level 2 this is the
        // price of level 3. TryPurchaseUpgrade uses the same level, so the price shown and the
        // price charged agree.
        const float coins = upgrade->CalculateUpgradeCost(*gm, level + 1);
        const float gems = static_cast<float>(upgrade->CalculateUpgradeGems(*gm, level + 1));
        highestGoldCost = std::max(highestGoldCost, coins);
        if (upgrade->gems) highestGemCost = std::max(highestGemCost, gems);

        SetText(row.coinsText, Misc::toMoney(coins));
        SetShown(row.gemsObject, upgrade->gems);
        if (upgrade->gems) SetText(row.gemsText, Misc::toMoney(gems));
        SetText(row.descriptionText,
                WithoutBackslashes(data->translations.t("upgrade.item." + key + ".description",
                                                        upgrade->CalculateUpgrade(level),
                                                        upgrade->CalculateUpgrade(level + 1))));
        // A balance equal to the price is enough. The gem price counts only for upgrades flagged
        // for gems, and those need both currencies at once.
        if (row.button)
            row.button->interactable =
                coins <= data->data.money && (!upgrade->gems || gems <= data->data.gems);
    }
}

// Both outputs are set before the checks, so they can be non-null when the result is false; the
// return value alone tells whether a level was bought. A key without a saved entry is refused,
// although UpgradeHelper::GetLevel reads it as level 0.
bool UpgradeUIHelper::TryPurchaseUpgrade(const std::string& key, const Upgrade*& upgrade,
                                         UpgradeData*& entry, bool isFree) {
    upgrade = nullptr;
    entry = nullptr;
    DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    if (!gm) return false;
    entry = UpgradeHelper::FindEntry(data->data.upgradeData, key);
    upgrade = gm->upgradesData.Find(key);
    if (!upgrade || !entry) return false;

    const int next = entry->level + 1;
    const float coins = upgrade->CalculateUpgradeCost(*gm, next);
    const float gems = static_cast<float>(upgrade->CalculateUpgradeGems(*gm, next));
    if (!isFree && (coins > data->data.money || (upgrade->gems && data->data.gems < gems)))
        return false;
    // The maximum itself can be reached: with a maximum of 5, level 4 may go to 5, while level 5
    // would need 6 and is refused. This holds for free upgrades too, which skip just the price
    // check.
    if (next > upgrade->MaxLevel()) return false;

    entry->level = next;
    if (!isFree)
        if (GameManager* game = GameManager::Instance.get()) {
            game->SpendCoin(coins);
            if (upgrade->gems) game->SpendGems(gems);
        }
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayCoinsSpendSound();
    return true;
}

// Call this after the level has been raised. An entry that went from 2 to 3 holds 3 here, so the
// old value is computed at 2 and the new one at 3.
void UpgradeUIHelper::ShowUpgradePopup(const UpgradeData& entry, const Upgrade& upgrade,
                                       const std::string& icon, const std::string& key) {
    const PopupManager* popups = PopupManager::Instance.get();
    auto* popup = popups ? dynamic_cast<UpgradePopup*>(popups->popupUpgrade) : nullptr;
    if (!popup) return;
    const int level = entry.level;
    popup->SetupUpgrade(level, icon, key,
                        ValueWithUnit(upgrade.CalculateUpgrade(level - 1), upgrade.currency),
                        ValueWithUnit(upgrade.CalculateUpgrade(level), upgrade.currency));
}

// The two maximums may come from different rows, so the button can show while some upgrades are
// still affordable. With highest prices of 500 coins and 20 gems and a balance of 300 and 20, only
// coins are short and the label asks for coins.
void UpgradeUIHelper::CheckShopButton(float highestGoldCost, float highestGemCost,
                                      engine::Object* button, engine::Text* label) {
    const DataManager* data = DataManager::Instance.get();
    if (!data) return;
    const bool coinsShort = data->data.money < highestGoldCost;
    const bool gemsShort = data->data.gems < highestGemCost;
    if (!coinsShort && !gemsShort) {
        SetShown(button, false);
        return;
    }
    SetShown(button, true);
    const char* key = coinsShort && gemsShort ? "upgrade.get_gems_and_coins"
                      : coinsShort            ? "upgrade.get_coins"
                                              : "upgrade.get_gems";
    SetText(label, fmt::format("<bounce>{}</bounce>", data->translations.t(key)));
}

}  // namespace game
