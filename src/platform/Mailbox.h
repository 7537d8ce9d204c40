#pragma once

#include "platform/Call.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

/// Where the services leave their answers for the main thread. Answers posted during one frame
/// run at the next delivery, never inside the call that asked, so a caller can always finish
/// setting itself up before it hears back. Only the main thread touches a mailbox.
class Mailbox {
public:
    /// The service's side of a call: it posts the answer against this.
    class Reply {
    public:
        Reply() = default;

    private:
        friend class Mailbox;
        explicit Reply(std::shared_ptr<detail::CallState> state) : state(std::move(state)) {}
        std::shared_ptr<detail::CallState> state;
    };

    /// Starts a call: the caller keeps the first, the service the second.
    std::pair<Call, Reply> Open();
    /// Queues an answer to a call; it is dropped if the call is gone by the time it is due.
    void Post(const Reply& reply, std::function<void()> answer);
    /// Queues an answer that no call guards, for listeners that live as long as the services.
    void Post(std::function<void()> answer);

    /// Runs every answer queued before this delivery began, in the order they were posted. An
    /// exception that leaves an answer is logged and the rest still run.
    void Deliver();
    bool Empty() const { return queue.empty(); }

private:
    struct Answer {
        std::shared_ptr<detail::CallState> state;  // null when unguarded
        std::function<void()> run;
    };
    std::vector<Answer> queue;
};

}  // namespace platform
