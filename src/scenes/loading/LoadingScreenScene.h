#pragma once

namespace engine {
class Scene;
}

namespace scenes {

/// The first scene: the logo over the field's grass while the game's data loads.
void BuildLoadingScreen(engine::Scene& scene);

}  // namespace scenes
