#pragma once

#include "engine/scene/Routine.h"

#include <memory>
#include <vector>

namespace engine {

/// Runs every timed routine of the world once a frame, in the order they were started. A routine
/// that is stopped while it runs (it stopped itself, or deactivated its own object) is freed only
/// once it has suspended, so its frame never vanishes under it.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAllOf(const Component& owner);
    /// Resumes every routine whose wait is over.
    void ResumeDue();
    std::size_t Count() const;

private:
    void Resume(const std::shared_ptr<RoutineTask>& task);
    void Kill(RoutineTask& task);
    void Compact();

    std::vector<std::shared_ptr<RoutineTask>> tasks;
    int deadCount = 0;
};

}  // namespace engine
