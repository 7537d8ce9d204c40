#pragma once

#include "game/zombies/EnemyTypes.h"

#include <glm/vec3.hpp>

namespace game {

/// One zombie of a composed wave, waiting to be spawned. Its health and speed are drawn only when
/// it is spawned.
struct EnemySpawn {
    enemyTypes enemyType = enemyTypes::walk;
    float health = 0;
    float speed = 0;
    glm::vec3 position{0, 0, 0};
};

}  // namespace game
