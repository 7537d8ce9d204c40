#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

namespace game {

class PowerupIdle;
struct Powerup;

/// The power-ups as the player sees them between waves: whether each is unlocked in this level,
/// and the way to unlock or upgrade it.
class PowerupsIdle final : public engine::Component {
public:
    std::string entryTemplate;           // scene: the entry template
    std::vector<PowerupIdle*> powerups;  // the entries, reused in order

    void CreateButtons();
    void UpdateValues();

protected:
    // Coins that came while the list was hidden (a battle's rewards) count when it shows again.
    void OnEnable() override;
};

/// One power-up between waves: locked with its price, or unlocked. Pressing it opens the unlock
/// popup or, once unlocked, its upgrades.
class PowerupIdle final : public engine::Component {
public:
    // Scene references.
    engine::Object* stateLocked = nullptr;
    engine::Object* stateUnlocked = nullptr;
    engine::Button* button = nullptr;
    engine::Text* textCost = nullptr;
    engine::Image* iconLocked = nullptr;
    engine::Image* iconUnlocked = nullptr;

    Powerup* powerup = nullptr;
    std::string id;

    void Setup(const std::string& powerupId, Powerup& record);
    void CheckState();
    void ShowDetail();
};

}  // namespace game
