#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/common/ObjectPool.h"

#include <vector>

namespace engine {
class Object;
}

namespace game {

class Crafter;
class Drone;
class Enemy;

/// Spawns the current level's drones, holds the stats they share, and hands out targets so
/// that two drones never chase the same zombie.
class DronesManager final : public engine::Component {
public:
    static inline engine::Handle<DronesManager> Instance;

    static constexpr const char* kDroneTemplate = "Drone";
    static constexpr float kSpawnSpread = 4;

    Crafter* crafter = nullptr;
    engine::Object* dronesContainer = nullptr;  // spawn centre
    std::vector<PoolTemplate> droneTemplates;
    std::vector<Drone*> drones;
    float maxAmmo = 0;
    float damage = 0;

    void Setup();
    void UpdateStats();
    void SpawnDrone(int num);
    void RemoveDrones(int num);
    Enemy* GetTargetFor(const Drone* requester) const;

    int CreationOrder() const override { return -40; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Routine SetupNextFrame();
    bool IsReservedByAnotherDrone(const Enemy* enemy, const Drone* requester) const;

    engine::RoutineHandle setupRoutine;
};

}  // namespace game
