#pragma once

namespace engine {
class Scene;
}

namespace scenes {

/// The first scene: the data manager and the analytics manager, which live on for the whole run,
/// and the loading screen with its logo, bar and quote.
void BuildLoadingScreen(engine::Scene& scene);
/// The managers that live for the whole run (data, analytics, ads, sound, the fonts of each
/// language), made by whichever scene the game starts in.
void BuildRunManagers(engine::Scene& scene);

}  // namespace scenes
