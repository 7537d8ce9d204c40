#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/save/SaveValues.h"
#include "game/save/UpgradeData.h"

namespace game {

/// One placed building of a level's layout: a tower or the crafter, on its slot.
struct LevelBuilding {
    LevelBuilding() = default;
    LevelBuilding(Text nodeType, std::int32_t level, const std::array<float, 3>& position,
                  float bullets, std::int32_t buildSlot)
        : nodeType(std::move(nodeType)),
          level(level),
          bullets(bullets),
          position_x(position[0]),
          position_y(position[1]),
          position_z(position[2]),
          buildSlot(buildSlot) {}

    Text nodeType;  // "Tower" or "Crafter"
    std::int32_t level = 0;
    float bullets = 0;  // ammunition held
    float position_x = 0;
    float position_y = 0;
    float position_z = 0;
    std::int32_t buildSlot = 0;  // index of the building slot

    bool operator==(const LevelBuilding&) const = default;
};

/// A running power-up of a saved level; levels are always saved without any.
struct ActivePowerup {
    Text powerupType;
    float duration = 0;

    bool operator==(const ActivePowerup&) const = default;
};

/// A zombie of a saved level; levels are always saved without any.
struct EnemyData {
    std::int32_t enemyType = 0;
    float health = 0;
    float speed = 0;
    float position_x = 0;
    float position_y = 0;
    float position_z = 0;

    bool operator==(const EnemyData&) const = default;
};

/// The saved state of one map level: its wave, kills, timers, camera and layout, and, while it is
/// not the current level, its own coins, upgrades, power-ups and wall expansions.
struct LevelData {
    std::int32_t level = 0;
    std::int32_t zombiesKilled = 0;
    bool initialized = false;
    std::int32_t productionUpgrade = 0;
    std::int32_t storageUpgrade = 0;
    std::int32_t collectUpgrade = 0;
    float money = 0;
    double lastCalced = 0;
    std::int32_t wave = 0;
    float spawnTime = 0;
    float timeInterval = 0;
    bool hasCameraState = false;
    float cameraPositionX = 0;
    float cameraPositionY = 0;
    float cameraOrthographicSize = 0;
    std::vector<LevelBuilding> buildings;
    std::vector<BuildData> buildData;
    std::vector<UpgradeData> upgradeData;
    std::vector<Text> powerupUnlocked;
    std::vector<ActivePowerup> powerups;
    std::vector<EnemyData> enemies;
    std::vector<std::int32_t> wallExtends;
    std::vector<std::int32_t> wallBarricades;
    std::vector<std::int32_t> wallAdditions;

    bool operator==(const LevelData&) const = default;
};

}  // namespace game
