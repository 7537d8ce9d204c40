/*
 * Runs the real desktop HTTP client against a loopback server and checks what its callers may rely
 * on. Get and Post hand back a call handle at once, and the answer reaches the callback only while
 * the services are polled. A test therefore starts a request, pumps frames until the reply is in,
 * and compares it with what the server recorded. The later tests cover failures, cancelling,
 * stalling servers and the limit on reply size.
 */
#include "Pump.h"
#include "platform/Url.h"
#include "platform/desktop/DesktopHttp.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using platform::HttpReply;
using platform::desktop::DesktopHttp;
using testsupport::LoopbackServer;

// A services bundle with only the real HTTP client in it.
struct HttpFixture : ::testing::Test {
    explicit HttpFixture(std::size_t maxReplyBytes = DesktopHttp::kMaxReplyBytes) {
        services.http = std::make_unique<DesktopHttp>(services.mailbox, maxReplyBytes);
    }

    // Turns the callback into a plain return value by pumping frames until the reply is set. With
    // no answer in time the test is marked failed and a default reply comes back, so callers can
    // still read its fields.
    HttpReply Fetch(const std::string& url, std::chrono::milliseconds timeout = 5s) {
        std::optional<HttpReply> reply;
        // Declared after the reply it writes to, so the handle goes first on return and a late
        // answer cannot write to a dead local.
        platform::Call call =
            services.http->Get(url, timeout, [&](const HttpReply& got) { reply = got; });
        EXPECT_FALSE(reply) << "an answer must never come inside the call";
        EXPECT_TRUE(platformtest::PumpUntil(services, [&] { return reply.has_value(); }));
        return reply.value_or(HttpReply{});
    }

    platform::Services services;
};

TEST_F(HttpFixture, GetDeliversStatusAndBodyAndSendsTheQueryAsGiven) {
    struct Case {
        LoopbackServer::Response response;
        bool ok;
    };
    const Case cases[] = {
        {LoopbackServer::Response::Ok(R"({"version":41})"), true},
        // The client does not judge the body; the game's reader does.
        {LoopbackServer::Response{200, "<html>not json</html>", "text/html"}, true},
        {LoopbackServer::Response::Status(500), false},
        {LoopbackServer::Response::Status(404), false},
    };
    for (const Case& c : cases) {
        LoopbackServer server([&](const auto&) { return c.response; });
        // Only the value is escaped here, so a=b&c becomes a%3Db%26c while the separators stay.
        // The server must see exactly that: a client that escaped again would turn %3D into %253D.
        const std::string query = "?app=and.q5&source=" + platform::UrlEscape("a=b&c");
        const HttpReply reply = Fetch(server.Url("/settings.php" + query));
        EXPECT_EQ(reply.ok, c.ok) << c.response.status;
        EXPECT_EQ(reply.status, c.response.status);
        // The error text is empty exactly when the reply is ok, so a 404 or 500 carries both its
        // status and a message.
        EXPECT_EQ(reply.ok, reply.error.empty());
        if (c.ok) {
            EXPECT_EQ(reply.body, c.response.body);
        }
        ASSERT_EQ(server.Requests().size(), 1u);
        EXPECT_EQ(server.Requests()[0].method, "GET");
        EXPECT_EQ(server.Requests()[0].target, "/settings.php?app=and.q5&source=a%3Db%26c");
    }
}

TEST_F(HttpFixture, PostSendsFormFieldsEscaped) {
    LoopbackServer server([](const auto&) { return LoopbackServer::Response::Ok(""); });
    std::optional<HttpReply> reply;
    platform::Call call =
        services.http->Post(server.Url("/operations.php?operation=feedback"),
                            {{"feedback", "great game & more=fun\nreally"}, {"empty", ""}}, 8s,
                            [&](const HttpReply& got) { reply = got; });
    ASSERT_TRUE(platformtest::PumpUntil(services, [&] { return reply.has_value(); }));
    EXPECT_TRUE(reply->ok) << reply->error;
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/operations.php?operation=feedback");
    EXPECT_EQ(requests[0].headers.at("content-type"), "application/x-www-form-urlencoded");
    // Spaces become %20 rather than plus signs, the newline %0A, and & and = inside a value %26
    // and %3D, so they cannot be read as separators. An empty field is still sent, as its name and
    // an equals sign.
    EXPECT_EQ(requests[0].body, "feedback=great%20game%20%26%20more%3Dfun%0Areally&empty=");
}

TEST_F(HttpFixture, ServerThatNeverAnswersTimesOut) {
    LoopbackServer server([](const auto&) { return LoopbackServer::Response::Hang(); });
    const auto started = std::chrono::steady_clock::now();
    const HttpReply reply = Fetch(server.Url("/stats.php"), 300ms);
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_FALSE(reply.ok);
    EXPECT_FALSE(reply.error.empty());
    // The lower bound shows that the client waited out its 300 ms; the upper one lies below the 10
    // s at which the pump gives up, so the failure is the client's own answer.
    EXPECT_GE(took, 300ms);
    EXPECT_LT(took, 5s);
}

