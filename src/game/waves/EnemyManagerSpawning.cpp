// Composing a wave from its plan and putting its zombies on the field.
#include "game/waves/EnemyManager.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"
#include "game/buildings/BuildingSlot.h"
#include "game/common/EventManager.h"
#include "game/common/GameRandom.h"
#include "game/data/DataManager.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UIBoosterSelect.h"
#include "game/powerups/GamePowerupManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/wall/WallManager.h"
#include "game/world/CameraController.h"
#include "game/world/GameManager.h"
#include "game/zombies/Enemy.h"
#include "game/zombies/EnemyTypeUtility.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// The spawn ring grows with the best tower, a little more once the wall has
// grown, within caps.
constexpr float kRingInner = 13, kRingOuter = 15, kRingExpansion = 2;
constexpr float kRingInnerCap = 20, kRingOuterCap = 25;
// Three nested scatters: a group's centre around its point on the ring, a zombie around its
// group's centre, and a child around the zombie that spawned it.
constexpr float kGroupMinRadius = 0.5f, kGroupMaxRadius = 2.5f;
constexpr float kZombieMinRadius = 0, kZombieMaxRadius = 2;
constexpr float kChildMinRadius = 0.1f, kChildMaxRadius = 0.25f;
constexpr float kFullTurn = 6.2831855f;
// Beyond the plan, a wave repeats one of the plan's last waves, made larger.
constexpr int kRepeatedTailWaves = 7;
// More than any wave of the game ever sends, even far into the endless waves.
constexpr int kMostZombiesInAWave = 10000;

const GameData* Data() {
    const DataManager* data = DataManager::Instance.get();
    return data ? data->gm() : nullptr;
}

}  // namespace

// The checks that can refuse the start come before any state is changed, so a refused press leaves
// the previous wave's values as they were.
void EnemyManager::StartWave() {
    DataManager* data = DataManager::Instance.get();
    GameManager* game = GameManager::Instance.get();
    if (data && data->IsLevelCompleted(CurrentLevel())) return;
    if (!game || !game->HasBuiltTower()) return;
    if (GetCurrentWavePlan().empty()) {
        engine::Log::Error("No wave plan: the wave cannot start");
        return;
    }

    waveGoldCollected = 0;
    watchedAd = false;
    // While this flag is set CheckWaveEnd returns at once, so a wave started without clearing it
    // could not be won.
    waveWon = false;
    if (GamePowerupManager* powerups = GamePowerupManager::Instance.get())
        powerups->activeBlessing.reset();
    if (TutorialManager* tutorial = TutorialManager::Instance.get();
        tutorial && tutorial->tutorialMode && tutorial->curStep == 5)
        tutorial->FinishStep();
    GetNumberOfEnemies();
    // The base values must be in place before the spawner runs, because a zombie's health and
    // speed are worked out from them at the moment it is spawned.
    GetBaseStats();
    if (data) data->SendStats("&type=start");

    const GameData* gm = Data();
    // The wave number counts from 0 here, so the first wave is wave 0 and is looked up in the plan
    // under key 1. Setting blessingOption holds the spawner in its short wait until the flag is
    // cleared.
    if (gm && wave >= gm->settings.blessingAfterWave) {
        blessingOption = true;
        const PopupManager* popups = PopupManager::Instance.get();
        if (auto* offer = popups ? dynamic_cast<UIBoosterSelect*>(popups->popupBooster) : nullptr)
            offer->Setup();
    }
    waveActive = true;
    EventManager::ExecuteEvent(EventManagerEnum::BATTLE_START);
    EventManager::ExecuteEvent(EventManagerEnum::GAME_STATE);
    const Level* level = CurrentLevel();
    if (level && level->level == 1 && wave == 0 && gm && gm->settings.zoomOut && game->panAndZoom)
        game->panAndZoom->ShowZoomToUser();

    // A spawner left from the previous wave must go first; two of them would share curZombieIndex
    // and run passes twice as often.
    if (spawner) StopRoutine(spawner);
    spawner = StartRoutine(ZombieSpawner());
}

