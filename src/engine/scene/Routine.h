#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

class Component;
struct RoutineTask;

/// A timed routine: a coroutine owned by a component that waits in game or real time between
/// steps. Starting one (`Component::StartRoutine`) runs it up to its first wait; a wait lasts at
/// least until the next frame; one routine may `co_await` another and goes on when it ends.
/// Deactivating the owner's object stops it. Routines take their arguments by value.
class Routine {
public:
    struct promise_type;
    using CoHandle = std::coroutine_handle<promise_type>;

    /// An empty routine: starting it does nothing.
    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    struct ChildAwaiter {
        CoHandle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(CoHandle parent) noexcept;
        void await_resume() const noexcept {}
    };
    /// Runs this routine as a step of the awaiting one.
    ChildAwaiter operator co_await() && noexcept { return {handle}; }

private:
    friend class RoutineScheduler;
    explicit Routine(CoHandle handle) : handle(handle) {}
    CoHandle handle;
};

struct Routine::promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(CoHandle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(CoHandle self) noexcept;
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
};

enum class WaitClock { Frame, Game, Real };

/// What the running routine waits for, and who owns it. Kept by the scheduler.
struct RoutineTask {
    Routine root;
    std::coroutine_handle<> leaf;  // the innermost routine, the one to resume
    Component* owner = nullptr;
    WaitClock clock = WaitClock::Frame;
    double until = 0;
    std::uint64_t suspendedFrame = 0;
    bool running = false;
    bool finished = false;
    bool stopped = false;
};

/// Waits this many seconds of game time (scaled by the speed setting).
struct Seconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits this many seconds of real time.
struct RealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const noexcept;
    void await_resume() const noexcept {}
};

/// The caller's reference to a started routine; it reads as not running once the routine ended
/// or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Reset() { task.reset(); }

private:
    friend class RoutineScheduler;
    std::weak_ptr<RoutineTask> task;
};

}  // namespace engine