TEST_F(HttpFixture, AddressesThatAreNotHttpFailWithoutTouchingTheNetwork) {
    LoopbackServer server([](const auto&) { return LoopbackServer::Response::Ok("{}"); });
    // Cutting off the scheme leaves the host and port, so the ftp and gopher addresses point at a
    // live server and a request that got out would be recorded.
    const std::string port = server.Url("").substr(std::string("http://").size());
    const std::vector<std::string> refused = {"ftp://" + port + "/x",
                                              "file:///etc/passwd",
                                              "gopher://" + port + "/",
                                              "settings.php?app=and.q5",
                                              "",
                                              "http://"};
    for (const std::string& url : refused) {
        const HttpReply reply = Fetch(url);
        EXPECT_FALSE(reply.ok) << url;
        EXPECT_EQ(reply.status, 0) << url;
        EXPECT_FALSE(reply.error.empty()) << url;
    }
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpFixture, RedirectsAreFollowedOnlyToWebAddresses) {
    LoopbackServer server([&](const LoopbackServer::Request& request) {
        if (request.target == "/moved") return LoopbackServer::Response::Redirect("/settings.php");
        if (request.target == "/to-file") {
            return LoopbackServer::Response::Redirect("file:///etc/passwd");
        }
        return LoopbackServer::Response::Ok(R"({"version":41})");
    });
    const HttpReply moved = Fetch(server.Url("/moved"));
    EXPECT_TRUE(moved.ok) << moved.error;
    EXPECT_EQ(moved.body, R"({"version":41})");
    const HttpReply toFile = Fetch(server.Url("/to-file"));
    EXPECT_FALSE(toFile.ok);
    // A passwd file normally holds a line starting with root:, so its absence shows that the local
    // file's text was not passed on as a reply.
    EXPECT_EQ(toFile.body.find("root:"), std::string::npos);
}

TEST_F(HttpFixture, ClosedPortFails) {
    // The address comes from a server that is destroyed at the end of the block, which leaves a
    // well-formed URL with nothing listening behind it.
    std::string url;
    {
        LoopbackServer gone([](const auto&) { return LoopbackServer::Response::Ok("{}"); });
        url = gone.Url("/settings.php");
    }
    const HttpReply reply = Fetch(url);
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.status, 0);
}

TEST_F(HttpFixture, CancelledCallIsNeverAnsweredButADroppedOneStillReachesTheServer) {
    LoopbackServer server([](const auto&) { return LoopbackServer::Response::Ok("{}"); });
    bool cancelledAnswered = false;
    bool droppedAnswered = false;
    platform::Call cancelled = services.http->Get(
        server.Url("/cancelled"), 5s, [&](const HttpReply&) { cancelledAnswered = true; });
    (void)services.http->Get(server.Url("/dropped"), 5s,
                             [&](const HttpReply&) { droppedAnswered = true; });
    // Cancelling silences the callback but does not call the request back: the wait below needs
    // both requests to arrive.
    cancelled.Cancel();
    EXPECT_FALSE(cancelled.Pending());
    ASSERT_TRUE(platformtest::PumpUntil(services, [&] { return server.Requests().size() == 2; }));
    // Give both replies time to arrive and be (not) delivered.
    platformtest::PumpUntil(
        services, [] { return false; }, 200ms);
    EXPECT_FALSE(cancelledAnswered);
    EXPECT_FALSE(droppedAnswered);
}

// A backend that is silent, slow or never stops talking costs a frame no more than a moment, and
// quitting with such a transfer under way drops it at once. A stall would last the transfer's
// timeout, which is far longer than either bound.
TEST(HttpStalls, NoBackendHoldsUpAFrameOrTheQuit) {
    using Clock = std::chrono::steady_clock;
    const LoopbackServer::Response stalling[] = {
        LoopbackServer::Response::Hang(),
        LoopbackServer::Response::Trickle(1000),
        LoopbackServer::Response::Endless(),
    };
    for (const auto& response : stalling) {
        LoopbackServer server([&](const auto&) { return response; });
        // Held by pointer so that the destruction of client and mailbox can be timed by itself.
        // The call handle is still alive then, so nothing has cancelled the transfer beforehand.
        auto services = std::make_unique<platform::Services>();
        services->http = std::make_unique<DesktopHttp>(services->mailbox);
        const platform::Call call =
            services->http->Get(server.Url("/settings.php"), 20s, [](const HttpReply&) {});
        Clock::duration longest{};
        for (const auto until = Clock::now() + 1s; Clock::now() < until;) {
            const auto began = Clock::now();
            services->Poll();
            longest = std::max(longest, Clock::now() - began);
            std::this_thread::sleep_for(2ms);
        }
        EXPECT_LT(longest, 100ms) << static_cast<int>(response.behaviour);
        // One recorded request shows that a transfer really was under way, so the short polls were
        // not due to an idle client.
        EXPECT_EQ(server.Requests().size(), 1u);
        const auto quitting = Clock::now();
        services.reset();
        EXPECT_LT(Clock::now() - quitting, 1s) << static_cast<int>(response.behaviour);
    }
}

struct SmallReplyHttp : HttpFixture {
    static constexpr std::size_t kLimit = std::size_t{64} * 1024;
    SmallReplyHttp() : HttpFixture(kLimit) {}
};

// The bound is inclusive: 65537 bytes are refused and 65536 pass. A refused reply gives no partial
// body, and a reply of unknown length has to be stopped while it is still arriving.
TEST_F(SmallReplyHttp, RepliesBeyondTheBoundAreRefused) {
    const LoopbackServer::Response tooLarge[] = {
        LoopbackServer::Response::Ok(std::string(kLimit + 1, 'x')),  // a length that says so
        LoopbackServer::Response::Endless(),                         // no length at all
    };
    for (const auto& response : tooLarge) {
        LoopbackServer server([&](const auto&) { return response; });
        const HttpReply reply = Fetch(server.Url("/settings.php"));
        EXPECT_FALSE(reply.ok);
        EXPECT_TRUE(reply.body.empty());
        EXPECT_NE(reply.error.find("larger"), std::string::npos) << reply.error;
    }
    LoopbackServer server(
        [](const auto&) { return LoopbackServer::Response::Ok(std::string(kLimit, 'x')); });
    EXPECT_TRUE(Fetch(server.Url("/settings.php")).ok);
}

}  // namespace
