#pragma once

#include "platform/InstallReferrer.h"
#include "platform/Mailbox.h"

namespace platform::desktop {

/// The install referrer given on the command line; a desktop install has no store to ask.
class FixedReferrer final : public InstallReferrer {
public:
    FixedReferrer(Mailbox& mailbox, std::string referrer)
        : mailbox(mailbox), referrer(std::move(referrer)) {}

    /// Succeeds with the given text; without one there is no referrer to report.
    Call Query(Answered done) override {
        auto [call, reply] = mailbox.Open();
        mailbox.Post(reply, [done = std::move(done), referrer = referrer] {
            if (done) done(!referrer.empty(), referrer);
        });
        return std::move(call);
    }

private:
    Mailbox& mailbox;
    std::string referrer;
};

}  // namespace platform::desktop
