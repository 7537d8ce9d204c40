#pragma once

#include "engine/physics/ColliderHandle.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Geometry.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>

namespace engine {

class Collider;
class PhysicsWorld;

/// A collider on a scene object: its shape follows the object's transform, it sits on the
/// object's layer, and it takes part in the world's queries while enabled and active.
class Collider2D final : public Component {
public:
    /// The physics world of the running scenes.
    static PhysicsWorld& World();
    /// Colliders on the masked layers that hold the point, into the caller's array (at most 8 are
    /// asked for by the game); returns how many.
    static int OverlapPoint(glm::vec2 point, std::uint32_t layerMask, std::span<Collider2D*> out);

    void SetBox(glm::vec2 size, glm::vec2 offset = {0, 0});
    void SetCircle(float radius, glm::vec2 offset = {0, 0});
    void SetPolygon(std::span<const glm::vec2> points, glm::vec2 offset = {0, 0});

    bool OverlapPoint(glm::vec2 point) const;
    glm::vec2 ClosestPoint(glm::vec2 point) const;
    RayHit Raycast(glm::vec2 origin, glm::vec2 direction, float maxDistance) const;
    Aabb bounds() const;

    /// Brings the shape to where its object stands now; queries do this themselves.
    void Sync() const;
    /// Brings every enabled collider to its object; run once a frame before the queries.
    static void SyncAll();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetShape(ColliderShape shape, glm::vec2 offset);
    const Collider* Body() const;

    ColliderShape shape = BoxShape{};
    glm::vec2 offset{0, 0};
    ColliderHandle handle;
    mutable Pose2D pose;
};

}  // namespace engine
