#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace game {

class UpgradeItemView;
struct Upgrade;
struct UpgradeData;

/// What the upgrade menu and the power-up and wall popups share: listing the upgrades of a
/// category as rows, refreshing their prices and values, buying the next level, announcing it in
/// the reward popup, and the shortcut to the shop when something listed is out of reach.
class UpgradeUIHelper {
public:
    /// The listed keys in listing order, with their configuration and their rows.
    using UpgradeList = std::vector<std::pair<std::string, const Upgrade*>>;
    using RowList = std::vector<std::pair<std::string, UpgradeItemView*>>;
    using IconLookup = std::function<std::string(const std::string& key)>;
    using ClickAction = std::function<void(const std::string& key)>;

    UpgradeUIHelper() = delete;

    /// Lists every configured upgrade of the category, reusing the container's rows in order and
    /// copying the row template for more; surplus rows are hidden, never destroyed.
    static void PopulateUpgradeItems(std::string_view category, const std::string& rowTemplate,
                                     engine::Object* container, RowList& rows,
                                     UpgradeList& upgrades, const IconLookup& icon,
                                     const ClickAction& click);

    /// Refreshes every listed row and finds the highest prices still to pay among them.
    static void UpdateUpgradeValues(const UpgradeList& upgrades, const RowList& rows,
                                    float& highestGoldCost, float& highestGemCost, bool showLevels);

    /// Raises the key's level when it can be paid (or is free) and is below its maximum.
    static bool TryPurchaseUpgrade(const std::string& key, const Upgrade*& upgrade,
                                   UpgradeData*& data, bool isFree);

    /// Announces a raised level in the reward popup.
    static void ShowUpgradePopup(const UpgradeData& data, const Upgrade& upgrade,
                                 const std::string& icon, const std::string& key);

    /// Shows the shop shortcut, with what is missing, while a listed price is out of reach.
    static void CheckShopButton(float highestGoldCost, float highestGemCost, engine::Object* button,
                                engine::Text* label);

    /// The sprite of an icon name, or "" when the icon list lacks it.
    static std::string IconSprite(const std::string& iconName);
    /// "{0} {1}" of a value and its unit, as an upgrade's result shows it.
    static std::string ValueWithUnit(float value, const std::string& unit);
    /// A translation with every backslash taken out.
    static std::string WithoutBackslashes(std::string text);
};

}  // namespace game
