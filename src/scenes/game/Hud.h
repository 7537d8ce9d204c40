#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace scenes {

/// The battle's heads-up display over the field: the counters and settings along the top, the
/// idle layout between waves (start button, side menu, upgrade bar) and the battle layout (wave
/// indicator, footer, speed button, banners, refill offer), the wall's health bar, and the managers
/// that switch between them. Call it once the camera and the battle's managers exist: it fills in
/// their references to the HUD.
void BuildHud(engine::Scene& scene);
/// Hands the battle's progression the HUD objects it keeps up to date: the shop button's badge,
/// and the boost button's timer, its two looks and its badge. Call it once both are built.
void BindProgressionToHud(engine::Scene& scene);

namespace hud {

/// What the builders of the two layouts share.
struct Context {
    engine::Scene& scene;
    engine::Object& canvas;
    engine::Object& managers;
};

void BuildTopBar(const Context& context);
void BuildIdleLayout(const Context& context);
void BuildBattleLayout(const Context& context);

}  // namespace hud
}  // namespace scenes
