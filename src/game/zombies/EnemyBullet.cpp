/*
 * Moves a pooled projectile in a straight line to a fixed point, then damages the wall, shows a
 * pooled splash there and switches itself off.
 */
#include "game/zombies/EnemyBullet.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "game/common/ObjectPool.h"
#include "game/wall/WallManager.h"

#include <glm/geometric.hpp>

namespace game {

void EnemyBullet::Init(glm::vec3 target, float damageAmount, float flightSpeed) {
    targetPosition = target;
    damage = damageAmount;
    speed = flightSpeed;
    object().SetActive(true);
}

void EnemyBullet::Start() {
    self = &object();
}

void EnemyBullet::Update() {
    if (!self) self = &object();
    const glm::vec3 position = self->position();
    const glm::vec3 toTarget = targetPosition - position;
    const float distance = glm::length(toTarget);
    const float step = speed * engine::Time::deltaTime();
    // Landing exactly on the target once the step covers the rest prevents overshoot and keeps a
    // zero distance out of the division. At speed 5 and a 0.1 s frame the step is 0.5, so a bullet
    // 0.3 away lands at once.
    self->SetPosition(step >= distance ? targetPosition : position + toTarget / distance * step);
    if (glm::length(targetPosition - self->position()) >= kArrivalDistance) return;

    if (WallManager* wall = WallManager::Instance.get()) wall->DamageWall(damage);
    if (ObjectPoolManager* pool = ObjectPoolManager::Instance.get())
        if (engine::Object* splash = pool->GetPooledObject(kExplosionPoolName)) {
            splash->SetPosition(self->position());
            splash->SetActive(true);
        }
    self->SetActive(false);
}

}  // namespace game
