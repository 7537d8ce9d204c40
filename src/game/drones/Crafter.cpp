/*
 * Keeps a list of enemies near this object with a routine that scans twice a second while the
 * component is enabled. A scan first drops enemies that are finished, then adds new ones within
 * _range. The same _range, which UpdateRange takes from the upgrades, sizes the drawn circle and
 * the flattened zone of IsInRange.
 */
#include "game/drones/Crafter.h"

#include "engine/drawing/Renderers.h"
#include "engine/scene/Object.h"
#include "game/data/DataManager.h"
#include "game/upgrades/UpgradeHelper.h"
#include "game/waves/EnemyManager.h"
#include "game/zombies/Enemy.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

namespace {

constexpr int kCircleSegments = 128;
constexpr float kZoneWidth = 1.2f;
constexpr float kZoneHeight = 0.72f;

// Shots already on their way will use up its health, so another would be wasted.
bool Doomed(const Enemy& enemy) {
    return enemy.damageOnWay >= enemy.health;
}

}  // namespace

void Crafter::OnCreate() {
    if (shootRange) rangeLine = shootRange->GetComponent<engine::LineRenderer>();
}

void Crafter::Start() {
    // Start and OnEnable can both run, so the handle check keeps it to one routine.
    if (!scanRoutine) scanRoutine = StartRoutine(CheckInRange());
}

void Crafter::OnEnable() {
    if (!scanRoutine) scanRoutine = StartRoutine(CheckInRange());
}

void Crafter::OnDisable() {
    StopRoutine(scanRoutine);
    scanRoutine.Reset();
    targets.clear();
}

void Crafter::UpdateRange() {
    const DataManager* data = DataManager::Instance.get();
    const GameData* gameData = data ? data->gm() : nullptr;
    if (!gameData) return;
    const float value =
        UpgradeHelper::GetCurrentValue(*gameData, data->data.upgradeData, "drones_range", 0);
    // Upgrade values are tenths of a unit: 150 gives a range of 15. Zero or less keeps the present
    // range.
    if (value > 0) _range = value / 10;
}

engine::Routine Crafter::CheckInRange() {
    while (true) {
        Scan();
        co_await engine::Seconds{kScanInterval};
    }
}

void Crafter::Scan() {
    const EnemyManager* manager = EnemyManager::Instance.get();
    if (!manager) return;
    // Goes backwards so that an erase does not shift entries still to be checked. Distance is not
    // tested: a listed enemy stays even after leaving the range.
    for (std::size_t i = targets.size(); i-- > 0;) {
        const Enemy* enemy = targets[i];
        if (!enemy || Doomed(*enemy) || enemy->isDeleting || !enemy->IsActive())
            targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(i));
    }
    const glm::vec3 here = object().position();
    const float reach = _range * _range;
    for (Enemy* enemy : manager->enemies) {
        if (!enemy || !enemy->IsActive() || Doomed(*enemy)) continue;
        if (std::find(targets.begin(), targets.end(), enemy) != targets.end()) continue;
        const glm::vec3 d = enemy->object().position() - here;
        if (glm::dot(d, d) < reach) targets.push_back(enemy);
    }
}

void Crafter::DoCircleRenderer() {
    if (!shootRange) return;
    if (!rangeLine) rangeLine = shootRange->GetComponent<engine::LineRenderer>();
    if (rangeLine) {
        rangeLine->points.clear();
        const float step = 2 * std::numbers::pi_v<float> / kCircleSegments;
        // The extra point at 128 repeats the angle of 0 and closes the circle.
        for (int i = 0; i <= kCircleSegments; ++i) {
            const float theta = step * static_cast<float>(i);
            rangeLine->points.push_back({_range * std::cos(theta), _range * std::sin(theta)});
        }
    }
    shootRange->SetActive(true);
}

bool Crafter::IsInRange(const engine::Object& target) const {
    const glm::vec3 here = object().position();
    const glm::vec3 d = target.position() - here;
    const glm::vec2 right = object().right();
    const float a = std::atan2(right.x * d.y - right.y * d.x, right.x * d.x + right.y * d.y);
    // The limit depends on direction: with _range 15 it is 18 along the object's right, 10.8
    // across it and about 14.8 at 45 degrees.
    const float side = kZoneWidth * _range * std::cos(a);
    const float upDown = kZoneHeight * _range * std::sin(a);
    // The here.z term makes up for the height inside d when the target lies at z 0.
    return glm::dot(d, d) <= side * side + upDown * upDown + here.z * here.z;
}

}  // namespace game
