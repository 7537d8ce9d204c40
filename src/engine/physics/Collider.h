#pragma once

#include "engine/physics/ColliderHandle.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/UniformGrid.h"

#include <cstdint>
#include <vector>

namespace engine {

/// What a collider is made of when it is added to a world.
struct ColliderDef {
    ColliderShape shape = BoxShape{};
    glm::vec2 offset{0.0f};  // in the owner's local space, before scale and rotation
    Pose2D pose;
    int layer = 0;
    bool enabled = true;
    void* owner = nullptr;  // whatever the caller wants to find again from a query result
};

/// A 2D shape placed in the world. It answers the four geometric questions the game asks of a
/// single collider: does it hold a point, which of its points is nearest, where does a ray meet it,
/// and what box holds it. Its world geometry is worked out whenever its pose or shape changes, so
/// the queries themselves never allocate. A disabled collider still answers these questions; only
/// the world's queries skip it.
class Collider {
public:
    bool OverlapPoint(glm::vec2 point) const;
    /// The point itself when it lies inside.
    glm::vec2 ClosestPoint(glm::vec2 point) const;
    /// A zero direction or a negative distance never hits.
    RayHit Raycast(glm::vec2 origin, glm::vec2 direction, float maxDistance) const;
    /// True when some point of the collider lies within `radius` of `center`.
    bool OverlapCircle(glm::vec2 center, float radius) const;
    const Aabb& Bounds() const { return bounds; }

    ColliderHandle Handle() const { return handle; }
    glm::vec2 Offset() const { return offset; }
    const Pose2D& Pose() const { return pose; }
    int Layer() const { return layer; }
    bool Enabled() const { return enabled; }
    void* Owner() const { return owner; }

private:
    friend class PhysicsWorld;

    void Assign(const ColliderDef& def, ColliderHandle newHandle);
    void Rebuild();
    bool PolygonContains(glm::vec2 point) const;

    ColliderHandle handle;
    ColliderShape shape;
    glm::vec2 offset{0.0f};
    Pose2D pose;
    int layer = 0;
    bool enabled = true;
    void* owner = nullptr;

    // World geometry. A box keeps its centre, unit axes and half size; a circle its centre and
    // radius; a polygon its corners.
    glm::vec2 center{0.0f};
    glm::vec2 axisX{1.0f, 0.0f};
    glm::vec2 axisY{0.0f, 1.0f};
    glm::vec2 halfSize{0.0f};
    float radius = 0.0f;
    std::vector<glm::vec2> corners;
    Aabb bounds;

    // Broad-phase bookkeeping, owned by the world.
    UniformGrid::Span span;
    bool alive = false;
    mutable std::uint32_t queryStamp = 0;
};

}  // namespace engine
