#include "platform/Mailbox.h"

#include "engine/core/Log.h"

#include <exception>

namespace platform {

std::pair<Call, Mailbox::Reply> Mailbox::Open() {
    auto state = std::make_shared<detail::CallState>();
    return {Call(state), Reply(state)};
}

void Mailbox::Post(const Reply& reply, std::function<void()> answer) {
    queue.push_back({reply.state, std::move(answer)});
}

void Mailbox::Post(std::function<void()> answer) {
    queue.push_back({nullptr, std::move(answer)});
}

void Mailbox::Deliver() {
    std::vector<Answer> due;
    due.swap(queue);
    for (Answer& answer : due) {
        if (answer.state) {
            // Cancelled, dropped, or already answered.
            if (!answer.state->waiting) continue;
            answer.state->waiting = false;
        }
        try {
            if (answer.run) answer.run();
        } catch (const std::exception& error) {
            engine::Log::Error("an answer from a service failed: {}", error.what());
        } catch (...) {
            engine::Log::Error("an answer from a service failed");
        }
    }
}

}  // namespace platform
