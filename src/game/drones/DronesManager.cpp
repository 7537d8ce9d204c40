/*
 * Rebuilds the set of drones from the upgrade data and picks a target for a drone that asks. Setup
 * puts the work off by one frame; the routine then looks up the crafter, refreshes the stats,
 * registers the pool templates and spawns. The drones list is the shared state: spawning and
 * removal change it, and the target search reads it to see which enemies are taken.
 */
#include "game/drones/DronesManager.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "game/common/MonoBehaviorExtensions.h"
#include "game/data/DataManager.h"
#include "game/drones/Crafter.h"
#include "game/drones/Drone.h"
#include "game/upgrades/UpgradeHelper.h"
#include "game/world/GameManager.h"
#include "game/zombies/Enemy.h"

#include <glm/geometric.hpp>

#include <limits>

namespace game {

namespace {

// The fallback also stands in while the game data is missing, so callers need no check of their
// own.
float UpgradeValue(const char* key, float fallback) {
    const DataManager* data = DataManager::Instance.get();
    const GameData* gameData = data ? data->gm() : nullptr;
    return gameData
               ? UpgradeHelper::GetCurrentValue(*gameData, data->data.upgradeData, key, fallback)
               : fallback;
}

}  // namespace

void DronesManager::OnCreate() {
    MonoBehaviorExtensions::SetupSingleton(*this, Instance, false);
}

void DronesManager::OnDestroy() {
    // A second instance going away must not clear the handle of the registered one.
    if (Instance.get() == this) Instance = {};
}

void DronesManager::Setup() {
    // Two calls within one frame leave a single pending rebuild, the later one.
    StopRoutine(setupRoutine);
    setupRoutine = StartRoutine(SetupNextFrame());
}

engine::Routine DronesManager::SetupNextFrame() {
    co_await engine::NextFrame{};
    GameManager* game = GameManager::Instance.get();
    engine::Object* building = game ? game->FindCrafter() : nullptr;
    crafter = building ? building->GetComponent<Crafter>() : nullptr;
    if (crafter) crafter->UpdateRange();
    UpdateStats();
    // Registration has to come before SpawnDrone, which asks the pool for a template by name.
    if (ObjectPoolManager* pool = ObjectPoolManager::Instance.get())
        for (const PoolTemplate& droneTemplate : droneTemplates)
            if (!droneTemplate.name.empty()) pool->EnsureRegistered(droneTemplate, 1);
    for (auto it = drones.rbegin(); it != drones.rend(); ++it)
        if (*it) (*it)->object().SetActive(false);
    drones = {};
    // The cast cuts off fractions, so 2.9 gives 2 drones; zero or less spawns none.
    const int count = static_cast<int>(UpgradeValue("drones", 0));
    if (count > 0) SpawnDrone(count);
    setupRoutine.Reset();
}

void DronesManager::UpdateStats() {
    // The present value is its own fallback, so a missing upgrade leaves the stat as it was.
    maxAmmo = UpgradeValue("drones_ammo", maxAmmo);
    damage = UpgradeValue("drones_damage", damage);
}

void DronesManager::SpawnDrone(int num) {
    ObjectPoolManager* pool = ObjectPoolManager::Instance.get();
    if (!pool) return;
    const glm::vec3 centre = dronesContainer ? dronesContainer->position() : glm::vec3{0, 0, 0};
    for (int i = 0; i < num; ++i) {
        Drone* drone = pool->GetPooledObject<Drone>(kDroneTemplate);
        // A failed request is skipped, so fewer than num drones may join the list.
        if (!drone) continue;
        drone->object().SetPosition({centre.x + engine::Random::Range(-kSpawnSpread, kSpawnSpread),
                                     centre.y + engine::Random::Range(-kSpawnSpread, kSpawnSpread),
                                     centre.z});
        drone->object().SetRotation(0);
        drone->Setup();
        drones.push_back(drone);
        drone->object().SetActive(true);
    }
}

void DronesManager::RemoveDrones(int num) {
    // The oldest drones go first. A num above the list's size just empties it, and a null entry
    // counts as one removed.
    for (int i = 0; i < num && !drones.empty(); ++i) {
        if (drones.front()) drones.front()->object().SetActive(false);
        drones.erase(drones.begin());
    }
}

bool DronesManager::IsReservedByAnotherDrone(const Enemy* enemy, const Drone* requester) const {
    // The requester is left out so that it can keep its own target; an inactive drone reserves
    // nothing.
    for (const Drone* drone : drones)
        if (drone && drone != requester && drone->object().activeInHierarchy() &&
            drone->CurrentTarget() == enemy)
            return true;
    return false;
}

Enemy* DronesManager::GetTargetFor(const Drone* requester) const {
    if (!crafter || !requester) return nullptr;
    Enemy* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    const glm::vec3 from = requester->object().position();
    for (Enemy* enemy : crafter->targets) {
        // Damage already under way counts: with 30 health, 30 on the way rules the enemy out, 29
        // does not.
        if (!enemy || !enemy->IsActive() || enemy->damageOnWay >= enemy->health ||
            IsReservedByAnotherDrone(enemy, requester))
            continue;
        const glm::vec3 d = enemy->object().position() - from;
        // The squared distance orders enemies just as the distance does: an offset of (3, 4, 0)
        // gives 25 and beats (6, 0, 0) with 36. On a tie the earlier enemy in the list stays.
        const float distance = glm::dot(d, d);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = enemy;
        }
    }
    return best;
}

}  // namespace game
