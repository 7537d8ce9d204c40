#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The wall's health bar: the first time it shows, it brings up the hint about the wall.
class WallHealth final : public engine::Component {
public:
    static constexpr int kWallStep = 8;
    static constexpr float kDelay = 2;

protected:
    void OnEnable() override;

private:
    engine::Routine StartTutorial();
    engine::RoutineHandle routine;
};

}  // namespace game
