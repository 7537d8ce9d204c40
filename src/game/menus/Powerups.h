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

class PowerupCell;
struct Powerup;

/// The power-up bar of the battle: one cell per configured power-up, in the configuration's order.
class Powerups final : public engine::Component {
public:
    std::string entryTemplate;           // scene: the cell template
    std::vector<PowerupCell*> powerups;  // the cells, reused in order

    void CreateButtons();
    void UpdateValues();
    /// Every battle starts with all power-ups ready.
    void ResetActive();

    /// The sprite of a power-up's icon; "" when the icon list lacks it.
    static std::string GetIcon(const std::string& id);

protected:
    void OnEnable() override;
};

/// One power-up on the battle bar: ready, running, cooling down or locked. Pressing a ready one
/// starts it; the cell counts its running time and its cooldown in game time.
class PowerupCell final : public engine::Component {
public:
    static constexpr float UiRefreshInterval = 0.1f;

    // Scene references.
    engine::Object* stateNormal = nullptr;
    engine::Object* stateActive = nullptr;
    engine::Object* stateCooldown = nullptr;
    engine::Object* stateDisabled = nullptr;
    engine::Button* button = nullptr;
    engine::Text* textCost = nullptr;  // kept for the scene; the bar never writes it
    engine::Text* textTime = nullptr;
    engine::Text* textCooldownTime = nullptr;
    engine::Image* iconNormal = nullptr;
    engine::Image* iconActive = nullptr;
    engine::Image* iconCooldown = nullptr;
    engine::Image* iconDisabled = nullptr;
    engine::Image* progressFill = nullptr;
    engine::Image* progressFillCooldown = nullptr;

    Powerup* powerup = nullptr;
    float duration = 0;
    float durationPeriod = 0;
    float cooldown = 0;
    float cooldownPeriod = 0;
    bool isCooldown = false;
    std::string id;
    float uiRefreshTimer = 0;
    int lastDurationSecond = -1;
    int lastCooldownSecond = -1;

    void Setup(const std::string& powerupId, Powerup& record);
    void CheckState();
    void Buy();
    void ResetActive();
    bool Unlocked() const;

protected:
    void Update() override;

private:
    void ShowTimer();
    void ShowTimerCooldown();
};

}  // namespace game
