/*
 * Turns the switch of a power-up into effects on the field. ActivatePowerup and DeactivatePowerup
 * set isActive and hand over to InformForPowerup, which picks the effect by id and lights the
 * indicator. Longer effects run as routines that gather the zombies afresh into one shared list
 * for each round of damage. Nukes of the power-up and of the blessing both go through ThrowNuke,
 * which marks a zombie and leaves the damage to a delayed RadiusDamage. The fire is a separate
 * object that switches the map's masks as it is enabled and disabled.
 */
#include "game/powerups/GamePowerupManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Numbers.h"
#include "engine/navigation/PathAgent.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/common/AnimationHash.h"
#include "game/common/GameRandom.h"
#include "game/common/MonoBehaviorExtensions.h"
#include "game/config/Powerup.h"
#include "game/data/DataManager.h"
#include "game/menus/UIBoosterActive.h"
#include "game/progression/GameProgressionManager.h"
#include "game/upgrades/UpgradeHelper.h"
#include "game/waves/EnemyManager.h"
#include "game/world/GameManager.h"
#include "game/world/MapManager.h"
#include "game/zombies/Enemy.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace game {
namespace {

float UpgradeValue(std::string_view key, float fallback) {
    const DataManager* data = DataManager::Instance.get();
    if (!data || !data->gm()) return fallback;
    return UpgradeHelper::GetCurrentValue(*data->gm(), data->data.upgradeData, key, fallback);
}

float PowerupDuration(const std::string& id) {
    const DataManager* data = DataManager::Instance.get();
    if (!data || !data->gm()) return 0;
    return UpgradeHelper::GetPowerupDuration(*data->gm(), data->data.upgradeData, id);
}

bool WaveRunning() {
    const EnemyManager* waves = EnemyManager::Instance.get();
    return waves && waves->waveActive;
}

void RefreshTowers() {
    if (GameManager* game = GameManager::Instance.get()) game->UpgradeTowers(false);
}

// The share of a zombie's current health that a nuke takes at this distance from its centre.
float NukeShare(float distance) {
    // Each limit belongs to the nearer band: exactly 2 still takes 0.66. No outer limit is tested
    // here; RadiusDamage passes only distances below its radius, so with a radius of 3 the last
    // band covers 2 to 3.
    if (distance <= 1) return 1.0f;
    if (distance <= 2) return 0.66f;
    return 0.33f;
}

}  // namespace

void GamePowerupManager::OnCreate() {
    MonoBehaviorExtensions::SetupSingleton(*this, Instance, false);
    if (fireRain) fireRainEffect = fireRain->GetComponent<FireRain>();
}

void GamePowerupManager::Start() {
    ObjectPoolManager* pool = ObjectPoolManager::Instance.get();
    if (pool && !nukeExplosion.name.empty())
        pool->EnsureRegistered(nukeExplosion, kNukePoolMinimum);
}

// Returns a list shared by all callers and rebuilt on every call, so a loop over it must not call
// this again. Being a copy, it keeps the loop steady when a hit changes the wave's own list.
const std::vector<Enemy*>& GamePowerupManager::CollectActiveEnemies() {
    activeEnemiesScratch.clear();
    if (const EnemyManager* waves = EnemyManager::Instance.get())
        for (Enemy* enemy : waves->enemies)
            if (enemy && enemy->IsActive()) activeEnemiesScratch.push_back(enemy);
    return activeEnemiesScratch;
}

void GamePowerupManager::ActivatePowerup(const std::string& id, Powerup& powerup) {
    if (GameProgressionManager* progression = GameProgressionManager::Instance.get())
        progression->IncreaseQuestProgress("powerup_used", 1);
    powerup.isActive = true;
    InformForPowerup(id, powerup);
}

void GamePowerupManager::DeactivatePowerup(const std::string& id, Powerup& powerup) {
    powerup.isActive = false;
    InformForPowerup(id, powerup);
}

