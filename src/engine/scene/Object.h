#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentKinds.h"
#include "engine/scene/Handle.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

/// A 2D affine transform: columns x axis, y axis and translation.
struct Affine {
    glm::vec2 x{1, 0}, y{0, 1}, t{0, 0};
    glm::vec2 Apply(glm::vec2 p) const { return x * p.x + y * p.y + t; }
    glm::vec2 ApplyVector(glm::vec2 v) const { return x * v.x + y * v.y; }
    Affine operator*(const Affine& inner) const;
    Affine Inverse() const;
};

/// A scene object: a node of the hierarchy with a transform (position with depth, a turn about
/// the z axis, a scale), an active flag and its components. Objects are owned by their scene and
/// are reused rather than destroyed while it lives, so plain pointers to them serve within it.
class Object {
public:
    Object(Scene& scene, std::string name);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    const std::string& name() const { return objectName; }
    void SetName(std::string name) { objectName = std::move(name); }
    Scene& scene() const { return *owningScene; }
    int layer = 0;

    // Hierarchy
    Object* parent() const { return parentObject; }
    const std::vector<Object*>& children() const { return childObjects; }
    /// Moves under a new parent (null: a root of its scene), keeping the world position when asked.
    void SetParent(Object* newParent, bool keepWorldPosition = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// A descendant by slash-separated names ("Panel/Button/Text"), or null.
    Object* Find(std::string_view path) const;
    Object* FindChild(std::string_view name) const;
    bool IsChildOf(const Object& ancestor) const;

    // Activity
    bool activeSelf() const { return selfActive; }
    bool activeInHierarchy() const { return hierarchyActive; }
    void SetActive(bool active);

    // Transform, local to the parent
    glm::vec3 localPosition() const { return localPos; }
    void SetLocalPosition(glm::vec3 position);
    float localRotation() const { return localAngle; }  // degrees, counter-clockwise
    void SetLocalRotation(float degrees);
    glm::vec2 localScale() const { return localScl; }
    void SetLocalScale(glm::vec2 scale);

    // Transform, in the world
    glm::vec3 position() const;
    void SetPosition(glm::vec3 position);
    float rotation() const;
    void SetRotation(float degrees);
    glm::vec2 lossyScale() const;
    const Affine& WorldMatrix() const {
        if (checkedAt != transformChanges) RefreshWorld();
        return world;
    }
    glm::vec2 TransformPoint(glm::vec2 local) const { return WorldMatrix().Apply(local); }
    /// Asks for the transform's memory ahead of use: a crowd's objects lie all over the heap, and
    /// a loop that fetches the next few while it works on one waits far less.
    void FetchTransform() const {
        __builtin_prefetch(this);
        __builtin_prefetch(reinterpret_cast<const char*>(this) + 64);
    }
    glm::vec2 InverseTransformPoint(glm::vec2 world) const;
    glm::vec2 right() const;
    glm::vec2 up() const;

    // Components
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& component : components)
            if (T* found = ComponentKinds<T>::As(*component)) return found;
        return nullptr;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !hierarchyActive) return nullptr;
        if (auto* found = GetComponent<T>()) return found;
        for (const Object* child : childObjects)
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !hierarchyActive) return;
        for (const auto& component : components)
            if (T* found = ComponentKinds<T>::As(*component)) out.push_back(found);
        for (const Object* child : childObjects)
            child->GetComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& AllComponents() const { return components; }

    Handle<Object> handle() const { return Handle<Object>(const_cast<Object*>(this), life); }
    bool destroyed() const { return !alive; }

private:
    friend class Scene;
    friend class World;
    /// Counts changes to any object's transform or parent; a world matrix checked since the
    /// latest one is current without looking further.
    static inline std::uint64_t transformChanges = 1;
    static inline std::uint64_t worldStamps = 0;

    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    void MarkActive(bool parentActive, std::vector<Component*>& changed);
    void LocalChanged();
    void RefreshWorld() const;
    void RemoveFromParent();

    // The transform comes first: it is what a frame touches most, and it fits two cache lines.
    Object* parentObject = nullptr;
    glm::vec3 localPos{0, 0, 0};
    float localAngle = 0;
    glm::vec2 localScl{1, 1};
    mutable Affine world;
    mutable float worldZ = 0;
    // The world matrix is worked out when asked for, never pushed down the tree: a move costs
    // the same however many parts hang below. `worldStamp` is new each time `world` changes;
    // `parentStamp` is the parent's stamp that it was built on; `checkedAt` is the count of
    // transform changes anywhere at which it was last known to be current.
    mutable std::uint64_t worldStamp = 0;
    mutable std::uint64_t parentStamp = 0;
    mutable std::uint64_t checkedAt = 0;
    mutable bool localDirty = true;
    bool selfActive = true;
    bool hierarchyActive = true;
    bool alive = true;  // as `life`, without the trip to the shared block

    Scene* owningScene;
    std::string objectName;
    std::vector<Object*> childObjects;
    std::vector<std::unique_ptr<Component>> components;
    std::shared_ptr<Lifetime> life = std::make_shared<Lifetime>();
};

}  // namespace engine
