#pragma once

namespace engine {
class Object;
}

namespace scenes {

/// The level's wall "Wall": under its "Base" the back and front pictures and one collider per
/// section of the oval that the level's layout gives, beside them the additions that wall
/// upgrades unlock. Made under a level root "Level_<n>", it reads that level's layout and gives
/// the root the wall's extension, which describes how the wall grows.
void RegisterWallTemplate();

/// Puts the wall manager on the battle scene's managers object.
void AddWallManager(engine::Object& managers);

inline constexpr const char* kWallTemplate = "Wall";

}  // namespace scenes
