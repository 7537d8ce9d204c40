#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The achievements and leaderboard buttons of the idle HUD. They show only while the player is
/// signed in to the platform's game services, and open the services' own screens.
class SocialHelper final : public engine::Component {
public:
    /// Shown exactly while the player is signed in.
    void Show();
    void Close();
    void OpenAchievementsUI();
    void ShowLeaderboardUI();
};

}  // namespace game
