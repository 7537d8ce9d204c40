#pragma once

#include "game/common/ObjectPool.h"

#include <vector>

namespace engine {
class Object;
}

namespace scenes {

/// The zombies: one template a kind, "Zombie_z1" to "Zombie_z8", "Zombie_b1" and the rare walker
/// "Zombie_rare", each its rig with the kind's heads, bodies and colours, a health bar, the coin
/// popup, aim points and a walker on the grid; the shooter's goo ball "Bullet_Shooter" with its
/// splash "Bullet_Shooter_explosion", and the skull "ZombieSkull" that the dead leave behind.
void RegisterZombieTemplates();

/// The zombie templates in the order the zombie manager indexes them: nine kinds, then the rare
/// walker.
std::vector<game::PoolTemplate> ZombieTemplates();

/// Puts the zombie and wave managers on the battle scene's managers object and gives the pool
/// the goo balls, splashes and skulls it keeps ready.
void AddZombieManagers(engine::Object& managers);

inline constexpr const char* kShooterBulletTemplate = "Bullet_Shooter";
inline constexpr const char* kShooterSplashTemplate = "Bullet_Shooter_explosion";
inline constexpr const char* kSkullTemplate = "ZombieSkull";

}  // namespace scenes
