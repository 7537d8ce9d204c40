#pragma once

namespace scenes {

/// The crafter building "Crafter": the base node that cannot be dragged, its picture with the
/// smoking chimney, the block that walkers go around and the drones' range circle.
void RegisterCrafterTemplate();

inline constexpr const char* kCrafterTemplateName = "Crafter";

}  // namespace scenes
