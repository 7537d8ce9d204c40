#pragma once

namespace engine {
class Object;
}

namespace scenes {

/// The pooled workers "Worker" and "Worker_epic": a walker on the grid that may cross links, its
/// rig with the pick-up and drop-off relay, the load it carries and its speed-boost lines.
void RegisterWorkerTemplates();

/// Puts the worker manager on the battle scene's managers object and gives the pool the workers
/// it keeps ready.
void AddWorkerManager(engine::Object& managers);

}  // namespace scenes
