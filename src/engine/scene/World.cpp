/*
 * Drives systems, components and scenes through one frame at a time. Components enter through
 * ComponentAdded, get OnCreate at once or when the outermost build ends, and are then enabled into
 * the update lists and the start queue. Callbacks may change those lists while they are walked, so
 * a leaving component is replaced by null and EndFrame closes the gaps. Destroyed objects and
 * deferred scene loads are queued as well, and EndFrame frees the objects before it builds the
 * next scene.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <exception>

namespace engine {
namespace {

// An exception that leaves a callback is logged, and the frame goes on.
template <typename Call>
void Safely(const char* what, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error("{} failed: {}", what, error.what());
    } catch (...) {
        Log::Error("{} failed", what);
    }
}

std::unique_ptr<World> instance;

}  // namespace

World& World::Get() {
    if (!instance) instance.reset(new World());
    return *instance;
}

void World::Reset() {
    if (!instance) return;
    // Both scenes end while instance is still set, so callbacks that call Get reach this world.
    // During the final reset the pointer is already null, and Get would make a new world.
    instance->EndScene(instance->active);
    instance->EndScene(instance->persistent);
    instance.reset();
}

World::World() : persistent(std::make_unique<Scene>("Persistent")) {
    static std::uint64_t made = 0;
    generation = ++made;
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    sceneBuilders[name] = std::move(builder);
}

void World::RegisterTemplate(const std::string& name, TemplateBuilder builder) {
    templateBuilders[name] = std::move(builder);
}

bool World::HasTemplate(const std::string& name) const {
    return templateBuilders.contains(name);
}

// --- components -------------------------------------------------------------------------------

World::BuildScope::BuildScope() {
    ++Get().buildDepth;
}

World::BuildScope::~BuildScope() {
    World& world = Get();
    if (--world.buildDepth > 0) return;
    std::vector<Component*> made;
    // Swapped out first, because OnCreate may open a new build, whose end would otherwise drain
    // the same list.
    made.swap(world.built);
    // Components of equal CreationOrder keep the order in which they were added. The two loops
    // below give every component its OnCreate before the first one is enabled, so an OnEnable can
    // rely on the rest of the build.
    std::stable_sort(made.begin(), made.end(), [](const Component* a, const Component* b) {
        return a->CreationOrder() < b->CreationOrder();
    });
    for (Component* component : made) {
        component->created = true;
        Safely("OnCreate", [&] { component->OnCreate(); });
    }
    for (Component* component : made)
        if (component->isActiveAndEnabled()) world.Enable(*component);
}

void World::ComponentAdded(Component& component) {
    if (buildDepth > 0) {
        built.push_back(&component);
        return;
    }
    component.created = true;
    Safely("OnCreate", [&] { component.OnCreate(); });
    if (component.isActiveAndEnabled()) Enable(component);
}

void World::ComponentsActivated(const std::vector<Component*>& changed, bool active) {
    for (Component* component : changed) {
        // Deactivating an object stops its routines even where the component is disabled.
        if (!active) component->StopAllRoutines();
        if (!component->enabled()) continue;
        if (active)
            Enable(*component);
        else
            Disable(*component);
    }
}

void World::Enable(Component& component) {
    // A component not yet created is enabled later, by the end of its build. One already running
    // has its slots, and a second entry would update it twice a frame.
    if (!component.created || component.running) return;
    component.running = true;
    if (component.updates) {
        component.updateSlot = static_cast<int>(updaters.size());
        updaters.push_back(&component);
    }
    if (component.lateUpdates) {
        component.lateSlot = static_cast<int>(lateUpdaters.size());
        lateUpdaters.push_back(&component);
    }
    if (!component.started && !component.startQueued) {
        component.startQueued = true;
        startQueue.push_back(&component);
    }
    Safely("OnEnable", [&] { component.OnEnable(); });
}

void World::Disable(Component& component) {
    if (!component.running) return;
    component.running = false;
    if (component.updateSlot >= 0) updaters[component.updateSlot] = nullptr;
    if (component.lateSlot >= 0) lateUpdaters[component.lateSlot] = nullptr;
    component.updateSlot = component.lateSlot = -1;
    Safely("OnDisable", [&] { component.OnDisable(); });
}

// Stops the component's routines and clears the pointers to it from the update lists, the start
// queue and the build list. This must happen before its memory goes, or those lists would be left
// dangling.
void World::Forget(Component& component) {
    scheduler.StopAllOf(component);
    if (component.updateSlot >= 0) updaters[component.updateSlot] = nullptr;
    if (component.lateSlot >= 0) lateUpdaters[component.lateSlot] = nullptr;
    component.updateSlot = component.lateSlot = -1;
    if (component.startQueued)
        std::replace(startQueue.begin(), startQueue.end(), &component,
                     static_cast<Component*>(nullptr));
    std::replace(built.begin(), built.end(), &component, static_cast<Component*>(nullptr));
    std::erase(built, nullptr);
}

// --- the frame --------------------------------------------------------------------------------

void World::AddSystem(Phase phase, std::function<void()> system) {
    systems[static_cast<int>(phase)].push_back(std::move(system));
}

namespace {

template <typename Call>
void ForEveryComponent(const std::vector<Object*>& roots, const Call& call) {
    std::vector<Object*> queue(roots.begin(), roots.end());
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (Object* child : queue[i]->children()) queue.push_back(child);
        for (const auto& component : queue[i]->AllComponents())
            if (component->isActiveAndEnabled()) call(*component);
    }
}

}  // namespace

void World::BroadcastPause(bool paused) {
    ForEveryComponent(AllRoots(), [paused](Component& component) {
        Safely("OnApplicationPause", [&] { component.OnApplicationPause(paused); });
    });
}

void World::BroadcastQuit() {
    ForEveryComponent(AllRoots(), [](Component& component) {
        Safely("OnApplicationQuit", [&] { component.OnApplicationQuit(); });
    });
}

// Time advances first, so the phases and the due routines work with the new frame's clock.
// EndFrame comes after all the walks, because it renumbers the lists and frees objects they may
// still use.
void World::Frame(double realSeconds) {
    Time::Advance(realSeconds);
    inFrame = true;
    RunSystems(Phase::Input, "input");
    RunStarts();
    RunUpdates(updaters, false);
    scheduler.ResumeDue();
    RunSystems(Phase::Agents, "agents");
    RunSystems(Phase::Animation, "animation");
    RunUpdates(lateUpdaters, true);
    RunSystems(Phase::Layout, "layout");
    inFrame = false;
    EndFrame();
}

void World::RunSystems(Phase phase, const char* what) {
    // By index: a system may add another (the first canvas brings the interface's own).
    auto& list = systems[static_cast<int>(phase)];
    for (std::size_t i = 0; i < list.size(); ++i) Safely(what, list[i]);
}

void World::RunStarts() {
    std::vector<Component*> due;
    // Components enabled by a Start callback go into the emptied queue and start in the next
    // frame.
    due.swap(startQueue);
    for (Component* component : due) {
        if (!component) continue;
        // Cleared even for a component that is not running, or Enable would never queue it again.
        component->startQueued = false;
        if (component->started) continue;
        if (!component->running) {
            // Disabled again before its first frame: it starts when next enabled.
            continue;
        }
        component->started = true;
        Safely("Start", [&] { component->Start(); });
    }
}

void World::RunUpdates(std::vector<Component*>& list, bool late) {
    // Components enabled during this pass are updated from the next frame on.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (!component || !component->started) continue;
        if (late) {
            Safely("LateUpdate", [&] { component->LateUpdate(); });
            // The second test matters when the callback disabled the component, or disabled it and
            // enabled it again. Slot i is then null already, and lateSlot may name a new slot at
            // the end of the list that must be kept.
            if (!component->lateUpdates && list[i] == component) {
                list[i] = nullptr;
                component->lateSlot = -1;
            }
        } else {
            Safely("Update", [&] { component->Update(); });
            if (!component->updates && list[i] == component) {
                list[i] = nullptr;
                component->updateSlot = -1;
            }
        }
    }
}

namespace {

// A component's slot is its position in the list, and Disable writes through it, so the slots are
// renumbered after the gaps close. In [A, null, C], C moves from slot 2 to slot 1.
void CompactList(std::vector<Component*>& list, int Component::*slot) {
    std::erase(list, nullptr);
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->*slot = static_cast<int>(i);
}

}  // namespace

void World::EndFrame() {
    if (!destroyQueue.empty()) {
        std::vector<Object*> doomed;
        doomed.swap(destroyQueue);
        std::vector<Scene*> scenes;
        for (Object* object : doomed) {
            // An object whose parent is destroyed too stays attached, since both go together; only
            // the top of a destroyed subtree has to leave a living parent.
            if (!object->parent() || !object->parent()->destroyed()) object->RemoveFromParent();
            if (std::find(scenes.begin(), scenes.end(), &object->scene()) == scenes.end())
                scenes.push_back(&object->scene());
        }
        // Freed only after the loop, which still reads the parents and scenes of objects further
        // down the queue.
        for (Scene* scene : scenes) scene->FreeDestroyed();
    }
    CompactList(updaters, &Component::updateSlot);
    CompactList(lateUpdaters, &Component::lateSlot);
    if (pendingAsync) {
        // Taken out of the member before building, so that a load requested by the new scene's
        // callbacks stays queued for a later frame. A pendingLoad made alongside this one also
        // waits for the next EndFrame.
        const auto load = std::move(pendingAsync);
        BuildActive(load->scene);
        load->progress = 1;
        load->isDone = true;
    } else if (!pendingLoad.empty()) {
        BuildActive(std::exchange(pendingLoad, {}));
    }
}

// --- objects and scenes -----------------------------------------------------------------------

void World::Destroy(Object& object) {
    if (object.destroyed()) return;
    std::vector<Object*> subtree{&object};
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (Object* child : subtree[i]->children()) subtree.push_back(child);
    for (Object* doomed : subtree)
        for (const auto& component : doomed->AllComponents()) {
            component->StopAllRoutines();
            Disable(*component);
        }
    for (Object* doomed : subtree)
        for (const auto& component : doomed->AllComponents())
            Safely("OnDestroy", [&] { component->OnDestroy(); });
    for (Object* doomed : subtree) doomed->alive = doomed->life->alive = false;
    destroyQueue.push_back(&object);
}

Object* World::Instantiate(const std::string& templateName, Object* parent) {
    const auto found = templateBuilders.find(templateName);
    if (found == templateBuilders.end()) {
        Log::Error("no template named \"{}\"", templateName);
        return nullptr;
    }
    Scene* scene = parent ? &parent->scene() : active.get();
    if (!scene) scene = persistent.get();
    // The scope closes after the builder has returned, so the components have had their OnCreate
    // when the caller receives the object, unless an outer build is still open.
    BuildScope build;
    return &found->second(*scene, parent);
}

void World::KeepAcrossLoads(Object& root) {
    if (root.parent() || &root.scene() == persistent.get()) return;
    // Must come before TakeFrom, which changes root.scene(). RemoveRoot would then search the
    // persistent scene and leave a stale pointer in the old one.
    root.scene().RemoveRoot(root);
    persistent->TakeFrom(root.scene(), root);
    persistent->AddRoot(root);
}

std::vector<Object*> World::AllRoots() const {
    std::vector<Object*> roots = persistent->roots();
    if (active) roots.insert(roots.end(), active->roots().begin(), active->roots().end());
    return roots;
}

void World::LoadScene(const std::string& name) {
    pendingLoad = name;
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(const std::string& name) {
    pendingAsync = std::make_shared<SceneLoad>();
    pendingAsync->scene = name;
    return pendingAsync;
}

void World::LoadSceneNow(const std::string& name) {
    BuildActive(name);
}

void World::EndScene(std::unique_ptr<Scene>& scene) {
    if (!scene) return;
    const std::vector<Object*> roots = scene->roots();
    for (Object* root : roots) Destroy(*root);
    // The scene frees its objects itself below, so they must leave the queue while they can still
    // be read.
    std::erase_if(destroyQueue,
                  [&](const Object* object) { return &object->scene() == scene.get(); });
    scene.reset();
    CompactList(updaters, &Component::updateSlot);
    CompactList(lateUpdaters, &Component::lateSlot);
}

void World::BuildActive(const std::string& name) {
    // Looked up before EndScene, so an unknown name leaves the current scene running.
    const auto found = sceneBuilders.find(name);
    if (found == sceneBuilders.end()) {
        Log::Error("no scene named \"{}\"", name);
        return;
    }
    EndScene(active);
    active = std::make_unique<Scene>(name);
    BuildScope build;
    found->second(*active);
}

}  // namespace engine
