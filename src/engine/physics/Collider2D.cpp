/*
 * Ties scene objects to colliders in one shared physics world. Creation adds a disabled collider,
 * enabling makes it visible to world queries and puts it on the list SyncAll walks, and disabling
 * and destruction undo those steps. Objects do not report their movement; the last pose sent is
 * compared with the object's present one before a query, and the physics world is updated only
 * when they differ.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {
namespace {

// The colliders of the running world, and the world they were made for.
struct Registry {
    std::unique_ptr<PhysicsWorld> physics;
    std::vector<Collider2D*> enabled;
    std::uint64_t generation = 0;
};

// Starts an empty physics world whenever the scene world's generation changes, dropping the list
// of enabled colliders with it. References from World() do not outlive that change.
Registry& Current() {
    static Registry registry;
    const std::uint64_t generation = engine::World::Get().Generation();
    if (registry.generation != generation) {
        registry.physics = std::make_unique<PhysicsWorld>();
        registry.enabled.clear();
        registry.generation = generation;
    }
    return registry;
}

// Objects turn in degrees; the physics world in radians.
Pose2D PoseOf(const Object& object) {
    const glm::vec3 p = object.position();
    return {{p.x, p.y}, glm::radians(object.rotation()), object.lossyScale()};
}

// Exact comparison is meant to catch even the smallest move; an object at rest yields the same
// numbers again.
bool SamePose(const Pose2D& a, const Pose2D& b) {
    return a.position == b.position && a.rotation == b.rotation && a.scale == b.scale;
}

}  // namespace

PhysicsWorld& Collider2D::World() {
    return *Current().physics;
}

int Collider2D::OverlapPoint(glm::vec2 point, std::uint32_t layerMask, std::span<Collider2D*> out) {
    SyncAll();
    Collider* found[8];
    // The smaller of the caller's room and the local buffer bounds the query, so the copy below
    // cannot overrun either.
    const std::size_t room = std::min<std::size_t>(out.size(), 8);
    const int count = World().OverlapPoint(point, layerMask, std::span(found, room));
    // The cast relies on the owner set in OnCreate, so whatever is added to this world must have a
    // Collider2D as its owner.
    for (int i = 0; i < count; ++i) out[i] = static_cast<Collider2D*>(found[i]->Owner());
    return count;
}

void Collider2D::OnCreate() {
    ColliderDef def;
    def.shape = shape;
    def.offset = offset;
    pose = PoseOf(object());
    def.pose = pose;
    def.layer = object().layer;
    // Added disabled, so queries skip it until OnEnable.
    def.enabled = false;
    def.owner = this;
    handle = World().Add(def);
}

void Collider2D::OnEnable() {
    // SyncAll passes over disabled colliders, so the object may have moved since; the pose is
    // brought up before queries can see it.
    Sync();
    World().SetEnabled(handle, true);
    Current().enabled.push_back(this);
}

void Collider2D::OnDisable() {
    World().SetEnabled(handle, false);
    std::erase(Current().enabled, this);
}

void Collider2D::OnDestroy() {
    World().Remove(handle);
    handle = {};
}

void Collider2D::SetShape(ColliderShape newShape, glm::vec2 newOffset) {
    shape = std::move(newShape);
    offset = newOffset;
    // Before OnCreate there is no handle, and the stored shape is used when the collider is added.
    if (handle.IsSet()) World().SetShape(handle, shape, offset);
}

void Collider2D::SetBox(glm::vec2 size, glm::vec2 at) {
    SetShape(BoxShape{size}, at);
}

void Collider2D::SetCircle(float radius, glm::vec2 at) {
    SetShape(CircleShape{radius}, at);
}

void Collider2D::SetPolygon(std::span<const glm::vec2> points, glm::vec2 at) {
    SetShape(PolygonShape{{points.begin(), points.end()}}, at);
}

void Collider2D::Sync() const {
    if (!handle.IsSet()) return;
    const Pose2D now = PoseOf(object());
    if (SamePose(now, pose)) return;
    pose = now;
    World().SetPose(handle, pose);
    World().SetLayer(handle, object().layer);
}

void Collider2D::SyncAll() {
    for (const Collider2D* collider : Current().enabled) collider->Sync();
}

const Collider* Collider2D::Body() const {
    // Syncing first lets the single-collider queries see an object moved earlier in the same
    // frame.
    Sync();
    return World().Get(handle);
}

bool Collider2D::OverlapPoint(glm::vec2 point) const {
    const Collider* body = Body();
    return body && body->OverlapPoint(point);
}

glm::vec2 Collider2D::ClosestPoint(glm::vec2 point) const {
    const Collider* body = Body();
    return body ? body->ClosestPoint(point) : point;
}

RayHit Collider2D::Raycast(glm::vec2 origin, glm::vec2 direction, float maxDistance) const {
    const Collider* body = Body();
    return body ? body->Raycast(origin, direction, maxDistance) : RayHit{};
}

Aabb Collider2D::bounds() const {
    const Collider* body = Body();
    return body ? body->Bounds() : Aabb{};
}

}  // namespace engine
