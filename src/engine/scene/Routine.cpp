/*
 * Links awaited routines into a chain under one task whose `leaf` is the innermost. Awaiting a
 * child moves the leaf down and runs the child at once; the child's end moves it back up to the
 * parent, and the end of the outermost marks the task finished. The waits record in the task which
 * clock to watch and the time to reach.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <exception>

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(CoHandle parent) noexcept {
    RoutineTask* task = parent.promise().task;
    // The waits reach the task through the promise, so the child needs the pointer before its
    // first step.
    child.promise().task = task;
    child.promise().continuation = parent;
    task->leaf = child;
    return child;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(CoHandle self) noexcept {
    auto& promise = self.promise();
    if (promise.continuation) {
        promise.task->leaf = promise.continuation;
        return promise.continuation;
    }
    promise.task->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& error) {
        Log::Error("a timed routine failed: {}", error.what());
    } catch (...) {
        Log::Error("a timed routine failed");
    }
    // The mark is on the shared task, so the handle reads as not running whichever routine of the
    // chain threw.
    if (task) task->stopped = true;
}

namespace {

void Suspend(Routine::CoHandle h, WaitClock clock, double until) {
    RoutineTask* task = h.promise().task;
    task->clock = clock;
    task->until = until;
    task->suspendedFrame = Time::frameCount();
}

}  // namespace

void Seconds::await_suspend(Routine::CoHandle h) const noexcept {
    // At game time 10, a wait of 2.5 sets the task's `until` to 12.5.
    Suspend(h, WaitClock::Game, Time::time() + seconds);
}

void RealSeconds::await_suspend(Routine::CoHandle h) const noexcept {
    Suspend(h, WaitClock::Real, Time::realtime() + seconds);
}

void NextFrame::await_suspend(Routine::CoHandle h) const noexcept {
    Suspend(h, WaitClock::Frame, 0);
}

bool RoutineHandle::IsRunning() const {
    const auto held = task.lock();
    return held && !held->finished && !held->stopped;
}

}  // namespace engine
