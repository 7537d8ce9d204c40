#pragma once

#include "engine/physics/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class Animator;
class Collider2D;
class Image;
class Object;
class Text;
}  // namespace engine

namespace game {

class WallExtend;
struct MapLevelRuntimeData;

/// The wall around the crafter: its health and shown level, every hit and repair, the fall that
/// starts the game-over sequence, the health bar, and the questions zombies, the spawner and
/// workers ask about where the wall stands.
class WallManager final : public engine::Component {
public:
    static inline engine::Handle<WallManager> Instance;

    WallExtend* wallExtend = nullptr;
    float maxWallHealth = 0;
    float wallHealth = 0;
    engine::Object* wall = nullptr;  // shown after wave progress 3; the workers' repair target
    engine::Animator* wallAnimator = nullptr;
    engine::Image* wallProgress = nullptr;
    engine::Text* wallText = nullptr;
    engine::Text* wallCurLevel = nullptr;
    engine::Object* wallUpgradeBadge = nullptr;
    engine::Object* wallUpgradeGlow = nullptr;
    int stepsPerLevel = 5;  // "wall_hp" purchases per shown wall level
    std::vector<engine::Collider2D*> allWallColliders;
    float wallModifier = 1;  // 2 after a double repair until the wave ends
    std::vector<engine::Collider2D*> activeWallColliders;
    std::vector<engine::Collider2D*> mainWallColliders;
    engine::Object* wallBaseObject = nullptr;

    void BindLevel(const MapLevelRuntimeData* levelData);
    WallExtend* CurrentWallExtend();
    void FindActiveWallColliders();
    void ShowWall();
    void UpdateWallLevel(bool recalculateHP);
    void UpdateWallStats();
    /// The one way to change the wall's health: a positive amount hits, a negative one repairs.
    void DamageWall(float amount);
    void UpdateSpotPrices();
    /// Repair material that loaded workers are carrying to the wall right now.
    float HealthOnWay() const;

    bool HasActiveWallColliders() const;
    bool TryGetActiveWallBounds(engine::Aabb& bounds) const;
    glm::vec3 FindClosestWallNoOffset(const engine::Object& target) const;
    glm::vec3 FindClosestWallRepairPoint(glm::vec3 position) const;
    glm::vec3 FindEnemyRoutePoint(glm::vec3 fromPosition, glm::vec3 excludedPoint,
                                  bool excludeCurrentPoint, float preferredDistanceFromWall,
                                  float minDistanceFromWall) const;
    glm::vec3 EnsurePointOutsideActiveWall(glm::vec3 point, float minDistance) const;
    float GetDistanceToClosestActiveWall(glm::vec3 position) const;
    bool DoesSegmentCrossActiveWall(glm::vec3 start, glm::vec3 end) const;
    bool IsInsideActiveWall(glm::vec3 position) const;

    int CreationOrder() const override { return -40; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

public:
    /// Takes the level's wall extension from the wall base's level root when none is bound.
    void ResolveWallExtend();
    void RefreshAllWallColliders();
    void RefreshMainWallColliders();

private:
    engine::Object* AllCollidersRoot() const;
    engine::Object* MainCollidersRoot() const;
    glm::vec3 WallBasePosition() const;
    engine::Collider2D* ClosestActiveCollider(glm::vec2 position) const;
    engine::Collider2D* ClosestMainCollider(glm::vec2 position) const;
};

}  // namespace game
