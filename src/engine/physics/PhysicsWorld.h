#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderHandle.h"
#include "engine/physics/UniformGrid.h"

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

namespace engine {

/// Holds the colliders of a scene and answers queries over all of them. Colliders live in stable
/// storage: a pointer to one stays valid until it is removed and its slot reused by a later Add,
/// and a handle never names anything but its own collider. Adding and removing while walking the
/// results of a query is safe, since queries hand out copies into the caller's array.
class PhysicsWorld {
public:
    /// Side of a broad-phase cell in world units; a few times a typical collider works best.
    explicit PhysicsWorld(float cellSize = 2.0f);

    ColliderHandle Add(const ColliderDef& def);
    /// Removing an absent handle does nothing.
    void Remove(ColliderHandle handle);
    /// Null when the handle names nothing (never set, or removed).
    Collider* Get(ColliderHandle handle);
    const Collider* Get(ColliderHandle handle) const;

    void SetPose(ColliderHandle handle, const Pose2D& pose);
    void SetShape(ColliderHandle handle, const ColliderShape& shape, glm::vec2 offset);
    void SetEnabled(ColliderHandle handle, bool enabled);
    void SetLayer(ColliderHandle handle, int layer);

    /// Fills `results` with the enabled colliders on the masked layers that hold the point, in the
    /// order they were first added (slot order), and returns how many it wrote. Colliders beyond
    /// the array's size are left out.
    int OverlapPoint(glm::vec2 point, std::uint32_t layerMask, std::span<Collider*> results);
    /// Whether any enabled collider on the masked layers comes within `radius` of `center`.
    bool AnyOverlapCircle(glm::vec2 center, float radius, std::uint32_t layerMask) const;

    int Count() const { return count; }

private:
    void Refile(Collider& collider);
    std::uint32_t NextStamp() const;

    std::deque<Collider> slots;
    std::vector<std::uint32_t> freeSlots;
    UniformGrid grid;
    int count = 0;
    mutable std::uint32_t stamp = 0;
    mutable std::vector<std::uint32_t> matches;  // scratch of OverlapPoint, keeps its capacity
};

}  // namespace engine
