/*
 * Checks the queue that carries answers back to the game's frame. Open gives a call handle and a
 * reply token; Post queues work, with or without a token, and Deliver runs it. The handle decides
 * whether an answer is still wanted.
 */
#include "engine/core/Log.h"
#include "platform/Mailbox.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using platform::Call;
using platform::Mailbox;

TEST(Mailbox, AnswersWaitForTheNextDeliveryAndKeepTheirOrder) {
    Mailbox mailbox;
    std::string heard;
    auto [first, firstReply] = mailbox.Open();
    auto [second, secondReply] = mailbox.Open();
    mailbox.Post(firstReply, [&] {
        heard += "1";
        // Posted during a delivery: it waits for the next one.
        mailbox.Post([&] { heard += "3"; });
    });
    mailbox.Post(secondReply, [&] { heard += "2"; });
    EXPECT_TRUE(first.Pending());
    mailbox.Deliver();
    EXPECT_EQ(heard, "12");
    EXPECT_FALSE(first.Pending());
    EXPECT_FALSE(second.Pending());
    mailbox.Deliver();
    EXPECT_EQ(heard, "123");
}

TEST(Mailbox, CancelledDroppedOrReplacedCallsAreNotAnswered) {
    Mailbox mailbox;
    int answers = 0;
    auto [cancelled, cancelledReply] = mailbox.Open();
    mailbox.Post(cancelledReply, [&] { ++answers; });
    // The answer is already queued here, so delivery, not posting, must check whether the call
    // still stands.
    cancelled.Cancel();

    auto opened = mailbox.Open();
    mailbox.Post(opened.second, [&] { ++answers; });
    { Call dropped = std::move(opened.first); }

    auto [kept, keptReply] = mailbox.Open();
    mailbox.Post(keptReply, [&] { ++answers; });
    auto [replacement, replacementReply] = mailbox.Open();
    kept = std::move(replacement);  // the old call goes; the new one is still waited for
    mailbox.Post(replacementReply, [&] { answers += 10; });

    mailbox.Deliver();
    // Each unwanted answer would add 1, so exactly 10 means that the replacement alone was heard.
    EXPECT_EQ(answers, 10);
}

TEST(Mailbox, AnAnswerThatThrowsIsLoggedAndTheOthersStillRun) {
    Mailbox mailbox;
    bool later = false;
    mailbox.Post([] { throw std::runtime_error("broken"); });
    mailbox.Post([&] { later = true; });
    // The sink and the error count are shared by the process: the expected error is kept silent,
    // counted from zero and cleared again for later tests.
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::Log::ResetErrorCount();
    mailbox.Deliver();
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
    engine::Log::ResetErrorCount();
    engine::Log::SetSink({});
    EXPECT_TRUE(later);
}

}  // namespace
