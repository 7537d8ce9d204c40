#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace scenes {

/// The progression between waves on the HUD's managers, bound to the buttons that it shows as
/// features unlock and to their badges, and the auto-merge button's two looks and count. Call it
/// once the HUD is built and before the popups, which hand it their own widgets.
void BuildProgression(engine::Scene& scene, engine::Object& managers);

}  // namespace scenes
