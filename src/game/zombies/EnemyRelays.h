#pragma once

#include "engine/scene/Component.h"

namespace game {

class Enemy;
class EnemyBig;
class EnemyBoss;

/// The clips of a zombie play on its animated child; these small parts sit there and hand the
/// clips' events on to the zombie itself.
class EnemyHelper final : public engine::Component {
public:
    Enemy* enemy = nullptr;
    void OnAnimationEvent(std::string_view name) override;
};

/// The death clip's events: the skull, and the return to the pool at its end.
class EnemyDeath final : public engine::Component {
public:
    Enemy* enemy = nullptr;
    void OnAnimationEvent(std::string_view name) override;
};

class EnemyBigAttack final : public engine::Component {
public:
    EnemyBig* enemyBig = nullptr;
    void OnAnimationEvent(std::string_view name) override;
};

class EnemyBossAttack final : public engine::Component {
public:
    EnemyBoss* enemyBoss = nullptr;
    void OnAnimationEvent(std::string_view name) override;
};

}  // namespace game
