#pragma once

namespace engine {
class Scene;
}

namespace scenes {

/// The first scene: the data manager and the analytics manager, which live on for the whole run,
/// and the loading screen with its logo, bar and quote.
void BuildLoadingScreen(engine::Scene& scene);

}  // namespace scenes
