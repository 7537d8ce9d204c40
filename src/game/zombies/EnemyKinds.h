#pragma once

#include "game/zombies/Enemy.h"

namespace game {

/// One class per kind, so that a template says by its component what it holds. Only the two wall
/// smashers add anything: their blow.
class EnemyNormal final : public Enemy {};
class EnemyCrawl final : public Enemy {};
class EnemyBloober final : public Enemy {};
class EnemyBomber final : public Enemy {};
class EnemyShooter final : public Enemy {};
class EnemyQueen final : public Enemy {};
class EnemyInsect final : public Enemy {};

/// The crusher pounds the wall for as long as it stands beside it.
class EnemyBig final : public Enemy {
public:
    float attackStrength = 10;  // wall damage per blow

    void Attack();
    void AttackFinished();
};

/// The boss pounds the wall a few times, walks off towards the crafter for a while, then comes
/// back for another round.
class EnemyBoss final : public Enemy {
public:
    float attackStrength = 15;  // wall damage per blow

    void Attack();
    void AttackFinished();

protected:
    void Start() override;
};

}  // namespace game
