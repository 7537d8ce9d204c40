#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/common/ObjectPool.h"
#include "game/config/Dictionary.h"
#include "game/config/WaveData.h"
#include "game/waves/EnemySpawn.h"

#include <glm/vec3.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace game {

class Enemy;
struct Level;

/// The battle's keeper of zombies. At the press of the start button it turns the wave plan into
/// the zombies of one wave, each placed on a ring around the crafter outside the wall, fixes how
/// tough each kind is this wave, and lets a spawner put them on the field in passes, never more
/// than 150 alive at once. It holds the list of zombies in play that every shooter walks, counts
/// them in and out, shows how many are left, and hands the end of a wave to the flow manager when
/// the last zombie of a fully spawned wave is gone.
class EnemyManager final : public engine::Component {
public:
    static inline engine::Handle<EnemyManager> Instance;

    static constexpr int MaxSpawnPositionAttempts = 12;
    static constexpr float MinSpawnDistanceFromCrafter = 4.0f;
    static constexpr float MinSpawnDistanceFromBuilding = 3.25f;
    static constexpr float MinSpawnDistanceFromBuildingSlot = 2.5f;
    static constexpr float kSpawnPassInterval = 5;        // seconds between passes
    static constexpr float kBlessingWaitInterval = 0.1f;  // while the blessing offer is open

    using WavePlan = std::vector<WaveData>;

    // Templates by EnemyTypeUtility::GetTemplateIndex: nine kinds, then the rare walker.
    std::vector<PoolTemplate> enemyTemplates;

    int enemyCount = 0;
    int enemyKilled = 0;
    int wave = 0;
    float spawnTime = 0;
    float timeInterval = 0;
    bool waveActive = false;
    glm::vec3 crafterPosition{0, 0, 0};
    std::vector<Enemy*> enemies;
    float waveGoldCollected = 0;
    bool watchedAd = false;
    float z1Base = 0, z2Base = 0, z3Base = 0, b1Base = 0, z4Base = 0, z5Base = 0, z6Base = 0,
          z7Base = 0, z8Base = 0;
    bool blessingOption = false;
    int maxZombies = 150;
    int curZombies = 0;
    int curZombieIndex = 0;
    int totalZombies = 0;
    int killedZombies = 0;
    std::optional<std::vector<EnemySpawn>> zombiesList;  // empty after a cancellation
    engine::Object* crafter = nullptr;
    float minOffset = 0;
    float maxOffset = 0;
    std::vector<int> allWavesKeys;
    bool spawning = false;
    // Set from the moment a wave is won until the next one starts: a shot still in the air then
    // no longer reaches the wall.
    bool waveWon = false;

    EnemyManager();

    void Setup();
    const Dictionary<int, WavePlan>& GetCurrentWavePlan() const;
    bool TryGetWavePlan(int waveNumber, const WavePlan*& list) const;
    void StartWave();
    int TotalZombies() const { return totalZombies; }
    void UpdateEnemy(int count);
    void RemoveEnemy(Enemy* enemy);
    void UpdateEnemyText();
    /// What the zombie counter reads: planned minus removed while spawning, then those alive.
    std::string EnemyCounterText() const;
    bool GetGemChance() const;
    void ForEachEnemyInRange(glm::vec3 position, float range, const Enemy* originEnemy,
                             const std::function<void(Enemy&)>& action);
    void SpawnEnemyObject(const EnemySpawn& enemySpawn, Enemy* spawnerEnemy);
    void KillEnemies();
    void CancelPendingSpawns();
    void ClearWavePlan();
    /// Ends the wave as won when its spawning is over, none of its zombies is left and the wall
    /// stands. Each count and each spawner pass asks; a continue after the game over may ask at
    /// once instead of at the spawner's next pass.
    void CheckWaveEnd();

    // --- composition and spawning ---
    void GetOffsets();
    void GetNumberOfEnemies();
    glm::vec3 GetDirectionPosition(float angle);
    glm::vec3 GetValidSpawnPosition(glm::vec3 centre, float minRadius, float maxRadius,
                                    glm::vec3 fallback);
    bool TryGetNearestWalkablePosition(glm::vec3 point, glm::vec3& result) const;
    bool IsValidEnemySpawnPosition(glm::vec3 point) const;
    bool IsTooCloseToPlayerStructures(glm::vec3 point) const;
    static bool IsTooCloseToStructure(glm::vec3 point, const engine::Object* structure,
                                      float minDistance);
    void GetBaseStats();
    void SpawnEnemies();
    bool CanSpawn() const;

    int CreationOrder() const override { return -40; }

protected:
    void OnCreate() override;

private:
    engine::Routine ZombieSpawner();
    const Level* CurrentLevel() const;

    engine::RoutineHandle spawner;
};

}  // namespace game
