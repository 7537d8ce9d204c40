#pragma once

#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

namespace game {

/// The shooter's goo ball: it flies straight to a point on the wall and hurts the wall there.
class EnemyBullet final : public engine::Component {
public:
    static constexpr float kArrivalDistance = 0.1f;
    static constexpr const char* kPoolName = "Bullet_Shooter";
    static constexpr const char* kExplosionPoolName = "Bullet_Shooter_explosion";

    glm::vec3 targetPosition{0, 0, 0};
    float damage = 0;
    float speed = 0;  // world units per second

    void Init(glm::vec3 target, float damageAmount, float flightSpeed);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Object* self = nullptr;
};

}  // namespace game
