/*
 * Translates the names of animation events into calls on the zombie: each relay compares the name
 * with those it knows, and ignores an unknown name or any event that comes while its pointer is
 * null.
 */
#include "game/zombies/EnemyRelays.h"

#include "game/zombies/EnemyKinds.h"

namespace game {

void EnemyHelper::OnAnimationEvent(std::string_view name) {
    if (!enemy) return;
    if (name == "SpawnInsects")
        enemy->SpawnInsects();
    else if (name == "FinishedSpawning")
        enemy->FinishedSpawning();
    else if (name == "AreaDamage")
        enemy->AreaDamage();
    else if (name == "ShootDamage")
        enemy->ShootDamage();
    else if (name == "MaybeFindNewTarget")
        enemy->MaybeFindNewTarget();
    else if (name == "InsectExplode")
        enemy->InsectExplode();
}

// DestroyEnemy moves the zombie to its parking position, so the clip has to send PlaceSkull before
// Death for the skull to land where the head fell.
void EnemyDeath::OnAnimationEvent(std::string_view name) {
    if (!enemy) return;
    if (name == "Death")
        enemy->DestroyEnemy();
    else if (name == "PlaceSkull")
        enemy->PlaceSkull();
}

void EnemyBigAttack::OnAnimationEvent(std::string_view name) {
    if (!enemyBig) return;
    if (name == "Attack")
        enemyBig->Attack();
    else if (name == "AttackFinished")
        enemyBig->AttackFinished();
}

void EnemyBossAttack::OnAnimationEvent(std::string_view name) {
    if (!enemyBoss) return;
    if (name == "Attack")
        enemyBoss->Attack();
    else if (name == "AttackFinished")
        enemyBoss->AttackFinished();
}

}  // namespace game