engine::Routine EnemyManager::ZombieSpawner() {
    spawning = true;
    // The loop has no exit of its own. Once the list is used up, its passes go on asking every
    // five seconds whether the wave is over, and the routine ends only when it is stopped.
    while (true) {
        while (blessingOption) co_await engine::Seconds{kBlessingWaitInterval};
        SpawnEnemies();
        co_await engine::Seconds{kSpawnPassInterval};
    }
}

bool EnemyManager::CanSpawn() const {
    // The first test caps the zombies alive at once; the second stops spawning once as many have
    // been removed as the wave holds.
    return curZombies < maxZombies && killedZombies < totalZombies;
}

void EnemyManager::SpawnEnemies() {
    if (!zombiesList) {
        spawning = false;
        return;
    }
    // Raised again on each pass, then lowered below as soon as the list is used up.
    spawning = true;
    // Spawning never kills, so the list stays as it is during the pass.
    for (std::size_t i = curZombieIndex; i < zombiesList->size(); ++i) {
        // When the cap is reached the rest of the loop changes nothing, and curZombieIndex stays
        // at the first zombie still waiting. With 200 planned and a cap of 150, the first pass
        // sends entries 0 to 149; after 20 kills the next pass sends 150 to 169.
        if (!CanSpawn()) continue;
        // The index moves on before the attempt, so an entry that cannot be spawned is passed over
        // and not tried again.
        ++curZombieIndex;
        SpawnEnemyObject((*zombiesList)[i], nullptr);
    }
    if (curZombieIndex >= static_cast<int>(zombiesList->size())) {
        spawning = false;
        // A wave whose zombies all failed to appear, or that had none, is won now.
        CheckWaveEnd();
        UpdateEnemyText();
    }
}

// A planned zombie comes with a null spawnerEnemy and uses its stored position; one brought forth
// by another zombie passes that zombie and is placed beside it. Each early return happens before
// the list and the tallies are touched, so a zombie that fails to appear is not counted as alive.
void EnemyManager::SpawnEnemyObject(const EnemySpawn& enemySpawn, Enemy* spawnerEnemy) {
    const GameData* gm = Data();
    GameRandom& random = GameRandom::Instance();
    const bool rareAllowed = gm && wave >= gm->settings.rareZombieAfterWave;
    const bool rare = rareAllowed && random.Range(0.0f, 1.0f) < gm->settings.rareZombieChance;

    const int index = EnemyTypeUtility::GetTemplateIndex(enemySpawn.enemyType, rare);
    if (index < 0 || index >= static_cast<int>(enemyTemplates.size())) return;
    const PoolTemplate& zombieTemplate = enemyTemplates[index];
    ObjectPoolManager* pool = ObjectPoolManager::Instance.get();
    if (zombieTemplate.name.empty() || !pool) return;
    Enemy* enemy = pool->GetPooledObject<Enemy>(zombieTemplate);
    if (!enemy) return;

    EnemySpawnStats stats =
        EnemyTypeUtility::GetSpawnStats(*this, enemySpawn.enemyType, wave, rare);
    if (const DataManager* data = DataManager::Instance.get(); data && gm) {
        // The bonuses are fractions on top of 1 and multiply with the death modifier: 100 health
        // with a bonus of 0.2 and a modifier of 1.5 becomes 180. Speed takes only its own bonus.
        if (gm->settings.undefeated) {
            stats.health *= 1 + data->data.bonusHealth;
            stats.speed *= 1 + data->data.bonusSpeed;
        }
        if (gm->settings.deathMode && data->data.currentDeathModifier > 1)
            stats.health *= data->data.currentDeathModifier;
    }

    glm::vec3 position = enemySpawn.position;
    if (spawnerEnemy) {
        const glm::vec3 mother = spawnerEnemy->object().position();
        position = GetValidSpawnPosition(mother, kChildMinRadius, kChildMaxRadius, mother);
        // The plan did not count this child, so the total grows with it; otherwise its later
        // removal would make the counter and CanSpawn run out too early.
        ++totalZombies;
    }
    engine::Object& zombie = enemy->object();
    if (auto* agent = zombie.GetComponent<engine::PathAgent>())
        agent->Teleport(position, true);
    else
        zombie.SetPosition(position);
    zombie.SetRotation(0);

    // Stats, list and tallies are settled before the zombie is switched on, so whatever begins on
    // activation finds them ready.
    enemy->Setup(stats.health, stats.speed);
    enemies.push_back(enemy);
    UpdateEnemy(1);
    zombie.SetActive(true);
}

