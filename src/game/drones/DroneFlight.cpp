/*
 * Moves the object straight towards the last goal each frame, in x and y only; z is kept.
 */
#include "game/drones/DroneFlight.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <glm/geometric.hpp>

namespace game {

void DroneFlight::SetDestination(glm::vec3 point) {
    goal = point;
    hasGoal = true;
}

bool DroneFlight::reachedDestination() const {
    // Otherwise a new drone near the origin would count as arrived.
    if (!hasGoal) return false;
    return glm::distance(glm::vec2(object().position()), glm::vec2(goal)) <= endReachedDistance;
}

void DroneFlight::Update() {
    if (!hasGoal) return;
    const glm::vec3 here = object().position();
    const glm::vec2 toGoal = glm::vec2(goal) - glm::vec2(here);
    const float distance = glm::length(toGoal);
    // Avoids dividing by a distance of zero.
    if (distance <= 1e-4f) return;
    // Never steps past the goal: speed 5 over 0.02 seconds allows 0.1, but with 0.04 left it moves
    // 0.04.
    const float step = std::min(distance, maxSpeed * engine::Time::deltaTime());
    const glm::vec2 next = glm::vec2(here) + toGoal / distance * step;
    object().SetPosition({next, here.z});
}

}  // namespace game
