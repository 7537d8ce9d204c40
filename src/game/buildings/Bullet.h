#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Object;
}

namespace game {

class Enemy;

/// A pooled homing shot. It follows an aim point on a zombie, lands its damage there and goes back
/// to the pool. Whoever fires it books that damage as pending on the zombie.
class Bullet final : public engine::Component {
public:
    engine::Object* particle2 = nullptr;  // extra sparkle, only with effects

    /// The caller places the bullet at its muzzle first and books the damage right after.
    void Init(Enemy* enemy, engine::Object* target, float damage, float speed, bool isHeadshot,
              const std::string& bulletName, bool effects);

    static constexpr float kArrivalDistance = 0.1f;

protected:
    void Start() override;
    void Update() override;

private:
    Enemy* enemy = nullptr;
    engine::Object* target = nullptr;  // the aim point followed
    engine::Object* self = nullptr;
    float damage = 0;
    float speed = 0;  // world units per second
    bool isHeadshot = false;
    bool effects = true;
};

}  // namespace game