// --- composition
// -------------------------------------------------------------------------------

void EnemyManager::GetOffsets() {
    GameManager* game = GameManager::Instance.get();
    // If no crafter is found, the last known one and its position stay in use.
    if (engine::Object* found = game ? game->FindCrafter() : nullptr) {
        crafter = found;
        crafterPosition = found->position();
    }
    const float best = game ? static_cast<float>(std::max(1, game->FindHighestNodeLevel())) : 1;
    const DataManager* data = DataManager::Instance.get();
    const bool expanded = data && !data->data.wallExtends.empty();
    const float extra = expanded ? kRingExpansion : 0;
    // With a best level of 3 and an extended wall the ring runs from 3 + 13 + 2 = 18 to 3 + 15 + 2
    // = 20. At level 10 the sums are 25 and 27, and the caps bring them down to 20 and 25.
    minOffset = std::min(best + kRingInner + extra, kRingInnerCap);
    maxOffset = std::min(best + kRingOuter + extra, kRingOuterCap);
    // A level's own ring replaces the computed one only when both of its bounds are positive, and
    // the caps do not apply to it.
    if (const Level* level = CurrentLevel();
        level && level->enemySpawnMinOffset > 0 && level->enemySpawnMaxOffset > 0) {
        minOffset = level->enemySpawnMinOffset;
        maxOffset = level->enemySpawnMaxOffset;
    }
}

void EnemyManager::GetNumberOfEnemies() {
    // The ring and the crafter's position must be fresh before any place is chosen below.
    GetOffsets();
    const WavePlan* plan = nullptr;
    float factor = 1;
    if (!TryGetWavePlan(wave + 1, plan) || !plan) {
        const int n = static_cast<int>(allWavesKeys.size());
        plan = nullptr;
        if (n > 0) {
            // With 30 keys the lowest index is 23. The upper bound n must not be drawn itself,
            // since allWavesKeys[n] would lie past the end.
            const int i = GameRandom::Instance().Range(std::max(0, n - kRepeatedTailWaves), n);
            plan = GetCurrentWavePlan().Find(allWavesKeys[i]);
            const GameData* gm = Data();
            const float increase = gm ? gm->settings.waveIncreasePercent : 0;
            // The growth is linear in the waves past the plan. For 30 planned waves and an
            // increase of 0.1, wave index 30 gives 1.1 and index 34 gives 1.5.
            factor = 1 + increase * static_cast<float>(wave - n + 1);
        }
    }
    // Assigning a new list also lifts an earlier cancellation, which had left none.
    zombiesList = std::vector<EnemySpawn>{};
    if (plan) {
        for (const WaveData& entry : *plan) {
            const enemyTypes kind = EnemyTypeUtility::FromWaveEnemyId(entry.enemyType);
            const glm::vec3 centre = GetDirectionPosition(entry.angle);
            // Fractions are dropped: an amount of 5 at a factor of 1.5 is 7.5 and sends 7. An
            // entry that comes to zero, less than zero or no finite number is skipped.
            const float count = std::floor(factor * static_cast<float>(entry.amount));
            if (!std::isfinite(count) || count <= 0) continue;
            // Every zombie's place is chosen now, so a document asking for billions would stall
            // the game for hours: a wave holds no more than any player could ever face.
            const int room = kMostZombiesInAWave - static_cast<int>(zombiesList->size());
            // The cast saturates, so a huge count cannot overflow before it is limited. With 9990
            // zombies listed and 50 asked for, room is 10, 10 are added and a warning is logged.
            const int whole = std::min(engine::SaturatingCast<int>(count), room);
            if (whole < engine::SaturatingCast<int>(count))
                engine::Log::Warning("wave {} asks for {} zombies; {} are sent", wave + 1, count,
                                     whole);
            for (int k = 0; k < whole; ++k)
                zombiesList->push_back({.enemyType = kind,
                                        .position = GetValidSpawnPosition(
                                            centre, kZombieMinRadius, kZombieMaxRadius, centre)});
        }
    }
    killedZombies = curZombies = curZombieIndex = 0;
    // Zombies still alive from before are included, because their removal will raise killedZombies
    // as well.
    totalZombies = static_cast<int>(zombiesList->size()) + enemyCount;
}

