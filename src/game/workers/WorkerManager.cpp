/*
 * Fills a level with pooled workers and keeps the idle ones supplied with jobs. Setup switches the
 * old workers off and starts a routine that, a frame later, empties the list and spawns as many as
 * the upgrade data gives. Spawning and state notices ask for a refresh, which waits briefly and
 * then offers work to the workers active in the scene. The refresh handle doubles as the pending
 * flag, so requests made during the wait merge into one.
 */
#include "game/workers/WorkerManager.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "game/common/MonoBehaviorExtensions.h"
#include "game/common/ObjectPool.h"
#include "game/data/DataManager.h"
#include "game/upgrades/UpgradeHelper.h"
#include "game/workers/Worker.h"
#include "game/world/GameManager.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <numbers>

namespace game {

namespace {

// A direction drawn from the unit disc, made one long.
glm::vec3 RandomDirection() {
    const float angle = engine::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    const float radius = std::sqrt(engine::Random::Value());
    const glm::vec2 inDisc{radius * std::cos(angle), radius * std::sin(angle)};
    const float length = glm::length(inDisc);
    // The radius cancels out here, so only the angle matters. A zero draw would divide by zero and
    // gets a fixed direction instead.
    return length > 0 ? glm::vec3(inDisc / length, 0) : glm::vec3{1, 0, 0};
}

bool ActiveInScene(const Worker* worker) {
    return worker && worker->object().activeInHierarchy();
}

}  // namespace

void WorkerManager::OnCreate() {
    MonoBehaviorExtensions::SetupSingleton(*this, Instance, false);
}

void WorkerManager::OnDestroy() {
    // Only the registered instance clears the handle, so destroying a duplicate leaves the real
    // one reachable.
    if (Instance.get() == this) Instance = {};
}

void WorkerManager::Setup() {
    StopRoutine(setupRoutine);
    StopRoutine(assignmentRefreshRoutine);
    // A stopped routine never reaches its own Reset, and a handle still set would make
    // RequestAssignmentRefresh turn requests away.
    assignmentRefreshRoutine.Reset();
    for (auto it = workers.rbegin(); it != workers.rend(); ++it)
        if (*it) (*it)->object().SetActive(false);
    setupRoutine = StartRoutine(StartSetup());
}

engine::Routine WorkerManager::StartSetup() {
    co_await engine::NextFrame{};
    workers = {};
    const DataManager* data = DataManager::Instance.get();
    const GameData* gameData = data ? data->gm() : nullptr;
    // Without game data the count is 0 and no worker is spawned. The cast cuts fractions off, so
    // 2.9 gives 2.
    const int count = gameData ? static_cast<int>(UpgradeHelper::GetCurrentValue(
                                     *gameData, data->data.upgradeData, "workers", 0))
                               : 0;
    if (count > 0) SpawnWorker(count, false);
    RequestAssignmentRefresh(kRefreshDelay);
    setupRoutine.Reset();
}

void WorkerManager::SpawnWorker(int num, bool epic) {
    GameManager* game = GameManager::Instance.get();
    engine::Object* crafter = game ? game->FindCrafter() : nullptr;
    // Without a crafter the workers gather around the origin.
    const glm::vec3 centre = crafter ? crafter->position() : glm::vec3{0, 0, 0};
    ObjectPoolManager* pool = ObjectPoolManager::Instance.get();
    for (int i = 0; i < num; ++i) {
        Worker* worker =
            pool ? pool->GetPooledObject<Worker>(epic ? kEpicWorkerTemplate : kWorkerTemplate)
                 : nullptr;
        if (!worker) continue;
        const glm::vec3 direction = RandomDirection();
        // Keeps workers in a ring around the crafter. With the crafter at (2, 3), direction (0.6,
        // 0.8) and distance 1.0 give (2.6, 3.8).
        const float distance = engine::Random::Range(0.5f, 1.1f);
        engine::Object& placed = worker->object();
        placed.SetPosition(
            {centre.x + direction.x * distance, centre.y + direction.y * distance, centre.z});
        placed.SetRotation(0);
        worker->Setup();
        // Listed before activation, so code that runs when the object is enabled already finds the
        // worker here.
        workers.push_back(worker);
        placed.SetActive(true);
    }
    RequestAssignmentRefresh(kRefreshDelay);
}

void WorkerManager::RemoveEpicWorkers() {
    // Runs backwards because erasing shifts later entries down: removing index 2 of 4 moves only
    // index 3, already visited. The signed index lets an empty list start at -1 and end at once.
    for (int i = static_cast<int>(workers.size()) - 1; i >= 0; --i) {
        Worker* worker = workers[static_cast<std::size_t>(i)];
        if (!worker || worker->workerType != WorkerType::Epic || !worker->object().activeSelf())
            continue;
        worker->object().SetActive(false);
        workers.erase(workers.begin() + i);
    }
    NotifyWorkerStateChanged(true);
}

void WorkerManager::UpdateStats() {
    for (Worker* worker : workers)
        if (ActiveInScene(worker)) worker->UpdateSpeed();
}

void WorkerManager::NotifyWorkerStateChanged(bool requestRefresh) {
    if (GameManager* game = GameManager::Instance.get()) game->MarkTowerAssignmentsDirty();
    if (requestRefresh) RequestAssignmentRefresh(kRefreshDelay);
}

void WorkerManager::RequestAssignmentRefresh(float delay) {
    // A request is dropped, not postponed, if one is pending or nobody is idle. A shorter delay
    // does not hurry a pending refresh.
    if (assignmentRefreshRoutine || !HasIdleWorkers()) return;
    assignmentRefreshRoutine = StartRoutine(RefreshAssignments(delay));
}

engine::Routine WorkerManager::RefreshAssignments(float delay) {
    co_await engine::Seconds{delay};
    // Cleared before assigning, so a request raised while jobs are handed out can start a new
    // refresh.
    assignmentRefreshRoutine.Reset();
    AssignIdleWorkers();
}

bool WorkerManager::HasIdleWorkers() const {
    for (const Worker* worker : workers)
        if (ActiveInScene(worker) && worker->workerState == WorkerState::Idle) return true;
    return false;
}

// Offers go out in list order, so workers spawned earlier get the first choice of jobs.
void WorkerManager::AssignIdleWorkers() {
    // A job taken changes the list of loads on their way but never the list of workers.
    for (std::size_t i = 0; i < workers.size(); ++i)
        if (ActiveInScene(workers[i])) workers[i]->TryAssignWork();
}

}  // namespace game
