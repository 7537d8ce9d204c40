#pragma once

namespace engine {
class Object;
}

namespace scenes {

/// The pooled drone "Drone" (its rig with the firing relay, its refill bar and its gun) and its
/// shot "Bullet_drone_01".
void RegisterDroneTemplates();

/// Puts the drones' manager on the battle scene's managers object, spawning around the given
/// centre, and gives the pool the drone shots it keeps ready.
void AddDronesManager(engine::Object& managers, engine::Object* dronesContainer);

inline constexpr const char* kDroneBulletTemplate = "Bullet_drone_01";

}  // namespace scenes
