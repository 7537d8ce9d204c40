#pragma once

#include "engine/scene/RoutineScheduler.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class Object;
class Scene;

/// The progress of a scene that loads in the background.
struct SceneLoad {
    std::string scene;
    bool isDone = false;
    float progress = 0;
};

/// Runs the frame. Order, fixed: `Input` systems (outside answers, input); `Start` of newly
/// enabled components; `Update`; routines that are due; `Agents` systems; `Animation` systems;
/// `LateUpdate`; `Layout` systems. Drawing is the caller's, after the frame. Destroyed objects are
/// freed and a requested scene load takes effect between frames.
class World {
public:
    enum class Phase { Input, Agents, Animation, Layout, Count };
    using SceneBuilder = std::function<void(Scene&)>;
    using TemplateBuilder = std::function<Object&(Scene&, Object* parent)>;

    static World& Get();
    /// Ends every scene and forgets systems, scenes and templates; for tests and tools.
    static void Reset();

    void RegisterScene(const std::string& name, SceneBuilder builder);
    void RegisterTemplate(const std::string& name, TemplateBuilder builder);
    bool HasTemplate(const std::string& name) const;

    /// Replaces the active scene between frames.
    void LoadScene(const std::string& name);
    /// Builds the scene in a later frame and then makes it active.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    /// Builds the scene now and makes it active; the previous active scene ends first.
    void LoadSceneNow(const std::string& name);
    Scene* activeScene() const { return active.get(); }
    /// Moves a root object to the persistent scene (it survives loads).
    void KeepAcrossLoads(Object& root);
    /// Every root of the active and persistent scenes.
    std::vector<Object*> AllRoots() const;

    /// A copy of a template under the parent (or as a root of the active scene).
    Object* Instantiate(const std::string& templateName, Object* parent = nullptr);
    /// Marks the object and its subtree destroyed; they are freed between frames.
    void Destroy(Object& object);

    void AddSystem(Phase phase, std::function<void()> system);
    /// Tells every component of every scene that the app was paused or resumed, or ends.
    void BroadcastPause(bool paused);
    void BroadcastQuit();
    void Frame(double realSeconds);

    RoutineScheduler& routines() { return scheduler; }
    /// Counts worlds made so far, so that per-world state elsewhere can tell a fresh world.
    std::uint64_t Generation() const { return generation; }

    /// Objects made inside a build get their components created when the outermost build ends.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

private:
    friend class Component;
    friend class Object;
    World();

    void ComponentAdded(Component& component);
    void ComponentsActivated(const std::vector<Component*>& changed, bool active);
    void Enable(Component& component);
    void Disable(Component& component);
    void Forget(Component& component);
    void RunSystems(Phase phase, const char* what);
    void RunStarts();
    void RunUpdates(std::vector<Component*>& list, bool late);
    void EndFrame();
    void EndScene(std::unique_ptr<Scene>& scene);
    void BuildActive(const std::string& name);

    std::map<std::string, SceneBuilder> sceneBuilders;
    std::map<std::string, TemplateBuilder> templateBuilders;
    std::unique_ptr<Scene> persistent;
    std::unique_ptr<Scene> active;
    std::string pendingLoad;
    std::shared_ptr<SceneLoad> pendingAsync;

    std::vector<std::function<void()>> systems[static_cast<int>(Phase::Count)];
    RoutineScheduler scheduler;
    std::vector<Component*> updaters, lateUpdaters, startQueue;
    std::vector<Object*> destroyQueue;
    std::vector<Component*> built;
    std::uint64_t generation;
    int buildDepth = 0;
    bool inFrame = false;
};

}  // namespace engine