glm::vec3 EnemyManager::GetDirectionPosition(float angle) {
    // The angle is in degrees, measured from the positive y axis towards positive x: 0 lies along
    // y, and 90 at a radius of 18 gives an offset of about (18, 0).
    const float a = angle * (3.14159265f / 180.0f);
    const float r = GameRandom::Instance().Range(minOffset, maxOffset);
    const glm::vec3 raw = crafterPosition + glm::vec3(std::sin(a) * r, std::cos(a) * r, 0);
    return GetValidSpawnPosition(raw, kGroupMinRadius, kGroupMaxRadius, raw);
}

// Tries random points around the centre, each moved to the nearest walkable node, and takes the
// first that passes the placement rules. The caller always gets a position, but after twelve
// misses it may be one that breaks those rules.
glm::vec3 EnemyManager::GetValidSpawnPosition(glm::vec3 centre, float minRadius, float maxRadius,
                                              glm::vec3 fallback) {
    GameRandom& random = GameRandom::Instance();
    glm::vec3 snapped;
    for (int attempt = 0; attempt < MaxSpawnPositionAttempts; ++attempt) {
        const float t = random.Range(0.0f, kFullTurn);
        const float r = random.Range(minRadius, maxRadius);
        const glm::vec3 candidate = centre + glm::vec3(std::sin(t) * r, std::cos(t) * r, 0);
        if (TryGetNearestWalkablePosition(candidate, snapped) && IsValidEnemySpawnPosition(snapped))
            return snapped;
    }
    if (TryGetNearestWalkablePosition(fallback, snapped)) {
        if (IsValidEnemySpawnPosition(snapped)) return snapped;
        // On a configured graph a walkable place that breaks the rules is still preferred to a raw
        // point that may not be walkable.
        if (engine::Navigation::World().Graph().IsConfigured()) return snapped;
    }
    return fallback;
}

bool EnemyManager::TryGetNearestWalkablePosition(glm::vec3 point, glm::vec3& result) const {
    const engine::GridGraph& graph = engine::Navigation::World().Graph();
    // Without a configured graph each point counts as walkable and is returned unchanged.
    if (!graph.IsConfigured()) {
        result = point;
        return true;
    }
    const engine::NearestNode nearest =
        graph.Nearest({point.x, point.y}, engine::NearestNodeConstraint{.walkableOnly = true});
    if (!nearest.Found() || !graph.IsWalkable(nearest.node)) return false;
    // Node positions are whole thousandths of a unit, so 12500 becomes 12.5. The height comes from
    // the point passed in.
    const glm::ivec2 thousandths = graph.NodePosition(nearest.node);
    result = {static_cast<float>(thousandths.x) * 0.001f,
              static_cast<float>(thousandths.y) * 0.001f, point.z};
    return true;
}

