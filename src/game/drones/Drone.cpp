/*
 * Runs a drone as a state machine with two drivers: Update moves it and advances timers each
 * frame, and CheckState decides every half second whether to leave Idle or Scout. The usual round
 * is return, idle until refilled, then attack or scout, and back when the ammunition is gone.
 * SetState does the entry work of a state, so changes must go through it. Firing takes two steps:
 * Update triggers the animation, and the clip's event reaches Shoot, which launches the bullet.
 */
#include "game/drones/Drone.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "game/buildings/Bullet.h"
#include "game/common/AnimationHash.h"
#include "game/common/ObjectPool.h"
#include "game/drones/Crafter.h"
#include "game/drones/DroneFlight.h"
#include "game/drones/DronesManager.h"
#include "game/world/GameManager.h"
#include "game/zombies/Enemy.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <numbers>

namespace game {

namespace {

constexpr float kBulletSpeed = 8;
constexpr float kScoutRadiusShare = 0.8f;
constexpr float kOrbitLift = 2;

engine::Object* FindCrafter() {
    GameManager* game = GameManager::Instance.get();
    return game ? game->FindCrafter() : nullptr;
}

const Crafter* ManagersCrafter() {
    const DronesManager* manager = DronesManager::Instance.get();
    return manager ? manager->crafter : nullptr;
}

bool CrafterHasTargets() {
    const Crafter* crafter = ManagersCrafter();
    return crafter && !crafter->targets.empty();
}

}  // namespace

float Drone::maxAmmo() const {
    const DronesManager* manager = DronesManager::Instance.get();
    return manager ? manager->maxAmmo : 0;
}

float Drone::damage() const {
    const DronesManager* manager = DronesManager::Instance.get();
    return manager ? manager->damage : 0;
}

void Drone::OnCreate() {
    ai = object().GetComponent<DroneFlight>();
    // Each drone gets its own orbit and start angle, so several do not circle in step.
    ellipseWidth = engine::Random::Range(3.0f, 5.0f);
    ellipseHeight = engine::Random::Range(1.5f, 3.0f);
    orbitSpeed = engine::Random::Range(0.8f, 1.3f);
    angle = engine::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    ShowRefill(false, 0);
}

void Drone::Setup() {
    ammo = 0;
    // Looked up before SetState, which sends the drone to it.
    _crafter = FindCrafter();
    SetState(DroneState::ReturningToCrafter);
    // An inactive drone gets its routine from OnEnable instead.
    if (isActiveAndEnabled() && !checkRoutine) checkRoutine = StartRoutine(CheckState());
}

void Drone::OnEnable() {
    if (!checkRoutine) checkRoutine = StartRoutine(CheckState());
}

void Drone::OnDisable() {
    StopRoutine(checkRoutine);
    checkRoutine.Reset();
    // A drone enabled again in Attack then finds no target and picks a fresh one.
    _target = nullptr;
    ShowRefill(false, 0);
}

void Drone::ShowRefill(bool shown, float fill) {
    if (canvasObject && canvasObject->activeSelf() != shown) canvasObject->SetActive(shown);
    if (shown && fillObject) fillObject->fillAmount = fill;
}

glm::vec3 Drone::CrafterPosition() const {
    return _crafter ? _crafter->position() : object().position();
}

bool Drone::Arrived() const {
    return ai && ai->reachedDestination();
}

void Drone::SetState(DroneState state) {
    _state = state;
    // Lets the first RefreshDestination in the new state act at once.
    destinationRefreshTimer = 0;
    switch (state) {
        case DroneState::Attack: {
            const DronesManager* manager = DronesManager::Instance.get();
            _target = manager ? manager->GetTargetFor(this) : nullptr;
            if (_target) {
                if (ai) ai->maxSpeed = maxSpeedAttack;
            } else {
                // Nothing to attack: with 7 of 10 rounds the drone goes to refill, with 10 it
                // scouts. Neither state enters Attack again from here, so the nested call ends.
                SetState(ammo < maxAmmo() ? DroneState::ReturningToCrafter : DroneState::Scout);
            }
            break;
        }
        case DroneState::Scout: {
            _scoutTimer = 0;
            _scoutTime = engine::Random::Range(1.5f, 2.5f);
            const Crafter* crafter = ManagersCrafter();
            const float radius = kScoutRadiusShare * (crafter ? crafter->Range() : 0);
            // A uniform point of the disc around the crafter.
            const float theta = engine::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
            // The root evens out the density: with a radius of 12, a draw of 0.25 gives 6, so a
            // quarter of the points fall in the inner quarter of the area.
            const float r = radius * std::sqrt(engine::Random::Value());
            const glm::vec3 centre = CrafterPosition();
            if (ai)
                ai->SetDestination(
                    {centre.x + r * std::cos(theta), centre.y + r * std::sin(theta), 0});
            break;
        }
        case DroneState::ReturningToCrafter:
            if (_crafter && ai) ai->SetDestination(_crafter->position());
            break;
        case DroneState::Idle:
            _idleTimer = 0;
            // Filled on entry, though CheckState holds the drone here until _idleTimer passes
            // _refillTimer.
            ammo = maxAmmo();
            if (_crafter && ai) ai->SetDestination(_crafter->position());
            if (ai) ai->maxSpeed = maxSpeedIdle;
            break;
        case DroneState::Load:
            break;
    }
}

void Drone::RefreshDestination(glm::vec3 destination, float interval) {
    destinationRefreshTimer -= engine::Time::deltaTime();
    if (destinationRefreshTimer > 0) return;
    destinationRefreshTimer = interval;
    if (ai) ai->SetDestination(destination);
}

void Drone::Update() {
    const float dt = engine::Time::deltaTime();
    // Counts in every state, so a drone coming from elsewhere may fire as soon as it is in
    // position.
    _rofTimer += dt;
    switch (_state) {
        case DroneState::Idle: {
            if (!_crafter) _crafter = FindCrafter();
            if (!_crafter) return;
            _idleTimer += dt;
            angle += orbitSpeed * dt;
            // After 2 of 5 seconds the bar shows 0.4; at 5 it is hidden.
            ShowRefill(_idleTimer < _refillTimer, _idleTimer / _refillTimer);
            const glm::vec3 centre = _crafter->position();
            RefreshDestination({centre.x + std::cos(angle) * ellipseWidth,
                                centre.y + std::sin(angle) * ellipseHeight + kOrbitLift, 0},
                               IdleDestinationRefreshInterval);
            break;
        }
        case DroneState::ReturningToCrafter:
            if (_crafter)
                RefreshDestination(_crafter->position(), ReturnDestinationRefreshInterval);
            if (Arrived()) SetState(DroneState::Idle);
            break;
        case DroneState::Attack: {
            if (!_target || !_target->IsActive()) {
                // Entering Attack again picks the next target or leaves the state; the return
                // matters because _target may now be null.
                SetState(DroneState::Attack);
                return;
            }
            const glm::vec3 here = object().position();
            const glm::vec3 toTarget = _target->object().position() - here;
            // Having arrived is not enough, since the destination may lag behind a moving target;
            // the target itself must be within three units.
            if (Arrived() && _rofTimer >= rof &&
                glm::dot(toTarget, toTarget) < kShootDistanceSquared) {
                _rofTimer = 0;
                // Only starts the clip; the bullet and the ammunition are handled in Shoot.
                if (animator) animator->SetTrigger(AnimationHash::Shoot);
                if (shootObject && _target->aimBody) {
                    const glm::vec3 aim = _target->aimBody->position() - here;
                    shootObject->SetRotation(std::atan2(aim.y, aim.x) * 180 /
                                             std::numbers::pi_v<float>);
                }
            }
            RefreshDestination(_target->object().position(), AttackDestinationRefreshInterval);
            break;
        }
        case DroneState::Scout:
            if (Arrived()) {
                // The wait runs only at the chosen point; entering Scout again then draws a new
                // point and wait.
                _scoutTimer += dt;
                if (_scoutTimer > _scoutTime) SetState(DroneState::Scout);
            }
            break;
        case DroneState::Load:
            break;
    }
}

engine::Routine Drone::CheckState() {
    while (true) {
        co_await engine::Seconds{kCheckInterval};
        if (_state == DroneState::Scout && CrafterHasTargets()) {
            SetState(DroneState::Attack);
        } else if (_state == DroneState::Idle && _idleTimer > _refillTimer) {
            ShowRefill(false, 0);
            // The ammunition test fails if maxAmmo rose during the refill; the drone then scouts
            // first.
            SetState(CrafterHasTargets() && ammo >= maxAmmo() ? DroneState::Attack
                                                              : DroneState::Scout);
        }
    }
}

void Drone::Shoot() {
    // The clip's event can arrive after the target was cleared; then no round is spent.
    if (!_target) return;
    ObjectPoolManager* pool = ObjectPoolManager::Instance.get();
    if (Bullet* bullet = pool ? pool->GetPooledObject<Bullet>(_bullet) : nullptr) {
        bullet->object().SetPosition(shootObject ? shootObject->position() : object().position());
        bullet->object().SetRotation(0);
        bullet->Init(_target, _target->aimBody, damage(), kBulletSpeed, false, _bullet, true);
        // Lets the crafter's scan drop an enemy that shots in flight will finish: with health 10
        // and damage 4, the third bullet makes 12.
        _target->damageOnWay += damage();
    }
    ammo -= 1;
    // The last round sends the drone home even if the target still lives.
    if (ammo <= 0) SetState(DroneState::ReturningToCrafter);
}

void DroneAnimationHelper::Shoot() {
    if (drone) drone->Shoot();
}

void DroneAnimationHelper::OnAnimationEvent(std::string_view name) {
    if (name == "Shoot") Shoot();
}

}  // namespace game