void GamePowerupManager::InformForPowerup(const std::string& id, Powerup& powerup) {
    const bool on = powerup.isActive;
    if (id == "zombie_emp") {
        for (Enemy* enemy : CollectActiveEnemies()) enemy->Shock(on, false);
    } else if (id == "zombie_nuke") {
        if (on) {
            // The fallback of 0 throws nothing and keeps the division below away from zero. With a
            // duration of 10 and a count of 4 the gap is 2.5, so nukes are thrown at 0, 2.5, 5 and
            // 7.5 seconds.
            const float count = UpgradeValue("zombie_nuke_number", 0);
            if (count > 0) {
                const float duration = PowerupDuration(id);
                nukeRun = StartRoutine(ThrowNukes(count, duration / count));
            }
        } else {
            ClearNukes();
        }
    } else if (id == "battle_drums" || id == "tower_frenzy") {
        RefreshTowers();
    } else if (id == "skyfall") {
        ShowFireRain(on);
        // The routine keeps this pointer across its waits, so the Powerup has to stay in place
        // until the routine ends.
        if (on) StartRoutine(DealDamageFireRainPowerup(&powerup));
    } else {
        return;
    }
    ShowIndicator(id, on);
}

void GamePowerupManager::ShowIndicator(const std::string& id, bool on) {
    for (std::size_t i = 0; i < kIndicatorIds.size(); ++i)
        if (id == kIndicatorIds[i] && powerupGame[i]) powerupGame[i]->SetActive(on);
}

void GamePowerupManager::ShowFireRain(bool on) {
    if (fireRain) fireRain->SetActive(on);
}

void GamePowerupManager::CloseFireRain() {
    if (fireRain && fireRainEffect) fireRainEffect->Close();
}

engine::Routine GamePowerupManager::ThrowNukes(float count, float interval) {
    // A fractional count throws one more: 2.5 nukes are three throws.
    for (int thrown = 0; static_cast<float>(thrown) < count; ++thrown) {
        if (thrown > 0) co_await engine::Seconds{interval};
        ThrowNuke();
    }
}

// Aims at the first active zombie in wave order that has no nukeTarget mark yet, then marks it so
// that the next throw picks another. With none left the throw is lost, not postponed.
void GamePowerupManager::ThrowNuke() {
    const EnemyManager* waves = EnemyManager::Instance.get();
    if (!waves) return;
    Enemy* target = nullptr;
    for (Enemy* enemy : waves->enemies)
        if (enemy && enemy->IsActive() && !enemy->nukeTarget) {
            target = enemy;
            break;
        }
    if (!target) return;
    target->nukeTarget = true;
    // A copy of the position: the blast stays where the zombie stood at the throw, even if it
    // walks on.
    const glm::vec3 point = target->object().position();

    engine::Object* effect = nullptr;
    if (ObjectPoolManager* pool = ObjectPoolManager::Instance.get();
        pool && !nukeExplosion.name.empty())
        effect = pool->GetPooledObject(nukeExplosion);
    if (effect) {
        if (nukeContainer) effect->SetParent(nukeContainer, false);
    } else if (!nukeExplosion.name.empty() &&
               engine::World::Get().HasTemplate(nukeExplosion.name)) {
        effect = engine::World::Get().Instantiate(nukeExplosion.name, nukeContainer);
    }
    if (effect) {
        effect->SetPosition(point);
        effect->SetRotation(0);
        effect->SetActive(true);
    }
    // Started with or without an effect, and apart from nukeRun, so stopping the run does not call
    // back a blast already on its way.
    StartRoutine(RadiusDamage(point, kNukeRadius));
}

engine::Routine GamePowerupManager::RadiusDamage(glm::vec3 point, float radius) {
    co_await engine::Seconds{kNukeDelay};
    // Gathered after the delay: who is hit depends on where the zombies stand at the blast, not at
    // the throw. A distance of exactly radius is spared.
    for (Enemy* enemy : CollectActiveEnemies()) {
        const float distance = glm::distance(enemy->object().position(), point);
        if (distance < radius) enemy->NukeEnemy(NukeShare(distance));
    }
}

void GamePowerupManager::ClearNukes() {
    StopRoutine(nukeRun);
    if (!nukeContainer) return;
    // Copy first: destroying or re-parenting changes the list being walked.
    const std::vector<engine::Object*> effects = nukeContainer->children();
    for (engine::Object* effect : effects) {
        if (effect->GetComponent<ObjectPoolHandle>())
            effect->SetActive(false);
        else
            engine::World::Get().Destroy(*effect);
    }
}

void GamePowerupManager::StartThrowingNukes() {
    StartRoutine(BlessingNukes());
}

