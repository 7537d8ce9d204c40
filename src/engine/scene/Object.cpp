/*
 * Keeps the object tree, with world transforms worked out lazily and active state pushed down at
 * once. A transform setter changes local values and raises a count shared by all objects; the next
 * world query sees the count differ, refreshes the parent chain first and rebuilds a matrix only
 * if its own values or its parent's stamp changed. A change of activity instead walks the subtree,
 * gathers the affected components and hands them to the world in one call. Reparenting does both,
 * so it reads the old world pose before unlinking the object.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kDegrees = 180.f / std::numbers::pi_v<float>;

}  // namespace

// The product applies `inner` first, then this. The inner axes are directions, so they go through
// without the translation; only the inner origin takes it.
Affine Affine::operator*(const Affine& inner) const {
    return {ApplyVector(inner.x), ApplyVector(inner.y), Apply(inner.t)};
}

Affine Affine::Inverse() const {
    const float det = x.x * y.y - y.x * x.y;
    // An axis scaled to zero cannot be undone, so the answer falls back to the identity: scale (0,
    // 1) gives a determinant of 0.
    if (std::fabs(det) < 1e-12f) return {};
    const glm::vec2 ix{y.y / det, -x.y / det};
    const glm::vec2 iy{-y.x / det, x.x / det};
    return {ix, iy, -(ix * t.x + iy * t.y)};
}

Object::Object(Scene& scene, std::string name) : owningScene(&scene), objectName(std::move(name)) {}

Object::~Object() {
    // Both flags drop before the components go, so handles already read null while component
    // destructors run.
    alive = false;
    life->alive = false;
    components.clear();
}

void Object::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    Component& added = *component;
    components.push_back(std::move(component));
    World::Get().ComponentAdded(added);
}

// --- hierarchy --------------------------------------------------------------------------------

void Object::RemoveFromParent() {
    if (parentObject) {
        std::erase(parentObject->childObjects, this);
        parentObject = nullptr;
    } else {
        owningScene->RemoveRoot(*this);
    }
}

void Object::SetParent(Object* newParent, bool keepWorldPosition) {
    if (newParent == parentObject || newParent == this ||
        (newParent && newParent->IsChildOf(*this)))
        return;
    const glm::vec3 worldPosition = position();
    const float worldRotation = rotation();
    RemoveFromParent();
    Scene& target = newParent ? newParent->scene() : *owningScene;
    if (&target != owningScene) target.TakeFrom(*owningScene, *this);
    parentObject = newParent;
    if (newParent)
        newParent->childObjects.push_back(this);
    else
        owningScene->AddRoot(*this);
    // The local values may be the same, but the parent is not: raising the count makes this object
    // and those below it check their matrices again.
    LocalChanged();
    if (keepWorldPosition) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
    }
    std::vector<Component*> changed;
    MarkActive(newParent ? newParent->hierarchyActive : true, changed);
    World::Get().ComponentsActivated(changed, hierarchyActive);
}

int Object::SiblingIndex() const {
    const auto& siblings = parentObject ? parentObject->childObjects : owningScene->rootObjects;
    const auto found = std::find(siblings.begin(), siblings.end(), this);
    return static_cast<int>(found - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = parentObject ? parentObject->childObjects : owningScene->rootObjects;
    std::erase(siblings, this);
    // The index counts places after this object is taken out: in A, B, C, moving A to 1 gives B,
    // A, C.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

Object* Object::FindChild(std::string_view childName) const {
    for (Object* child : childObjects)
        if (child->objectName == childName) return child;
    return nullptr;
}

// An empty path gives this object itself; a missing name ends the walk with null.
Object* Object::Find(std::string_view path) const {
    const Object* current = this;
    while (current && !path.empty()) {
        const auto slash = path.find('/');
        current = current->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(current);
}

bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* p = parentObject; p; p = p->parentObject)
        if (p == &ancestor) return true;
    return false;
}

// --- activity ---------------------------------------------------------------------------------

void Object::SetActive(bool active) {
    if (active == selfActive) return;
    selfActive = active;
    std::vector<Component*> changed;
    MarkActive(parentObject ? parentObject->hierarchyActive : true, changed);
    World::Get().ComponentsActivated(changed, hierarchyActive);
}

void Object::MarkActive(bool parentActive, std::vector<Component*>& changed) {
    const bool nowActive = parentActive && selfActive;
    // An unchanged node ends the walk: a child that is itself switched off stays inactive whatever
    // its parent does, and so does all below it.
    if (nowActive == hierarchyActive) return;
    hierarchyActive = nowActive;
    for (const auto& component : components)
        if (component->created) changed.push_back(component.get());
    for (Object* child : childObjects) child->MarkActive(nowActive, changed);
}

// --- transform --------------------------------------------------------------------------------

void Object::LocalChanged() {
    localDirty = true;
    ++transformChanges;
}

void Object::SetLocalPosition(glm::vec3 position) {
    if (position == localPos) return;
    localPos = position;
    LocalChanged();
}

void Object::SetLocalRotation(float degrees) {
    if (degrees == localAngle) return;
    localAngle = degrees;
    LocalChanged();
}

void Object::SetLocalScale(glm::vec2 scale) {
    if (scale == localScl) return;
    localScl = scale;
    LocalChanged();
}

void Object::RefreshWorld() const {
    // Ancestors first: each is checked at most once between two changes, so a frame's many
    // questions about one zombie's parts walk its chain once.
    std::uint64_t base = 0;
    // Real stamps start at 1, so a base of 0 stands for no parent.
    if (parentObject) {
        parentObject->WorldMatrix();
        base = parentObject->worldStamp;
    }
    // Noted before the early return, so an object that proved current is not checked again until
    // something changes.
    checkedAt = transformChanges;
    if (!localDirty && base == parentStamp) return;
    // Most parts never turn; an angle of zero needs no sine (and gives exactly 1 and 0).
    const float radians = localAngle / kDegrees;
    const float c = localAngle == 0 ? 1.0f : std::cos(radians);
    const float s = localAngle == 0 ? 0.0f : std::sin(radians);
    // Scale acts before the turn: at 90 degrees with scale (2, 1) the x axis becomes (0, 2) and
    // the y axis (-1, 0).
    const Affine local{{c * localScl.x, s * localScl.x},
                       {-s * localScl.y, c * localScl.y},
                       {localPos.x, localPos.y}};
    if (parentObject) {
        world = parentObject->world * local;
        worldZ = parentObject->worldZ + localPos.z;
    } else {
        world = local;
        worldZ = localPos.z;
    }
    parentStamp = base;
    worldStamp = ++worldStamps;
    localDirty = false;
}

glm::vec3 Object::position() const {
    const Affine& m = WorldMatrix();
    return {m.t.x, m.t.y, worldZ};
}

void Object::SetPosition(glm::vec3 target) {
    if (!parentObject) {
        SetLocalPosition(target);
        return;
    }
    const glm::vec2 local = parentObject->InverseTransformPoint({target.x, target.y});
    parentObject->WorldMatrix();
    // Depth is a plain sum down the chain, untouched by scale: under a parent at 5, a target of 7
    // gives a local 2.
    SetLocalPosition({local.x, local.y, target.z - parentObject->worldZ});
}

float Object::rotation() const {
    const Affine& m = WorldMatrix();
    // The angle comes from the x axis and lies between -180 and 180, so a local turn of 270 on an
    // unscaled root reads as -90.
    return std::atan2(m.x.y, m.x.x) * kDegrees;
}

void Object::SetRotation(float degrees) {
    SetLocalRotation(parentObject ? degrees - parentObject->rotation() : degrees);
}

glm::vec2 Object::lossyScale() const {
    const Affine& m = WorldMatrix();
    return {glm::length(m.x), glm::length(m.y)};
}

glm::vec2 Object::InverseTransformPoint(glm::vec2 point) const {
    return WorldMatrix().Inverse().Apply(point);
}

glm::vec2 Object::right() const {
    return glm::normalize(WorldMatrix().x);
}
glm::vec2 Object::up() const {
    return glm::normalize(WorldMatrix().y);
}

}  // namespace engine
