#pragma once

#include "game/menus/UIPopup.h"
#include "game/save/SaveValues.h"
#include "game/upgrades/UpgradeUIHelper.h"

#include <string>

namespace engine {
class Object;
class Text;
class Toggle;
}  // namespace engine

namespace game {

/// The upgrade menu: the armory, tower and drone upgrades on three tabs, one row each with its
/// level, its value now and next and the price of the next level. A row's button buys that level
/// and puts it to work in the battle at once; the reward chain grants levels through it for free.
class UpgradeMenu final : public UIPopup {
public:
    /// Seconds between two looks at whether the shop shortcut is needed.
    static constexpr float kShopCheckInterval = 3;
    /// The lesson that opening the menu finishes, and the wait before the next one.
    static constexpr int kTutorialStep = 6;
    static constexpr float kNextLessonDelay = 2;

    // Scene references.
    std::string rowTemplate;
    engine::Object* containerUpgrades = nullptr;
    engine::Toggle* toggleTower = nullptr;
    engine::Toggle* toggleArmory = nullptr;
    engine::Toggle* toggleDrones = nullptr;
    engine::Object* checkmarkTower = nullptr;
    engine::Object* checkmarkArmory = nullptr;
    engine::Object* checkmarkDrones = nullptr;
    engine::Object* buttonShop = nullptr;
    engine::Text* textShop = nullptr;

    std::string category = "armory";
    UpgradeUIHelper::UpgradeList upgradeToShow;
    UpgradeUIHelper::RowList upgradesDict;
    float highestGemCost = 0;
    float highestGoldCost = 0;

    /// Shows the menu on a tab.
    void OpenCategory(const std::string& newCategory);
    /// A tab was chosen.
    void ChangeCategory(const std::string& newCategory);
    void UpdateValues();
    /// Buys (or, from the reward chain, grants) the next level of an upgrade.
    void Upgrade(const std::string& key, bool isFree);
    void OpenShop();
    void Hide() override;

    /// The icon name of an upgrade key; "" for a key without one.
    static std::string GetIcon(const std::string& key);

protected:
    void OnEnable() override;

private:
    void CreateButtons();
    void CheckShopButton();

    Date _nextUpdate;
};

}  // namespace game
