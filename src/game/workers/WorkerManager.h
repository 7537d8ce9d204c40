#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace game {

class Worker;

/// Owns the level's workers: spawns them from the pool at each level set-up and with each
/// bought worker, adds and removes the epic ones of their blessing, passes speed changes on, and
/// wakes idle workers shortly after anything changes what needs delivering.
class WorkerManager final : public engine::Component {
public:
    static inline engine::Handle<WorkerManager> Instance;

    static constexpr const char* kWorkerTemplate = "Worker";
    static constexpr const char* kEpicWorkerTemplate = "Worker_epic";
    static constexpr float kRefreshDelay = 0.1f;

    std::vector<Worker*> workers;  // every worker since the last set-up, in spawn order
    engine::RoutineHandle setupRoutine;
    engine::RoutineHandle assignmentRefreshRoutine;

    void Setup();
    void SpawnWorker(int num, bool epic);
    void RemoveEpicWorkers();
    void UpdateStats();
    void NotifyWorkerStateChanged(bool requestRefresh);
    void RequestAssignmentRefresh(float delay);
    bool HasIdleWorkers() const;
    void AssignIdleWorkers();

    int CreationOrder() const override { return -40; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Routine StartSetup();
    engine::Routine RefreshAssignments(float delay);
};

}  // namespace game
