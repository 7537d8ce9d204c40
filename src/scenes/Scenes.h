#pragma once

namespace scenes {

/// Registers every scene and template of the game with the world.
void RegisterAll();

}  // namespace scenes
