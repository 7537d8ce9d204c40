#pragma once

#include "game/menus/UIPopup.h"
#include "game/upgrades/UpgradeUIHelper.h"

#include <string>

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

namespace game {

struct Upgrade;
struct UpgradeData;

/// The wall's upgrades. Its health is bought in steps; every few steps make a new wall level, and
/// each completed level brings a small gift of gems. Every purchase also unlocks one addition to
/// the wall, revealed when the popup closes.
class UpgradeWall final : public UIPopup {
public:
    static constexpr const char* kWallKey = "wall_hp";
    static constexpr float kGiftDelay = 1;  // seconds from the purchase to the gift
    static constexpr int kGiftMin = 1;
    static constexpr int kGiftMax = 5;       // gems, inclusive
    static constexpr int kTutorialStep = 8;  // the lesson that opening the popup finishes

    // Scene references.
    std::string rowTemplate;
    engine::Object* containerUpgrades = nullptr;
    engine::Text* progressText = nullptr;
    engine::Image* progressFill = nullptr;
    engine::Text* textCurLevel = nullptr;
    engine::Text* textNextLevel = nullptr;
    engine::Object* buttonShop = nullptr;
    engine::Text* textShop = nullptr;
    UIPopup* rewardPopup = nullptr;
    engine::Text* rewardTextDiamond = nullptr;

    int rewardDiamond = 0;  // the last gift
    std::string category = "wall";
    UpgradeUIHelper::UpgradeList upgradeToShow;
    UpgradeUIHelper::RowList upgradesDict;
    float highestGemCost = 0;
    float highestGoldCost = 0;

    void UpdateValues();
    /// The wall's health upgrade can be bought right now.
    bool CanUpgradeWallHP();
    void Upgrade(const std::string& key);
    void CheckShopButton();
    void OpenShop();
    void Hide() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CreateButtons();
    int StepsPerLevel() const;
    void GiveGift();
    engine::Routine ShowRewardPopup(float seconds);

    const game::Upgrade* wallUpgrade = nullptr;
    int pendingGift = 0;  // drawn, not yet paid
};

}  // namespace game
