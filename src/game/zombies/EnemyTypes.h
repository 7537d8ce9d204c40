#pragma once

namespace game {

/// The nine kinds of zombie, in the order of their templates.
enum class enemyTypes {
    walk = 0,
    crawl = 1,
    big = 2,
    boss = 3,
    bloober = 4,
    bomber = 5,
    shooter = 6,
    queen = 7,
    insect = 8,
};

/// The health and speed a zombie is born with.
struct EnemySpawnStats {
    float health = 0;
    float speed = 0;
};

}  // namespace game
