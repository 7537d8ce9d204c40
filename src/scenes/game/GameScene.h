#pragma once

namespace engine {
class Scene;
}

namespace scenes {

/// The battle scene "Game": camera, managers, and every map level side by side (only the current
/// one active), each laid out from its file under assets/levels.
void BuildGameScene(engine::Scene& scene);

/// Has the files the battle scene is built from (its levels' layouts, the rigs) read and parsed
/// on threads of their own, so that building it need not.
void ReadGameSceneAhead();

/// Registers the scene "Game" and the templates of its towers, slots and shots.
void RegisterGameScene();

}  // namespace scenes
