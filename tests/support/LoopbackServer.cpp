/*
 * Accepts loopback connections on one thread and hands each to a thread of its own, which reads a
 * request, records it, asks the handler for a response and plays it out in the behaviour chosen.
 * The threads share the stop flag, which the waiting loops check between short slices, and the
 * list of requests, which the mutex guards. Destruction sets the flag and joins the acceptor
 * before the connection threads, so the list of threads no longer grows while it is walked.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>

namespace testsupport {
namespace {

using Clock = std::chrono::steady_clock;

// No single connection is served for longer than this, whatever the test asked for.
constexpr auto kLongestConnection = std::chrono::seconds(30);
// The longest single poll or sleep, and so about how long a waiting thread takes to notice the
// stop flag.
constexpr int kSliceMs = 20;
// Waited out in whole slices, so keep it a multiple of the slice: 60 / 20 gives three, while 50
// would give only two.
constexpr int kDripMs = 60;
// An endless reply stops here at the latest.
constexpr size_t kMostStreamed = size_t{256} * 1024 * 1024;

// Sends in slices, so that a client that stops reading cannot hold the server past its stop.
bool SendAll(int connection, const std::string& bytes, const std::atomic<bool>& stopping) {
    size_t sent = 0;
    const auto deadline = Clock::now() + kLongestConnection;
    while (sent < bytes.size()) {
        if (stopping || Clock::now() >= deadline) return false;
        pollfd waiting{connection, POLLOUT, 0};
        if (::poll(&waiting, 1, kSliceMs) <= 0) continue;
        // A client that has hung up gives an error here instead of a SIGPIPE that would end the
        // test process. Not waiting matters too: poll promises room for some bytes, not for the
        // whole remainder.
        const ssize_t n = ::send(connection, bytes.data() + sent, bytes.size() - sent,
                                 MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (n <= 0) return false;
        // A send may take only part of the bytes; the next round goes on from there.
        sent += static_cast<size_t>(n);
    }
    return true;
}

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

// The length is that of the whole body, even when it is sent slowly: a body of "{}" gives 2. The
// extra headers must end their own lines, since the closing header follows them directly.
std::string Head(const LoopbackServer::Response& response) {
    return "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) +
           "\r\nContent-Type: " + response.contentType +
           "\r\nContent-Length: " + std::to_string(response.body.size()) + "\r\n" +
           response.extraHeaders + "Connection: close\r\n\r\n";
}

// Changes ASCII letters only, whatever the locale. Header names are case-insensitive in HTTP, so a
// single spelling lets the map find them.
std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler) : handler(std::move(handler)) {
    listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0) throw std::runtime_error("cannot open a socket");
    const int yes = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one, and getsockname below reads back which it was.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 16) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(listener);
        // The destructor does not run when a constructor throws, so the socket is closed by hand
        // first.
        throw std::runtime_error("cannot listen on the loopback address");
    }
    port = ntohs(address.sin_port);
    // Started last, when the listener and the port are set.
    acceptor = std::thread([this] { AcceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
    // The order matters: the flag ends the accept loop, and only after its join is the thread list
    // left to this thread. Joining also waits for a handler that is still running.
    stopping = true;
    acceptor.join();
    ::close(listener);
    for (std::thread& connection : connections) connection.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    // Connection threads may be adding requests, so the caller gets a copy made under the lock.
    std::lock_guard lock(mutex);
    return requests;
}

void LoopbackServer::AcceptLoop() {
    while (!stopping) {
        pollfd waiting{listener, POLLIN, 0};
        // A plain accept could block for good; the timeout brings the loop back to the stop flag.
        if (::poll(&waiting, 1, kSliceMs) <= 0) continue;
        const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        // Only this thread touches the list of connection threads until the destructor joins.
        connections.emplace_back([this, connection] {
            Serve(connection);
            ::close(connection);
        });
    }
}

// Collects bytes until the headers and the announced body are in. Gives false if the client closes
// early, or if five seconds or the server's stop come first.
bool LoopbackServer::ReadRequest(int connection, Request& request) {
    std::string received;
    size_t headerEnd = std::string::npos;
    size_t contentLength = 0;
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (!stopping && Clock::now() < deadline) {
        // The 4 is the blank line's "\r\n\r\n": with the headers ending at 100 and a length of 20,
        // 124 bytes are needed.
        if (headerEnd != std::string::npos && received.size() >= headerEnd + 4 + contentLength)
            break;
        pollfd waiting{connection, POLLIN, 0};
        if (::poll(&waiting, 1, kSliceMs) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        received.append(buffer, static_cast<size_t>(n));
        // Parses the headers once, when their end first shows. The search covers all bytes
        // received, as the end mark may be split between two reads.
        if (headerEnd == std::string::npos &&
            (headerEnd = received.find("\r\n\r\n")) != std::string::npos) {
            size_t lineEnd = received.find("\r\n");
            const std::string first = received.substr(0, lineEnd);
            const size_t space = first.find(' ');
            request.method = first.substr(0, space);
            // Takes what lies between the first and the last space: "GET /a?b=1 HTTP/1.1" gives
            // "/a?b=1".
            request.target = first.substr(space + 1, first.rfind(' ') - space - 1);
            while (lineEnd < headerEnd) {
                // For the last header this finds the start of the blank line, which is the end of
                // the headers, and so ends the loop.
                const size_t next = received.find("\r\n", lineEnd + 2);
                const std::string line = received.substr(lineEnd + 2, next - lineEnd - 2);
                const size_t colon = line.find(':');
                if (colon != std::string::npos) {
                    std::string value = line.substr(colon + 1);
                    value.erase(0, value.find_first_not_of(' '));
                    // A header sent twice keeps its later value.
                    request.headers[Lower(line.substr(0, colon))] = value;
                }
                lineEnd = next;
            }
            if (const auto length = request.headers.find("content-length");
                length != request.headers.end()) {
                contentLength = std::stoul(length->second);
            }
        }
    }
    // The loop also ends on the deadline or the stop, so completeness is checked again.
    if (headerEnd == std::string::npos || received.size() < headerEnd + 4 + contentLength)
        return false;
    request.body = received.substr(headerEnd + 4, contentLength);
    return true;
}

void LoopbackServer::Serve(int connection) {
    Request request;
    if (!ReadRequest(connection, request)) return;
    {
        std::lock_guard lock(mutex);
        // Recorded before the reply goes out, so a client that has its answer will find its
        // request in the list.
        requests.push_back(request);
    }
    // Called without the lock, so a handler may ask for the requests. Handlers of several
    // connections can run at once and must guard what they share.
    const Response response = handler(request);
    switch (response.behaviour) {
        case Behaviour::Answer:
            SendAll(connection, Head(response) + response.body, stopping);
            break;
        case Behaviour::Trickle:
            Drip(connection, response);
            break;
        case Behaviour::Hang:
            Linger(connection);
            break;
        case Behaviour::Endless:
            Stream(connection);
            break;
    }
}

// Says nothing until the client gives up or the server stops.
void LoopbackServer::Linger(int connection) {
    const auto deadline = Clock::now() + kLongestConnection;
    while (!stopping && Clock::now() < deadline) {
        pollfd waiting{connection, POLLIN, 0};
        char buffer[256];
        // Incoming bytes are thrown away; a result of 0 or less means that the client has gone.
        if (::poll(&waiting, 1, kSliceMs) > 0 &&
            ::recv(connection, buffer, sizeof buffer, 0) <= 0) {
            return;
        }
    }
}

// A reply without a length whose body goes on until the client hangs up.
void LoopbackServer::Stream(int connection) {
    if (!SendAll(connection,
                 "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n",
                 stopping)) {
        return;
    }
    // At 64 KiB a chunk, the limit of 256 MiB is reached after 4096 chunks.
    const std::string chunk(size_t{64} * 1024, 'x');
    const auto deadline = Clock::now() + kLongestConnection;
    for (size_t sent = 0; !stopping && sent < kMostStreamed && Clock::now() < deadline;
         sent += chunk.size()) {
        if (!SendAll(connection, chunk, stopping)) return;
    }
}

// The whole head at once, then the body a byte at a time until it is sent or the server stops.
void LoopbackServer::Drip(int connection, const Response& response) {
    // The head already promises the full length, so a stop midway leaves the client with a body
    // that is too short.
    if (!SendAll(connection, Head(response), stopping)) return;
    const auto deadline = Clock::now() + kLongestConnection;
    for (const char byte : response.body) {
        // Each byte waits 60 ms in three sleeps, with the flag checked before each: ten bytes take
        // at least 0.6 s.
        for (int slice = 0; slice < kDripMs / kSliceMs; ++slice) {
            if (stopping || Clock::now() >= deadline) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(kSliceMs));
        }
        if (!SendAll(connection, std::string(1, byte), stopping)) return;
    }
}

}  // namespace testsupport
