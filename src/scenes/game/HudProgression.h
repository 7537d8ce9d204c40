#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace scenes {

/// The progression between waves, on the battle's managers, bound to the HUD's buttons that it
/// shows, hides and badges as features unlock.
void AddProgression(engine::Scene& scene, engine::Object& managers);

}  // namespace scenes
