/*
 * Carries a shot from Init to its hit: Init fills the fields and activates the object, Update
 * moves it towards the target each frame, and on arrival the enemy is hit and the object
 * deactivated until its next Init.
 */
#include "game/buildings/Bullet.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "game/zombies/Enemy.h"

#include <glm/geometric.hpp>

namespace game {

void Bullet::Init(Enemy* enemy_, engine::Object* target_, float damage_, float speed_,
                  bool isHeadshot_, const std::string& /*bulletName*/, bool effects_) {
    enemy = enemy_;
    target = target_;
    damage = damage_;
    speed = speed_;
    isHeadshot = isHeadshot_;
    effects = effects_;
    if (particle2) particle2->SetActive(effects);
    object().SetActive(true);
}

void Bullet::Start() {
    self = &object();
}

void Bullet::Update() {
    if (!target) {
        object().SetActive(false);
        return;
    }
    const glm::vec3 here = object().position();
    const glm::vec3 goal = target->position();
    const glm::vec3 to = goal - here;
    const float distance = glm::length(to);
    const float step = speed * engine::Time::deltaTime();
    // A step that would overshoot lands on the goal, which also keeps a distance of zero out of
    // the division.
    object().SetPosition(step >= distance ? goal : here + to / distance * step);
    if (glm::distance(object().position(), goal) >= kArrivalDistance) return;
    if (enemy) enemy->Hit(damage, isHeadshot, effects);
    object().SetActive(false);
}

}  // namespace game
