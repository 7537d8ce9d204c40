#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace scenes {

/// The quests menu over the battle's interface: a scrolling list of quest cards, registered with
/// the popup manager.
void BuildQuestMenu(engine::Scene& scene, engine::Object& canvas);

}  // namespace scenes
