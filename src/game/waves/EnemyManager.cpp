/*
 * Keeps the tallies and the list of zombies in play, finds the plan for a wave, and hands a won
 * wave to EnemyFlowManager. A change in numbers goes through UpdateEnemy, which settles the
 * tallies first, then asks CheckWaveEnd, then redraws the counter. The list of pointers is kept
 * apart from the tallies: RemoveEnemy touches only the list. Setup has to run before a wave is
 * composed, because it registers the templates with the pool and builds the sorted wave keys used
 * past the end of the plan.
 */
#include "game/waves/EnemyManager.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Text.h"
#include "game/common/AnimationHash.h"
#include "game/common/EventManager.h"
#include "game/common/GameRandom.h"
#include "game/common/MonoBehaviorExtensions.h"
#include "game/data/DataManager.h"
#include "game/hud/EnemyUIManager.h"
#include "game/waves/EnemyFlowManager.h"
#include "game/world/GameManager.h"
#include "game/zombies/Enemy.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

// The list starts present but empty; an absent one is the sign of a cancelled wave.
EnemyManager::EnemyManager() : zombiesList(std::vector<EnemySpawn>{}) {}

void EnemyManager::OnCreate() {
    MonoBehaviorExtensions::SetupSingleton(*this, Instance, false);
}

const Level* EnemyManager::CurrentLevel() const {
    const DataManager* data = DataManager::Instance.get();
    return data && data->curLevel ? &*data->curLevel : nullptr;
}

void EnemyManager::Setup() {
    enemies.clear();
    enemyCount = 0;
    if (ObjectPoolManager* pool = ObjectPoolManager::Instance.get())
        for (const PoolTemplate& zombieTemplate : enemyTemplates)
            if (!zombieTemplate.name.empty()) pool->EnsureRegistered(zombieTemplate, 1);
    crafter = nullptr;
    crafterPosition = {0, 0, 0};
    allWavesKeys.clear();
    for (const auto& [key, plan] : GetCurrentWavePlan()) allWavesKeys.push_back(key);
    // The keys must be in ascending order, since a wave beyond the plan picks among the last
    // entries as the final waves.
    std::sort(allWavesKeys.begin(), allWavesKeys.end());
}

const Dictionary<int, EnemyManager::WavePlan>& EnemyManager::GetCurrentWavePlan() const {
    static const Dictionary<int, WavePlan> none;
    const Level* level = CurrentLevel();
    // The level's own plan replaces the shared one as a whole here, whereas TryGetWavePlan falls
    // back wave by wave.
    if (level && !level->wavesPlan.empty()) return level->wavesPlan;
    const DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    return gm ? gm->wavePlan : none;
}

bool EnemyManager::TryGetWavePlan(int waveNumber, const WavePlan*& list) const {
    list = nullptr;
    if (const Level* level = CurrentLevel())
        if (const WavePlan* own = level->wavesPlan.Find(waveNumber)) {
            // A level that plans only waves 1 to 5 still gets wave 6 from the shared plan, if that
            // has one.
            list = own;
            return true;
        }
    const DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    if (!gm) return false;
    list = gm->wavePlan.Find(waveNumber);
    return list != nullptr;
}

void EnemyManager::UpdateEnemy(int count) {
    enemyCount += count;
    curZombies += count;
    if (count < 0) {
        // With a count of -1, enemyCount drops by one, both kill tallies rise by one, and the
        // event carries 1.
        enemyKilled -= count;
        killedZombies -= count;
        EventManager::ExecuteEvent<int>(EventManagerEnum::ENEMY_KILLED, -count);
        if (EnemyUIManager* hud = EnemyUIManager::Instance.get(); hud && hud->animatorEnemy)
            hud->animatorEnemy->SetTrigger(AnimationHash::Active);
    }
    CheckWaveEnd();
    UpdateEnemyText();
}

void EnemyManager::CheckWaveEnd() {
    // A won wave stays active while its victory menu is open; the spawner's idle passes must not
    // win it again.
    if (!waveActive || spawning || enemyCount > 0 || waveWon) return;
    // A wall that fell (the last bomber took it down, or a drone got the last
    // zombie behind the game-over screen) leaves the wave undecided until the
    // player retries or continues.
    const GameManager* game = GameManager::Instance.get();
    if (game && game->gameOver) return;
    if (EnemyFlowManager* flow = EnemyFlowManager::Instance.get()) flow->StartFinishedWave(true);
}

void EnemyManager::RemoveEnemy(Enemy* enemy) {
    const auto found = std::find(enemies.begin(), enemies.end(), enemy);
    if (found != enemies.end()) enemies.erase(found);
}

std::string EnemyManager::EnemyCounterText() const {
    if (spawning) return fmt::format("{0}", totalZombies - killedZombies);
    return enemyCount > 0 ? fmt::format("{}", enemyCount) : "0";
}

void EnemyManager::UpdateEnemyText() {
    EnemyUIManager* hud = EnemyUIManager::Instance.get();
    if (hud && hud->enemyText) hud->enemyText->SetText(EnemyCounterText());
}

bool EnemyManager::GetGemChance() const {
    const Level* level = CurrentLevel();
    const float chance = level ? level->battle_gems_change : 0;
    return GameRandom::Instance().Range(0.0f, 1.0f) < chance;
}

void EnemyManager::ForEachEnemyInRange(glm::vec3 position, float range, const Enemy* originEnemy,
                                       const std::function<void(Enemy&)>& action) {
    if (!action) return;
    // The action may take zombies out of the list (it kills them), so walk a
    // snapshot.
    const std::vector<Enemy*> snapshot = enemies;
    // Squares are compared, and a zombie exactly at the range is left out: with range 3, an offset
    // of (3, 0, 0) gives 9, which is not below 9.
    const float rangeSquared = range * range;
    for (Enemy* enemy : snapshot) {
        // A zombie killed by an earlier action is still in the snapshot, so its state is checked
        // again at its turn.
        if (!enemy || enemy == originEnemy || enemy->isDeleting || !enemy->IsActive()) continue;
        const glm::vec3 offset = enemy->object().position() - position;
        if (offset.x * offset.x + offset.y * offset.y + offset.z * offset.z < rangeSquared)
            action(*enemy);
    }
}

void EnemyManager::KillEnemies() {
    // Walking from the back keeps a removal from shifting zombies not yet visited.
    for (std::size_t i = enemies.size(); i-- > 0;) {
        if (i >= enemies.size()) continue;  // a removal may shorten the list by more than one
        Enemy* enemy = enemies[i];
        if (enemy && enemy->object().activeInHierarchy()) enemy->KillEnemy();
    }
}

void EnemyManager::CancelPendingSpawns() {
    // With no list at all, the spawner's next pass stops before it looks for a zombie or the
    // wave's end.
    zombiesList.reset();
    spawning = false;
}

void EnemyManager::ClearWavePlan() {
    // An empty list still counts as a finished one, so the next pass ends spawning and asks
    // whether the wave is won.
    if (zombiesList) zombiesList->clear();
}

}  // namespace game
