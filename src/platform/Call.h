#pragma once

#include <memory>

namespace platform {

namespace detail {
struct CallState {
    bool waiting = true;
};
}  // namespace detail

/// The caller's side of a request to an outside service whose answer comes later. The answer's
/// callback runs only while the call is held and not cancelled: a component that keeps its call as
/// a member can never be called back after its scene is gone. Dropping a call drops the callback
/// but not the work itself, so a report that nobody waits for still goes out. Dropping one at once
/// is rarely meant, hence the warning; say `(void)` for a request whose answer nobody wants.
class [[nodiscard]] Call {
public:
    Call() = default;
    explicit Call(std::shared_ptr<detail::CallState> state) : state(std::move(state)) {}
    Call(Call&& other) noexcept = default;
    Call& operator=(Call&& other) noexcept {
        if (this != &other) {
            Cancel();
            state = std::move(other.state);
        }
        return *this;
    }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;
    ~Call() { Cancel(); }

    /// True until the answer has been delivered or the call was cancelled; a routine that waits
    /// for an answer checks this once a frame.
    bool Pending() const { return state && state->waiting; }
    void Cancel() {
        if (state) state->waiting = false;
        state.reset();
    }

private:
    std::shared_ptr<detail::CallState> state;
};

}  // namespace platform
