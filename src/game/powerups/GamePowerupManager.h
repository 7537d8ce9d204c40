#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/common/ObjectPool.h"
#include "game/config/BlessingData.h"

#include <glm/vec3.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Object;
}  // namespace engine

namespace game {

class Enemy;
class FireRain;
class Powerups;
class PowerupsIdle;
class UIBoosterActive;
struct Powerup;

/// Carries out the power-ups that the player fires from the battle bar: the shock of every zombie,
/// the nukes, the drums and the frenzy that the towers read, and the skyfall. It also holds what
/// the blessing of the running wave grants (the towers, zombies and workers read these numbers),
/// throws the blessing's nukes, and rains fire on the zombies after a continued game over.
/// How long a power-up lasts is counted by its button; this only follows the switch.
class GamePowerupManager final : public engine::Component {
public:
    static inline engine::Handle<GamePowerupManager> Instance;

    // Indicators of running power-ups, in this order.
    static constexpr std::array<const char*, 5> kIndicatorIds = {
        "zombie_emp", "zombie_nuke", "battle_drums", "tower_frenzy", "skyfall"};
    static constexpr float kNukeRadius = 3;
    static constexpr float kNukeDelay = 0.1f;         // seconds from the throw to the blast
    static constexpr float kFireRainInterval = 0.2f;  // seconds between fire hits
    static constexpr float kSkyfallTicksPerSecond = 5;
    static constexpr float kContinueFireRainSurvivors = 0.1f;  // share of the wave left standing
    static constexpr float kContinueFireRainMaxHit = 0.1f;     // share of full health per hit
    static constexpr int kNukePoolMinimum = 2;

    // Scene references.
    Powerups* powerups = nullptr;
    PowerupsIdle* powerupsIdle = nullptr;
    std::array<engine::Object*, 5> powerupGame{};
    engine::Object* containerPowerupsBattle = nullptr;
    engine::Object* containerPowerupIdle = nullptr;
    PoolTemplate nukeExplosion;
    engine::Object* nukeContainer = nullptr;
    engine::Object* fireRain = nullptr;

    // The blessing of the running wave and what it grants; neutral values without one.
    std::optional<BlessingData> activeBlessing;
    UIBoosterActive* boosterActive = nullptr;
    int blessingHeadShots = 0;
    int blessingEmpShots = 0;
    float blessingRofBonus = 1;    // multiplies the towers' burst period
    float blessingRangeBonus = 1;  // multiplies the towers' range
    float blessingCoinsBonus = 1;  // multiplies the coins of a kill
    bool blessingNukes = false;
    float blessingEpicWorkerModifierSpeed = 1;
    float blessingEpicWorkerModifierCarry = 1;

    FireRain* fireRainEffect = nullptr;

    void ActivatePowerup(const std::string& id, Powerup& powerup);
    void DeactivatePowerup(const std::string& id, Powerup& powerup);
    void RemoveBlessingHeadShot();
    void RemoveBlessingEmpShot();
    void StartThrowingNukes();
    void StopThrowingNukes();
    void StartFireRain();
    void StopEnemies();
    void ResumeEnemies();

    int CreationOrder() const override { return -30; }

protected:
    void OnCreate() override;
    void Start() override;

private:
    const std::vector<Enemy*>& CollectActiveEnemies();
    void InformForPowerup(const std::string& id, Powerup& powerup);
    void ShowIndicator(const std::string& id, bool on);
    void ShowFireRain(bool on);
    void CloseFireRain();
    void ClearNukes();
    void ThrowNuke();
    void EndBlessing();
    engine::Routine ThrowNukes(float count, float interval);
    engine::Routine RadiusDamage(glm::vec3 point, float radius);
    engine::Routine BlessingNukes();
    engine::Routine DealDamageFireRainPowerup(Powerup* powerup);
    engine::Routine DealDamageFireRain();

    std::vector<Enemy*> activeEnemiesScratch;
    engine::RoutineHandle nukeRun;
};

/// The full-screen fire over the field. Its closing motion ends by hiding it.
class FireRain final : public engine::Component {
public:
    static constexpr std::string_view kHideEvent = "Hide";

    engine::Animator* animator = nullptr;

    void Close();
    void Hide();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimationEvent(std::string_view name) override;
};

}  // namespace game
