#pragma once

#include "game/menus/UIPopup.h"
#include "game/upgrades/UpgradeUIHelper.h"

#include <string>

namespace engine {
class Animator;
class Image;
class Object;
class Text;
}  // namespace engine

namespace game {

struct Powerup;

/// The upgrades of one unlocked power-up: how long it acts, how soon it is ready again, and its
/// own extras such as the number of nukes or the skyfall's fire.
class UpgradePowerup final : public UIPopup {
public:
    // Scene references.
    std::string rowTemplate;
    engine::Object* containerUpgrades = nullptr;
    engine::Text* textTitle = nullptr;
    engine::Text* textDesc = nullptr;
    engine::Object* infoDesc = nullptr;
    engine::Animator* animatorDesc = nullptr;
    engine::Text* textCooldown = nullptr;
    engine::Text* textDuration = nullptr;
    engine::Image* icon = nullptr;

    std::string category = "zombie_nuke";
    UpgradeUIHelper::UpgradeList upgradeToShow;
    UpgradeUIHelper::RowList upgradesDict;
    Powerup* powerup = nullptr;
    std::string id;

    void Setup(const std::string& powerupId, Powerup& record);
    void ShowInfo();
    void ChangeCategory(const std::string& newCategory);
    void UpdateValues();
    void Upgrade(const std::string& key);

    /// The icon name of a power-up's upgrade key; "" for a key without one.
    static std::string GetIcon(const std::string& key);

protected:
    void OnEnable() override;

private:
    void CreateButtons();
};

}  // namespace game
