/*
 * Stores colliders in numbered slots, files each slot's index in the grid under the cells its box
 * touches, and answers queries by testing the grid's candidates exactly. Edits look the handle up
 * through Get, so a stale handle changes nothing, and pose or shape changes go on to Refile to
 * keep the grid in step with the bounds. Queries share the stamp counter and the marks on the
 * colliders, so even a const query writes to the world and two must not run at once.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/PhysicsLayers.h"

#include <algorithm>

namespace engine {

PhysicsWorld::PhysicsWorld(float cellSize) : grid(cellSize) {}

ColliderHandle PhysicsWorld::Add(const ColliderDef& def) {
    std::uint32_t index;
    if (freeSlots.empty()) {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    } else {
        // Lowest free slot first, so that the order of results depends only on the order of
        // additions and removals.
        const auto lowest = std::min_element(freeSlots.begin(), freeSlots.end());
        index = *lowest;
        *lowest = freeSlots.back();
        freeSlots.pop_back();
    }
    Collider& collider = slots[index];
    // The slot's old generation plus one goes into the new handle, so a handle kept from the
    // slot's former collider no longer matches in Get: index 3 at generation 1 comes back as index
    // 3 at generation 2.
    collider.Assign(def, {index, collider.handle.generation + 1});
    // No handle given out carries generation 0, even when the addition comes round to it.
    if (collider.handle.generation == 0) collider.handle.generation = 1;
    collider.span = grid.SpanOf(collider.bounds);
    grid.Insert(index, collider.span);
    ++count;
    return collider.handle;
}

void PhysicsWorld::Remove(ColliderHandle handle) {
    Collider* collider = Get(handle);
    if (collider == nullptr) return;
    // Queries do not look at the alive flag, so the entry has to leave the grid here, under the
    // same span it was inserted with.
    grid.Remove(handle.index, collider->span);
    collider->alive = false;
    collider->owner = nullptr;
    freeSlots.push_back(handle.index);
    --count;
}

Collider* PhysicsWorld::Get(ColliderHandle handle) {
    if (!handle.IsSet() || handle.index >= slots.size()) return nullptr;
    Collider& collider = slots[handle.index];
    return collider.alive && collider.handle == handle ? &collider : nullptr;
}

// The other overload changes nothing, so casting const away only shares its checks.
const Collider* PhysicsWorld::Get(ColliderHandle handle) const {
    return const_cast<PhysicsWorld*>(this)->Get(handle);
}

// Rebuild comes first because SpanOf reads the bounds. A move within the same cells stops at the
// comparison and leaves the grid untouched; otherwise the entry is taken out under the old span
// before that is overwritten, or stale entries would stay in the old buckets.
void PhysicsWorld::Refile(Collider& collider) {
    collider.Rebuild();
    const UniformGrid::Span span = grid.SpanOf(collider.bounds);
    if (span == collider.span) return;
    grid.Remove(collider.handle.index, collider.span);
    collider.span = span;
    grid.Insert(collider.handle.index, span);
}

void PhysicsWorld::SetPose(ColliderHandle handle, const Pose2D& pose) {
    if (Collider* collider = Get(handle)) {
        collider->pose = pose;
        Refile(*collider);
    }
}

void PhysicsWorld::SetShape(ColliderHandle handle, const ColliderShape& shape, glm::vec2 offset) {
    if (Collider* collider = Get(handle)) {
        collider->shape = shape;
        collider->offset = offset;
        Refile(*collider);
    }
}

// A disabled collider stays filed in the grid; queries test the flag, so switching it costs no
// refiling.
void PhysicsWorld::SetEnabled(ColliderHandle handle, bool enabled) {
    if (Collider* collider = Get(handle)) collider->enabled = enabled;
}

void PhysicsWorld::SetLayer(ColliderHandle handle, int layer) {
    if (Collider* collider = Get(handle)) collider->layer = layer;
}

// Gives each query a number of its own. A collider whose queryStamp equals it was already met in
// this query, so no marks need clearing between queries.
std::uint32_t PhysicsWorld::NextStamp() const {
    if (++stamp == 0) {
        // The counter wrapped: clear every mark so that no old one reads as current.
        for (const Collider& collider : slots) collider.queryStamp = 0;
        stamp = 1;
    }
    return stamp;
}

int PhysicsWorld::OverlapPoint(glm::vec2 point, std::uint32_t layerMask,
                               std::span<Collider*> results) {
    const std::uint32_t mark = NextStamp();
    matches.clear();
    grid.Query({point, point}, [&](std::uint32_t index) {
        const Collider& collider = slots[index];
        if (collider.queryStamp == mark) return;
        // Marked before the tests, so a collider that fails them is not tested again when another
        // cell yields it.
        collider.queryStamp = mark;
        if (collider.enabled && (PhysicsLayerBit(collider.layer) & layerMask) != 0 &&
            collider.OverlapPoint(point)) {
            matches.push_back(index);
        }
    });
    // The grid yields entries in bucket order, so they are sorted by slot before the cut to the
    // array's size: matches 7, 3, 5 with room for two give slots 3 and 5.
    std::sort(matches.begin(), matches.end());
    const std::size_t written = std::min(matches.size(), results.size());
    for (std::size_t i = 0; i < written; ++i) results[i] = &slots[matches[i]];
    return static_cast<int>(written);
}

bool PhysicsWorld::AnyOverlapCircle(glm::vec2 center, float radius, std::uint32_t layerMask) const {
    const std::uint32_t mark = NextStamp();
    bool found = false;
    grid.Query({center - radius, center + radius}, [&](std::uint32_t index) {
        const Collider& collider = slots[index];
        // The grid's walk cannot be stopped from here, so after the first hit the remaining visits
        // return at once.
        if (found || collider.queryStamp == mark) return;
        collider.queryStamp = mark;
        found = collider.enabled && (PhysicsLayerBit(collider.layer) & layerMask) != 0 &&
                collider.OverlapCircle(center, radius);
    });
    return found;
}

}  // namespace engine
