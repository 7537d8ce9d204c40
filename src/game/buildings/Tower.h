#pragma once

#include "engine/render/Color.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Collider2D;
class Image;
class LineRenderer;
class Object;
}  // namespace engine

namespace game {

class Enemy;
class Node;

/// The gun on a tower node. It takes its numbers from the game manager's tower stats, the running
/// power-ups and the blessing, shows the look of its level, counts down its build time after a
/// purchase, holds the ammunition that workers bring, and fires bursts of homing bullets at the
/// zombies in an oval zone around it, one burst per period. Every shot's damage is booked on its
/// zombie at once, so that no one wastes bullets on a zombie that is already doomed.
class Tower final : public engine::Component {
public:
    engine::Object* shootStart = nullptr;  // the muzzle
    engine::Animator* anim = nullptr;      // of the level look shown
    engine::Animator* refillAnimator = nullptr;
    engine::Object* shootRange = nullptr;  // carries the range circle
    engine::Image* progressBar = nullptr;
    std::vector<engine::Object*> levels;  // looks by level, index 0 = level 1
    engine::Object* building = nullptr;
    engine::Object* buildingOver = nullptr;
    std::vector<engine::Color> fillColors;  // [0] ammunition, [1] building
    engine::Collider2D* floorCollider = nullptr;
    float baseRof = 1;
    float baseSpeed = 10;
    float baseRange = 6;
    float baseBullets = 10;
    float rof = 1;
    float speed = 10;
    float range = 6;
    float damage = 0;
    float accuracy = 0;
    float headshot = 0;
    int maxTargets = 1;
    float bullets = 0;
    float maxBullets = 0;
    bool isActive = false;
    float buildingCountdown = 0;
    float buildingDuration = 0;
    Node* node = nullptr;
    std::vector<Enemy*> targets;
    bool effects = true;

    static constexpr int kMaxLevels = 30;
    static constexpr float MaxBurstSpreadDuration = 0.12f;
    static constexpr float MaxBurstShotDelay = 0.05f;

    void UpgradeStats();
    void UpgradeLevel(int level);
    void SetBuilding();
    void MakeItActive();
    void PrepareForReuse(bool activeState, float currentBullets);
    void UpdateBullets();
    void RefillTrigger();
    void AddBullets(float amount);
    bool IsActive() const;
    bool IsInRange(const engine::Object& target) const;
    void DoCircleRenderer();
    void HideCircleRenderer();

    /// The bullet template of a tower level.
    static std::string GetBullet(int level);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

private:
    engine::Routine StartShootingLater();
    engine::Routine Shooting();
    engine::Routine Shoot();
    void CleanupTargets();
    void FindTargets();
    Enemy* FindTarget() const;
    bool TryShootTarget(Enemy* enemy);
    float EffectiveRange() const;
    int Level() const;

    engine::LineRenderer* shootRangeRenderer = nullptr;
    float renderedRange = -1;
    engine::RoutineHandle shootingCoroutine;
    bool startInitialized = false;
    std::vector<Enemy*> burstTargets;
};

}  // namespace game