void GamePowerupManager::StopThrowingNukes() {
    blessingNukes = false;
}

engine::Routine GamePowerupManager::BlessingNukes() {
    if (blessingNukes) co_return;
    blessingNukes = true;
    while (activeBlessing && blessingNukes) {
        co_await engine::Seconds{activeBlessing->cooldown};
        ThrowNuke();
    }
}

engine::Routine GamePowerupManager::DealDamageFireRainPowerup(Powerup* powerup) {
    // The upgrade value is damage per second, split over the ticks: 50 gives 10 per hit, with five
    // hits 0.2 seconds apart. kSkyfallTicksPerSecond and kFireRainInterval must therefore change
    // together. The value is read once, so a change during the skyfall counts only for the next
    // one.
    const float damage = UpgradeValue("skyfall_damage", 0) / kSkyfallTicksPerSecond;
    while (true) {
        if (!WaveRunning() || !powerup->isActive) {
            CloseFireRain();
            co_return;
        }
        for (Enemy* enemy : CollectActiveEnemies()) enemy->Hit(damage, false, true);
        co_await engine::Seconds{kFireRainInterval};
    }
}

void GamePowerupManager::StartFireRain() {
    ShowFireRain(true);
    StartRoutine(DealDamageFireRain());
}

engine::Routine GamePowerupManager::DealDamageFireRain() {
    const EnemyManager* waves = EnemyManager::Instance.get();
    const float alive = waves ? static_cast<float>(waves->enemyCount) : 0.0f;
    // Fixed at the start from the count at that moment, with halves going to the even number: 25
    // zombies leave 2, 35 leave 4, and 4 leave none.
    const int toRemain = engine::SaturatingCast<int>(
        std::nearbyint(kContinueFireRainSurvivors * alive));  // half to even
    GameRandom& random = GameRandom::Instance();
    while (true) {
        waves = EnemyManager::Instance.get();
        if (!WaveRunning() || !waves || toRemain >= waves->enemyCount) {
            CloseFireRain();
            co_return;
        }
        // Every zombie gets a fresh draw in each round, 5 percent of its full health on average,
        // so the wave thins out unevenly.
        for (Enemy* enemy : CollectActiveEnemies())
            enemy->Hit(random.Range(0.0f, kContinueFireRainMaxHit * enemy->maxHealth), false, true);
        co_await engine::Seconds{kFireRainInterval};
    }
}

void GamePowerupManager::RemoveBlessingHeadShot() {
    if (!activeBlessing) return;
    // With 3 shots left the third call ends the blessing; later calls then stop at the test above.
    if (--blessingHeadShots <= 0) EndBlessing();
}

void GamePowerupManager::RemoveBlessingEmpShot() {
    if (!activeBlessing) return;
    if (--blessingEmpShots <= 0) EndBlessing();
}

void GamePowerupManager::EndBlessing() {
    if (boosterActive) boosterActive->CleanUp();
    activeBlessing.reset();
}

void GamePowerupManager::StopEnemies() {
    for (Enemy* enemy : CollectActiveEnemies())
        if (enemy->ai) enemy->ai->agent().canMove = false;
}

void GamePowerupManager::ResumeEnemies() {
    for (Enemy* enemy : CollectActiveEnemies())
        if (enemy->ai) enemy->ai->agent().canMove = true;
}

void FireRain::OnCreate() {
    if (!animator) animator = object().GetComponent<engine::Animator>();
}

void FireRain::OnEnable() {
    if (MapManager* map = MapManager::Instance.get()) map->SetFireRainMasksActive(true);
}

void FireRain::OnDisable() {
    if (MapManager* map = MapManager::Instance.get()) map->SetFireRainMasksActive(false);
}

void FireRain::Close() {
    // With an animator the hiding waits for the motion's event, which reaches Hide through
    // OnAnimationEvent. Without one no event would come, so the object is hidden directly.
    if (animator)
        animator->SetTrigger(AnimationHash::Close);
    else
        Hide();
}

void FireRain::Hide() {
    if (MapManager* map = MapManager::Instance.get()) map->SetFireRainMasksActive(false);
    object().SetActive(false);
}

void FireRain::OnAnimationEvent(std::string_view name) {
    if (name == kHideEvent) Hide();
}

}  // namespace game
