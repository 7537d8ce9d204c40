#pragma once

#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

namespace game {

/// Turns its object steadily, in game time: a spinning glow, a rotor.
class SpriteRotator final : public engine::Component {
public:
    float rotationSpeed = 50;  // degrees a second
    glm::vec3 rotationAxis{0, 0, 1};

protected:
    void Update() override;
};

/// Starts its animator's first state at a random point, so that a row of alike objects does not
/// move in step.
class RandomizeAnimationStart final : public engine::Component {
public:
    bool _started = false;

protected:
    void Update() override;
};

}  // namespace game
