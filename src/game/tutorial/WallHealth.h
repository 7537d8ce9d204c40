#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The wall's health bar: the first time it shows, it brings up the hint about the wall.
class WallHealth final : public engine::Component {
public:
    static constexpr int kWallStep = 8;
    static constexpr float kDelay = 2;
    static constexpr float kRetryDelay = 1;
    static constexpr int kLastLesson = 6;  // the first game's last lesson

protected:
    void OnEnable() override;

private:
    engine::Routine StartTutorial();
    static bool FirstGameOver();
    engine::RoutineHandle routine;
};

}  // namespace game
