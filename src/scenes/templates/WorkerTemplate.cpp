/*
 * Builds the ordinary and the epic worker from one function, registers both as templates and sets
 * up their manager and pool entries. A worker's root carries the path agent and the worker
 * component, and the rig, load icon and boost effect hang below it. The worker component holds
 * pointers to those children, while the rig's relay points back to it.
 */
#include "scenes/templates/WorkerTemplate.h"

#include "engine/drawing/Renderers.h"
#include "engine/navigation/PathAgent.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/common/ObjectPool.h"
#include "game/workers/Worker.h"
#include "game/workers/WorkerManager.h"
#include "scenes/templates/Rig.h"

namespace scenes {

namespace {

constexpr float kAgentSpeed = 2;  // kept while the "speed" upgrade is not configured
// How near its goal the agent must come to count as arrived.
constexpr float kAgentReach = 0.2f;
constexpr glm::vec3 kCarryAt{0, 0.6f, 0};
// Relative to the carry object, so the icon stands at (0.25, 0.6) from the worker's root.
constexpr glm::vec3 kCarryIconAt{0.25f, 0, 0};
constexpr float kCarryIconScale = 0.4f;
constexpr glm::vec3 kBoostAt{-0.3f, 0.45f, 0};
constexpr int kWorkersPooled = 8;
constexpr int kEpicWorkersPooled = 4;

// The two kinds differ in template name, worker type and body rig; everything else is shared, so a
// change here reaches both.
engine::Object& BuildWorker(engine::Scene& scene, engine::Object* parent, bool epic) {
    engine::Object& root = scene.CreateObject(
        epic ? game::WorkerManager::kEpicWorkerTemplate : game::WorkerManager::kWorkerTemplate,
        parent);
    root.AddComponent<engine::SortGroup>();
    auto& walker = root.AddComponent<engine::PathAgent>();
    walker.agent().speed = kAgentSpeed;
    walker.agent().useLinks = true;
    walker.agent().endReachedDistance = kAgentReach;
    auto& worker = root.AddComponent<game::Worker>();
    worker.workerType = epic ? game::WorkerType::Epic : game::WorkerType::Normal;

    // If the rig cannot be built, the worker gets no body and no animation relay, but its load and
    // boost are still made.
    if (engine::Object* sprite = BuildRig(scene, root, epic ? "worker_epic" : "worker", "Sprite")) {
        worker.worker = sprite;
        sprite->AddComponent<game::WorkerAnimation>().worker = &worker;
        // The load is drawn by its own object below, so that it can show either kind of load.
        if (engine::Object* held = sprite->Find("Body/Carry")) held->SetActive(false);
    }

    engine::Object& carry = scene.CreateObject("Carry", &root);
    carry.SetLocalPosition(kCarryAt);
    engine::Object& icon = scene.CreateObject("Icon", &carry);
    icon.SetLocalPosition(kCarryIconAt);
    icon.SetLocalScale({kCarryIconScale, kCarryIconScale});
    auto& picture = icon.AddComponent<engine::SpriteRenderer>();
    picture.SetSprite("workers/load_ammo");
    picture.order = 20;
    // Hiding the parent is enough: the icon stays active itself, so switching the carry object on
    // shows it.
    carry.SetActive(false);
    worker.resourceCarry = &carry;
    worker.resourceIcon = &picture;
    // The first entry is the sprite the picture already shows; keep the two in step.
    worker.resourcesIcons = {"workers/load_ammo", "workers/load_repair"};

    if (engine::Object* boost = BuildRig(scene, root, "worker_boost", "Boost")) {
        boost->SetLocalPosition(kBoostAt);
        SetRigLayer(*boost, engine::FieldLayer::Effects);
        boost->SetActive(false);
        worker.boostEffect = boost;
    }
    // The root is switched off once complete, so a new worker stays out of play until something
    // activates it.
    root.SetActive(false);
    return root;
}

}  // namespace

void RegisterWorkerTemplates() {
    engine::World& world = engine::World::Get();
    // A template builder takes only the scene and the parent, so each lambda supplies the kind.
    world.RegisterTemplate(game::WorkerManager::kWorkerTemplate,
                           [](engine::Scene& scene, engine::Object* parent) -> engine::Object& {
                               return BuildWorker(scene, parent, false);
                           });
    world.RegisterTemplate(game::WorkerManager::kEpicWorkerTemplate,
                           [](engine::Scene& scene, engine::Object* parent) -> engine::Object& {
                               return BuildWorker(scene, parent, true);
                           });
}

void AddWorkerManager(engine::Object& managers) {
    managers.AddComponent<game::WorkerManager>();
    // The pool is looked up on this same object, so it must be added before this call. Without it
    // the manager is still added, but no workers are set aside.
    if (auto* pool = managers.GetComponent<game::ObjectPoolManager>()) {
        pool->itemsToPool.push_back({{game::WorkerManager::kWorkerTemplate}, kWorkersPooled});
        pool->itemsToPool.push_back(
            {{game::WorkerManager::kEpicWorkerTemplate}, kEpicWorkersPooled});
    }
}

}  // namespace scenes
