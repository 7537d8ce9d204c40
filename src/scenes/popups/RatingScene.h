#pragma once

#include "scenes/popups/RewardPopups.h"

namespace engine {
class Scene;
}

namespace scenes {

/// What the battle offers around the game itself: the enjoying-the-game question with the
/// rating popup and the feedback form behind it, the HUD's leaderboard and achievement buttons,
/// and the desktop's own leaderboard and achievement screens. Call it once the interface's
/// canvas and its managers exist.
void BuildRatingAndServices(engine::Scene& scene);

namespace rating {

void BuildEnjoyingGame(const rewards::Context& context);
void BuildRate(const rewards::Context& context);
void BuildFeedback(const rewards::Context& context);
/// The HUD's two buttons into the game services, under the settings button.
void BuildSocialButtons(const rewards::Context& context);
void BuildServicesScreens(const rewards::Context& context);

}  // namespace rating
}  // namespace scenes
