#pragma once

#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

namespace game {

/// How a drone moves: it flies straight at its destination over walls and buildings, at most at
/// its speed, and says when it is there.
class DroneFlight final : public engine::Component {
public:
    float maxSpeed = 1.5f;
    float endReachedDistance = 0.5f;

    void SetDestination(glm::vec3 point);
    glm::vec3 destination() const { return goal; }
    bool reachedDestination() const;

protected:
    void Update() override;

private:
    glm::vec3 goal{0, 0, 0};
    bool hasGoal = false;
};

}  // namespace game
