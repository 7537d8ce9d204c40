#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace game {

class ObjectPoolHandle;

/// A template that the pool may copy: the name of a template registered with the world. Its name
/// is also the key of its pool.
struct PoolTemplate {
    std::string name;
};

/// One entry of the pool's list: a template and how many copies the prewarm makes of it.
struct ObjectPoolItem {
    PoolTemplate objectToPool;
    int amountToPool = 0;
};

/// The battle's store of objects that come and go by the hundred: zombies, bullets, workers,
/// drones, skulls. Nothing it made is ever destroyed; an object goes back by being deactivated,
/// and the next request under its name hands it out again. A pool that runs dry grows by one.
class ObjectPoolManager final : public engine::Component {
public:
    static inline engine::Handle<ObjectPoolManager> Instance;

    std::vector<ObjectPoolItem> itemsToPool;
    int prewarmPerFrame = 8;  // copies made per frame while prewarming; below 1 counts as 1

    /// A waiting copy, still inactive, or a new one when the key is registered; null otherwise.
    engine::Object* GetPooledObject(std::string_view name);
    /// The same, registering the template first when it is new.
    engine::Object* GetPooledObject(const PoolTemplate& poolTemplate);
    template <typename T>
    T* GetPooledObject(std::string_view name) {
        return ComponentOf<T>(GetPooledObject(name));
    }
    template <typename T>
    T* GetPooledObject(const PoolTemplate& poolTemplate) {
        return ComponentOf<T>(GetPooledObject(poolTemplate));
    }

    void EnsureTemplateRegistered(const PoolTemplate& poolTemplate);
    /// Registers and makes copies at once until the key has at least `minimumCount`.
    void EnsureRegistered(const PoolTemplate& poolTemplate, int minimumCount);
    void RegisterItem(const ObjectPoolItem& item);
    void ReleaseObject(ObjectPoolHandle* handle);
    engine::Object* CreatePooledObject(const ObjectPoolItem& item, bool addToAvailable);
    /// Deactivates every copy that still exists, so that all of them wait in their queues.
    void HideAllObjects();

    /// Copies made so far under a key (0 for an unknown one).
    int CreatedCount(std::string_view name) const;
    /// Copies waiting under a key.
    int AvailableCount(std::string_view name) const;

    int CreationOrder() const override { return -100; }

protected:
    void OnCreate() override;
    void Start() override;

private:
    engine::Routine PrewarmPool();
    static bool HasTemplate(const PoolTemplate& poolTemplate);
    template <typename T>
    static T* ComponentOf(engine::Object* pooled);

    std::vector<engine::Handle<engine::Object>> _pooledObjects;
    std::map<std::string, ObjectPoolItem, std::less<>> _itemsByName;
    std::map<std::string, std::deque<engine::Handle<engine::Object>>, std::less<>>
        _availableObjectsByName;
    std::map<std::string, int, std::less<>> _createdCountsByName;
};

/// Rides on every pooled copy: sends it back to its pool when it is deactivated and remembers the
/// components that users look up on it.
class ObjectPoolHandle final : public engine::Component {
public:
    void Setup(ObjectPoolManager* manager, std::string poolKey);
    const std::string& PoolKey() const { return poolKey; }
    bool IsAvailable = false;  // the copy waits in its queue

    template <typename T>
    T* GetCachedComponent() {
        const std::type_index type = typeid(T);
        if (auto found = _cachedComponents.find(type); found != _cachedComponents.end())
            return static_cast<T*>(found->second);
        T* component = object().GetComponent<T>();
        _cachedComponents.emplace(type, component);
        return component;
    }

protected:
    void OnDisable() override;

private:
    friend class ObjectPoolManager;
    engine::Handle<ObjectPoolManager> _manager;
    std::map<std::type_index, void*> _cachedComponents;
    bool _suppressNextRelease = false;
    std::string poolKey;
};

template <typename T>
T* ObjectPoolManager::ComponentOf(engine::Object* pooled) {
    if (!pooled) return nullptr;
    if (auto* handle = pooled->GetComponent<ObjectPoolHandle>())
        return handle->GetCachedComponent<T>();
    return pooled->GetComponent<T>();
}

}  // namespace game
