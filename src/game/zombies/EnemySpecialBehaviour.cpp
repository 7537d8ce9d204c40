/*
 * Runs the clocks of two kinds: the queen's repeated laying and the insect's single change to
 * berserk. OnSetup draws a random delay from the wave data, and Tick counts it off and then calls
 * back into the zombie. OnSetup has to run before each life, because the timers survive from the
 * last one.
 */
#include "game/zombies/EnemySpecialBehaviour.h"

#include "game/common/GameRandom.h"
#include "game/config/Waves.h"
#include "game/data/DataManager.h"
#include "game/zombies/Enemy.h"

namespace game {

namespace {

const Waves& CurrentWaves() {
    // Static, so that the returned reference stays valid when there is no game data.
    static const Waves none;
    const DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    return gm ? gm->wavesData : none;
}

}  // namespace

float QueenEnemySpecialBehaviour::NextDelay(const Enemy& enemy) {
    const Waves& waves = CurrentWaves();
    return GameRandom::Instance().Range(waves.z7SpawnMinTime, waves.z7SpawnMaxTime) +
           enemy.SpawnAnimationDuration();
}

void QueenEnemySpecialBehaviour::OnSetup(Enemy& enemy) {
    spawnTimer = 0;
    spawnDelay = NextDelay(enemy);
}

void QueenEnemySpecialBehaviour::Tick(Enemy& enemy, float deltaTime) {
    if (enemy.IsShocked() || enemy.SpawnAnimationActive()) return;
    spawnTimer += deltaTime;
    if (spawnTimer < spawnDelay) return;
    spawnTimer = 0;
    spawnDelay = NextDelay(enemy);
    enemy.TriggerSpawnAnimation();
}

void InsectEnemySpecialBehaviour::OnSetup(Enemy&) {
    const Waves& waves = CurrentWaves();
    berserkScheduled = true;
    berserkTimer = GameRandom::Instance().Range(waves.z8BerserkMinTime, waves.z8BerserkMaxTime);
}

void InsectEnemySpecialBehaviour::Tick(Enemy& enemy, float deltaTime) {
    if (enemy.IsShocked() || enemy.IsBerserk() || !berserkScheduled) return;
    berserkTimer -= deltaTime;
    if (berserkTimer > 0) return;
    // Cleared so that the change comes once per setup; only OnSetup arms it again.
    berserkScheduled = false;
    enemy.EnableInsectBerserkMode(CurrentWaves().z8BerserkSpeedBoost);
}

}  // namespace game
