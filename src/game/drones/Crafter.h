#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class LineRenderer;
class Object;
}  // namespace engine

namespace game {

class Enemy;

/// The base building the zombies besiege. It keeps the list of zombies inside the drones' range
/// around it, which the drones pick their targets from.
class Crafter final : public engine::Component {
public:
    static constexpr float kScanInterval = 0.5f;

    engine::Object* shootRange = nullptr;  // carries the range circle
    float _range = 15;
    std::vector<Enemy*> targets;

    float Range() const { return _range; }
    void UpdateRange();
    void DoCircleRenderer();
    bool IsInRange(const engine::Object& target) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Routine CheckInRange();
    void Scan();

    engine::LineRenderer* rangeLine = nullptr;
    engine::RoutineHandle scanRoutine;
};

}  // namespace game
