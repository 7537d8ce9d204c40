/*
 * Hands out copies of templates by name and takes them back when they are deactivated.
 * Registration gives each key a queue of waiting copies and a count of copies made. New copies
 * come from the prewarm, from a demanded minimum or from a request that finds its queue empty, and
 * each gets a handle that knows its key. Deactivating a copy notifies that handle, which puts the
 * copy back in its queue, so the handle's flag and the queue have to change together.
 */
#include "game/common/ObjectPool.h"

#include "engine/scene/World.h"
#include "game/common/MonoBehaviorExtensions.h"

#include <algorithm>

namespace game {

void ObjectPoolManager::OnCreate() {
    if (!MonoBehaviorExtensions::SetupSingleton(*this, Instance, false)) return;
    _pooledObjects.clear();
    _itemsByName.clear();
    _availableObjectsByName.clear();
    _createdCountsByName.clear();
    // Registration appends nothing here, but a copy keeps the loop safe if it ever does.
    const std::vector<ObjectPoolItem> items = itemsToPool;
    for (const ObjectPoolItem& item : items) RegisterItem(item);
}

void ObjectPoolManager::Start() {
    StartRoutine(PrewarmPool());
}

bool ObjectPoolManager::HasTemplate(const PoolTemplate& poolTemplate) {
    return !poolTemplate.name.empty() && engine::World::Get().HasTemplate(poolTemplate.name);
}

// The first entry under a key wins: a later one with the same name changes neither the stored item
// nor the queue or count.
void ObjectPoolManager::RegisterItem(const ObjectPoolItem& item) {
    if (!HasTemplate(item.objectToPool)) return;
    const std::string& key = item.objectToPool.name;
    _itemsByName.try_emplace(key, item);
    _availableObjectsByName.try_emplace(key);
    _createdCountsByName.try_emplace(key, 0);
}

// Spreads the copying over frames, with one budget shared by all templates. The count includes
// copies made on demand, so an amount of 20 with 5 already made adds 15.
engine::Routine ObjectPoolManager::PrewarmPool() {
    if (itemsToPool.empty()) co_return;
    const int perFrame = std::max(1, prewarmPerFrame);
    int createdThisFrame = 0;
    for (std::size_t i = 0; i < itemsToPool.size(); ++i) {
        if (!HasTemplate(itemsToPool[i].objectToPool)) continue;
        // Other code may append to the list while this routine waits for the next frame. Indexes
        // and a copied key survive the reallocation that would leave references dangling.
        const std::string key = itemsToPool[i].objectToPool.name;
        while (i < itemsToPool.size() && _createdCountsByName[key] < itemsToPool[i].amountToPool) {
            CreatePooledObject(itemsToPool[i], true);
            if (++createdThisFrame >= perFrame) {
                createdThisFrame = 0;
                co_await engine::NextFrame{};
            }
        }
    }
}

engine::Object* ObjectPoolManager::CreatePooledObject(const ObjectPoolItem& item,
                                                      bool addToAvailable) {
    const std::string key = item.objectToPool.name;
    engine::Object* copy = engine::World::Get().Instantiate(key);
    if (!copy) return nullptr;
    copy->SetName(key);
    auto* handle = copy->GetComponent<ObjectPoolHandle>();
    if (!handle) handle = &copy->AddComponent<ObjectPoolHandle>();
    // The handle needs its manager and key before the copy is deactivated below, because the
    // notice uses both to find the queue.
    handle->Setup(this, key);
    _pooledObjects.push_back(copy->handle());
    ++_createdCountsByName[key];
    if (addToAvailable) {
        if (copy->activeSelf()) copy->SetActive(false);  // the handle's notice queues it
        // A copy that was already inactive, or whose notice did not come, is queued here by hand.
        if (!handle->IsAvailable) ReleaseObject(handle);
    } else if (copy->activeSelf()) {
        // This copy goes straight to the caller. If its first deactivation queued it, the next
        // request would hand out the same object again.
        handle->_suppressNextRelease = true;
        copy->SetActive(false);
        // Inside a scene build no notice comes; the next deactivation must still count.
        handle->_suppressNextRelease = false;
    }
    return copy;
}

// The flag makes a second release of a waiting copy do nothing, so a copy stands in its queue at
// most once.
void ObjectPoolManager::ReleaseObject(ObjectPoolHandle* handle) {
    if (!handle || handle->IsAvailable) return;
    _availableObjectsByName[handle->PoolKey()].push_back(handle->object().handle());
    handle->IsAvailable = true;
}

// Takes the copy that has waited longest. Handles whose object is gone are dropped on the way, and
// an empty queue leads to a new copy.
engine::Object* ObjectPoolManager::GetPooledObject(std::string_view name) {
    if (auto queue = _availableObjectsByName.find(name); queue != _availableObjectsByName.end()) {
        while (!queue->second.empty()) {
            engine::Object* waiting = queue->second.front().get();
            queue->second.pop_front();
            if (!waiting) continue;
            if (auto* handle = waiting->GetComponent<ObjectPoolHandle>())
                handle->IsAvailable = false;
            return waiting;
        }
    }
    if (auto item = _itemsByName.find(name); item != _itemsByName.end())
        return CreatePooledObject(item->second, false);
    return nullptr;
}

engine::Object* ObjectPoolManager::GetPooledObject(const PoolTemplate& poolTemplate) {
    if (!HasTemplate(poolTemplate)) return nullptr;
    EnsureTemplateRegistered(poolTemplate);
    return GetPooledObject(std::string_view(poolTemplate.name));
}

// The amount of 0 makes the prewarm create nothing for this template; its copies come on request
// until a minimum is set.
void ObjectPoolManager::EnsureTemplateRegistered(const PoolTemplate& poolTemplate) {
    if (!HasTemplate(poolTemplate) || _itemsByName.contains(poolTemplate.name)) return;
    ObjectPoolItem item{poolTemplate, 0};
    itemsToPool.push_back(item);
    RegisterItem(item);
}

// The minimum counts all copies made, not those waiting: with 3 made and a minimum of 5, two more
// are created even if all 3 are in use. A smaller minimum never lowers the amount.
void ObjectPoolManager::EnsureRegistered(const PoolTemplate& poolTemplate, int minimumCount) {
    if (!HasTemplate(poolTemplate)) return;
    EnsureTemplateRegistered(poolTemplate);
    const std::string& key = poolTemplate.name;
    ObjectPoolItem& item = _itemsByName[key];
    item.amountToPool = std::max(item.amountToPool, minimumCount);
    // The prewarm reads the list's amounts, so the listed entry learns the minimum too.
    for (ObjectPoolItem& listed : itemsToPool)
        if (listed.objectToPool.name == key) listed.amountToPool = item.amountToPool;
    const ObjectPoolItem copy = item;
    // The loop counts attempts, so it ends even when a copy cannot be made.
    for (int made = _createdCountsByName[key]; made < minimumCount; ++made)
        CreatePooledObject(copy, true);
}

void ObjectPoolManager::HideAllObjects() {
    // Deactivation notices append to the queues, never to this list.
    for (const engine::Handle<engine::Object>& pooled : _pooledObjects)
        if (engine::Object* copy = pooled.get()) copy->SetActive(false);
}

// The count only grows between resets; a copy destroyed elsewhere stays in it.
int ObjectPoolManager::CreatedCount(std::string_view name) const {
    const auto found = _createdCountsByName.find(name);
    return found == _createdCountsByName.end() ? 0 : found->second;
}

// May include handles whose object is gone, since only a request removes them.
int ObjectPoolManager::AvailableCount(std::string_view name) const {
    const auto found = _availableObjectsByName.find(name);
    return found == _availableObjectsByName.end() ? 0 : static_cast<int>(found->second.size());
}

void ObjectPoolHandle::Setup(ObjectPoolManager* manager, std::string key) {
    _manager = manager ? manager->handle<ObjectPoolManager>() : engine::Handle<ObjectPoolManager>{};
    poolKey = std::move(key);
    IsAvailable = false;
    _suppressNextRelease = false;
    _cachedComponents.clear();
}

// The suppression lasts for one notice. Without a living manager the copy is simply not queued.
void ObjectPoolHandle::OnDisable() {
    if (_suppressNextRelease) {
        _suppressNextRelease = false;
        return;
    }
    if (ObjectPoolManager* manager = _manager.get()) manager->ReleaseObject(this);
}

}  // namespace game
