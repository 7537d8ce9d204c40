#pragma once

#include "game/menus/UIPopup.h"

#include <string>

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

namespace game {

struct Powerup;

/// The unlock popup of a locked power-up: what it does, how long it acts and cools down, and the
/// coins that unlock it in this level.
class PowerupDetail final : public UIPopup {
public:
    // Scene references.
    Powerup* powerup = nullptr;
    engine::Text* textTitle = nullptr;
    engine::Text* textDesc = nullptr;
    engine::Text* textCost = nullptr;
    engine::Text* textCooldown = nullptr;
    engine::Text* textDuration = nullptr;
    engine::Button* buttonUnlock = nullptr;
    engine::Image* icon = nullptr;
    engine::Object* duration = nullptr;  // the running-time row
    std::string id;

    void Setup(const std::string& powerupId, Powerup& record);
    void CheckState();
    void Buy();

    /// The power-up is unlocked in the current level.
    static bool IsUnlocked(const std::string& powerupId);
};

}  // namespace game
