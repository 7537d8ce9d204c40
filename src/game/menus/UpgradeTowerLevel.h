#pragma once

#include "game/menus/UIPopup.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

namespace game {

struct Upgrade;

/// The level every new tower starts at, bought with gems; each level waits until the player has
/// come far enough through the waves.
class UpgradeTowerLevel final : public UIPopup {
public:
    static constexpr const char* kKey = "tower_start_level";
    static constexpr int kAmmoPerLevel = 10;

    // Scene references.
    engine::Text* textTitle = nullptr;
    engine::Text* textDescription = nullptr;
    engine::Text* textLevel = nullptr;
    engine::Object* lockIcon = nullptr;
    engine::Text* textCost = nullptr;
    engine::Text* progressText = nullptr;
    engine::Image* progressFill = nullptr;
    engine::Button* buttonUpgrade = nullptr;

    /// The next level is within reach: far enough through the waves and enough gems.
    bool CanUpgrade();
    void Upgrade();
    void UpdateValues();

    /// The total wave progress that a start level needs before its next one can be bought.
    static int GetMinWave(int level);

protected:
    void OnEnable() override;

private:
    const game::Upgrade* Record();

    const game::Upgrade* upgrade = nullptr;
};

}  // namespace game
