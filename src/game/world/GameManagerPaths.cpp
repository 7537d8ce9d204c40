/*
 * Keeps the navigation graph in step with what stands in the level. One route scans without
 * bounds; the other gathers the colliders under the building container and the wall root into a
 * single box and updates the graph there. Neither route touches the graph until it is configured.
 */
#include "engine/navigation/PathAgent.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"
#include "game/wall/WallExtend.h"
#include "game/wall/WallManager.h"
#include "game/world/GameManager.h"

#include <glm/common.hpp>

#include <algorithm>

namespace game {

namespace {

bool PathfindingActive() {
    return engine::Navigation::World().Graph().IsConfigured();
}

// `any` tells whether `box` holds a real box yet. The first collider replaces its starting value,
// which would otherwise be merged in as if something stood there. Later ones widen it: (0,0)-(2,2)
// with (5,1)-(6,4) gives (0,0)-(6,4).
void Grow(engine::Aabb& box, bool& any, const engine::Object* root) {
    if (!root) return;
    std::vector<engine::Collider2D*> colliders;
    root->GetComponentsInChildren(colliders, true);
    for (const engine::Collider2D* collider : colliders) {
        const engine::Aabb bounds = collider->bounds();
        if (!any) {
            box = bounds;
            any = true;
            continue;
        }
        box.min = glm::min(box.min, bounds.min);
        box.max = glm::max(box.max, bounds.max);
    }
}

}  // namespace

void GameManager::FullRescanPaths() {
    if (PathfindingActive()) engine::Navigation::Scan();
}

bool GameManager::TryGetLevelPathfindingBounds(engine::Aabb& bounds) const {
    bool any = false;
    Grow(bounds, any, buildingContainer);
    if (const WallManager* wall = WallManager::Instance.get(); wall && wall->wallExtend)
        Grow(bounds, any, wall->wallExtend->wallRoot);
    return any;
}

void GameManager::UpdateLevelPathfinding() {
    engine::Aabb bounds;
    if (TryGetLevelPathfindingBounds(bounds)) UpdatePathfinding(bounds, 1.0f);
}

void GameManager::UpdatePathfinding(engine::Aabb bounds, float padding) {
    if (!PathfindingActive()) return;
    // Half the padding goes on each side, so a padding of 1 moves every edge out by 0.5.
    const glm::vec2 grow{padding / 2, padding / 2};
    bounds.min -= grow;
    bounds.max += grow;
    engine::Navigation::UpdateGraph(bounds);
}

}  // namespace game
