#pragma once

namespace engine {
class Scene;
}

namespace scenes {

/// The intro: three pictures of the story, one after another, then the battle. The player may
/// skip it, or read and accept the terms of use first. It is a first scene too, so it brings
/// the managers that live for the whole run.
void BuildIntroScene(engine::Scene& scene);

}  // namespace scenes
