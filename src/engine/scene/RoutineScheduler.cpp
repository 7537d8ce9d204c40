/*
 * Keeps started coroutines in one list and resumes those whose wait has ended. Start wraps a
 * routine in a shared task and runs it to its first suspension; ResumeDue picks it up from there.
 * Stopping and finishing both end in Kill, which frees the coroutine but leaves its task in the
 * list until Compact drops it.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.handle) return {};
    auto task = std::make_shared<RoutineTask>();
    task->root = std::move(routine);
    task->leaf = task->root.handle;
    task->owner = &owner;
    task->root.handle.promise().task = task.get();
    tasks.push_back(task);
    Resume(task);
    return RoutineHandle(task);
}

// The caller must hold its own shared_ptr, since the resumed code may start routines, and that can
// move the elements of tasks.
void RoutineScheduler::Resume(const std::shared_ptr<RoutineTask>& task) {
    task->running = true;
    task->leaf.resume();
    task->running = false;
    if (task->finished || task->stopped) Kill(*task);
}

void RoutineScheduler::Kill(RoutineTask& task) {
    // A coroutine cannot be destroyed while it runs, so Resume calls again once it has suspended.
    // The empty-root test keeps deadCount from counting a task twice.
    if (task.running || !task.root.handle) return;
    task.stopped = true;
    task.owner = nullptr;
    // Destroying the root destroys every routine it awaits, since each is held by its caller.
    task.root = Routine();
    ++deadCount;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (const auto task = handle.task.lock()) {
        task->stopped = true;
        Kill(*task);
    }
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    for (const auto& task : tasks) {
        if (task->owner != &owner) continue;
        task->stopped = true;
        Kill(*task);
    }
}

void RoutineScheduler::ResumeDue() {
    const auto frame = Time::frameCount();
    // Routines started during this pass have already run to their first wait.
    const std::size_t count = tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<RoutineTask> task = tasks[i];
        if (task->stopped || task->finished || task->suspendedFrame >= frame) continue;
        const bool due = task->clock == WaitClock::Frame ||
                         (task->clock == WaitClock::Game && Time::time() >= task->until) ||
                         (task->clock == WaitClock::Real && Time::realtime() >= task->until);
        if (due) Resume(task);
    }
    // Compacting shifts indices, so it waits for the end of the loop. With 100 tasks, 65 dead ones
    // trigger it (130 > 100); with 130 tasks they do not.
    if (deadCount > 64 && deadCount * 2 > static_cast<int>(tasks.size())) Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(tasks, [](const auto& task) { return !task->root.handle; });
    deadCount = 0;
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(std::count_if(
        tasks.begin(), tasks.end(), [](const auto& task) { return task->root.handle != nullptr; }));
}

}  // namespace engine
