#pragma once

#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <string>

namespace engine {
class Animator;
class Image;
class Object;
}  // namespace engine

namespace game {

class DroneFlight;
class Enemy;

enum class DroneState : std::int32_t {
    Idle = 0,
    ReturningToCrafter = 1,
    Load = 2,
    Attack = 3,
    Scout = 4
};

/// A flying helper of the base: it circles the crafter, flies out at the zombies inside the
/// crafter's range and shoots them, and comes back to refill when its ammunition runs out.
class Drone final : public engine::Component {
public:
    static constexpr float IdleDestinationRefreshInterval = 0.15f;
    static constexpr float AttackDestinationRefreshInterval = 0.1f;
    static constexpr float ReturnDestinationRefreshInterval = 0.15f;
    static constexpr float kShootDistanceSquared = 9;  // three units
    static constexpr float kCheckInterval = 0.5f;

    engine::Animator* animator = nullptr;
    Enemy* _target = nullptr;
    engine::Object* canvasObject = nullptr;
    engine::Image* fillObject = nullptr;
    engine::Object* shootObject = nullptr;
    engine::Object* _crafter = nullptr;
    float ellipseWidth = 4;
    float ellipseHeight = 2;
    float orbitSpeed = 1;
    std::string _bullet = "Bullet_drone_01";
    float ammo = 0;
    float rof = 1;
    float _rofTimer = 0;
    float _refillTimer = 5;
    DroneFlight* ai = nullptr;
    DroneState _state = DroneState::Idle;
    float angle = 0;
    float maxSpeedIdle = 1.5f;
    float maxSpeedAttack = 5;
    float _idleTimer = 0;
    float _scoutTimer = 0;
    float _scoutTime = 2;
    float destinationRefreshTimer = 0;

    Enemy* CurrentTarget() const { return _target; }
    float maxAmmo() const;
    float damage() const;

    void Setup();
    void Shoot();
    void SetState(DroneState state);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine CheckState();
    void RefreshDestination(glm::vec3 destination, float interval);
    void ShowRefill(bool shown, float fill);
    glm::vec3 CrafterPosition() const;
    bool Arrived() const;

    engine::RoutineHandle checkRoutine;
};

/// On the drone's animated child: the firing clip's event fires the drone's bullet.
class DroneAnimationHelper final : public engine::Component {
public:
    Drone* drone = nullptr;

    void Shoot();
    void OnAnimationEvent(std::string_view name) override;
};

}  // namespace game
