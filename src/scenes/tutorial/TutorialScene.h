#pragma once

namespace engine {
class Scene;
}

namespace scenes {

/// The guides of the battle's interface: the tutorial's text box, next button and arrow over
/// everything else, its hooks on the start button and the wall's health bar, and the quests menu.
/// Call it last, once the interface's canvas and its popups exist.
void BuildTutorial(engine::Scene& scene);

}  // namespace scenes
