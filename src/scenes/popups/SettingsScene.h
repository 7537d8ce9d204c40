#pragma once

#include "scenes/popups/RewardPopups.h"

namespace engine {
class Scene;
}

namespace scenes {

/// The menus the player opens between waves from the HUD: the settings, the level map, the daily
/// reward, and the prolonger gift beside the idle buttons. Call it once the interface's canvas,
/// its managers and the reward popups exist.
void BuildBetweenWaveMenus(engine::Scene& scene);

namespace menus {

void BuildSettings(const rewards::Context& context);
void BuildMap(const rewards::Context& context);
void BuildDaily(const rewards::Context& context);
void BuildProlonger(const rewards::Context& context);

}  // namespace menus
}  // namespace scenes