bool EnemyManager::IsValidEnemySpawnPosition(glm::vec3 point) const {
    WallManager* wall = WallManager::Instance.get();
    // With active wall colliders, a point must lie outside the wall and the straight line from the
    // crafter to it must cross the wall. This relies on crafterPosition having been set by
    // GetOffsets.
    const bool outsideWall = !wall || !wall->HasActiveWallColliders() ||
                             (!wall->IsInsideActiveWall(point) &&
                              wall->DoesSegmentCrossActiveWall(crafterPosition, point));
    return outsideWall && !IsTooCloseToPlayerStructures(point);
}

// Each kind of structure has its own clearance, and inactive buildings and slots keep nothing
// away.
bool EnemyManager::IsTooCloseToPlayerStructures(glm::vec3 point) const {
    if (crafter && IsTooCloseToStructure(point, crafter, MinSpawnDistanceFromCrafter)) return true;
    const GameManager* game = GameManager::Instance.get();
    if (!game) return false;
    if (game->buildingContainer)
        for (const engine::Object* building : game->buildingContainer->children())
            if (building->activeInHierarchy() &&
                IsTooCloseToStructure(point, building, MinSpawnDistanceFromBuilding))
                return true;
    for (const BuildingSlot* slot : game->buildingSlots)
        if (slot && slot->object().activeInHierarchy() &&
            IsTooCloseToStructure(point, &slot->object(), MinSpawnDistanceFromBuildingSlot))
            return true;
    return false;
}

bool EnemyManager::IsTooCloseToStructure(glm::vec3 point, const engine::Object* structure,
                                         float minDistance) {
    if (!structure) return false;
    const engine::Collider2D* collider =
        structure->GetComponentInChildren<engine::Collider2D>(true);
    if (collider) {
        const glm::vec2 here{point.x, point.y};
        if (collider->OverlapPoint(here)) return true;
        // The clearance is measured from the collider's edge, not from the object's position. A
        // round building of radius 2 with a clearance of 3.25 keeps zombies 5.25 from its centre;
        // without a collider it would be 3.25.
        return glm::length(collider->ClosestPoint(here) - here) < minDistance;
    }
    return glm::length(structure->position() - point) < minDistance;
}

void EnemyManager::GetBaseStats() {
    DataManager* data = DataManager::Instance.get();
    GameData* gm = data ? data->gm() : nullptr;
    if (!gm) return;
    const Waves& waves = gm->wavesData;
    z1Base = waves.z1Base, z2Base = waves.z2Base, z3Base = waves.z3Base, b1Base = waves.b1Base;
    z4Base = waves.z4Base, z5Base = waves.z5Base, z6Base = waves.z6Base, z7Base = waves.z7Base;
    z8Base = waves.z8Base;
    std::vector<WavesEnemyModifiers>& modifiers = gm->wavesModifiers;
    // This sorts the loaded game data in place. Applying the entries in wave order lets a later
    // one override an earlier one, and the stable sort lets the last listed win among those for
    // the same wave.
    std::stable_sort(modifiers.begin(), modifiers.end(),
                     [](const auto& a, const auto& b) { return a.wave < b.wave; });
    for (const WavesEnemyModifiers& modifier : modifiers) {
        // Modifiers count waves from 1, so one for wave 10 takes effect from wave index 9 onwards.
        if (wave < modifier.wave - 1) continue;
        auto take = [](float& base, float value) {
            // A value of zero or less means no change. If wave 5 sets z1Base to 150 and wave 10
            // gives 0, the base stays 150 after wave 10.
            if (value > 0) base = value;
        };
        take(z1Base, modifier.z1Base);
        take(z2Base, modifier.z2Base);
        take(z3Base, modifier.z3Base);
        take(b1Base, modifier.b1Base);
        take(z4Base, modifier.z4Base);
        take(z5Base, modifier.z5Base);
        take(z6Base, modifier.z6Base);
        take(z7Base, modifier.z7Base);
        take(z8Base, modifier.z8Base);
    }
}

}  // namespace game
