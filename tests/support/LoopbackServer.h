#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

/// A small HTTP/1.1 server on 127.0.0.1 at a free port, for tests of code that talks to a
/// backend. Each connection is served on its own thread, one request per connection. It records
/// what it was sent and answers as the test's handler says: a reply, silence until it stops, a
/// reply that never ends, or a reply that comes one byte at a time. Every wait in it is bounded, so
/// a faulty test cannot hang.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string target;                          // path and query, as sent
        std::map<std::string, std::string> headers;  // names in lower case
        std::string body;
    };

    enum class Behaviour { Answer, Hang, Endless, Trickle };

    struct Response {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        Behaviour behaviour = Behaviour::Answer;
        std::string extraHeaders;  // whole lines, each ending with "\r\n"

        static Response Ok(std::string body) { return {200, std::move(body)}; }
        static Response Status(int status) { return {status, "{}"}; }
        static Response Hang() { return {200, "", "text/plain", Behaviour::Hang}; }
        static Response Endless() { return {200, "", "text/plain", Behaviour::Endless}; }
        /// Promises a body of `bytes` and sends one byte of it every 60 ms.
        static Response Trickle(std::size_t bytes) {
            return {200, std::string(bytes, 'x'), "text/plain", Behaviour::Trickle};
        }
        static Response Redirect(const std::string& to) {
            return {302, "", "text/plain", Behaviour::Answer, "Location: " + to + "\r\n"};
        }
    };

    using Handler = std::function<Response(const Request&)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// "http://127.0.0.1:<port>" followed by the path.
    std::string Url(const std::string& path) const;
    std::vector<Request> Requests() const;

private:
    void AcceptLoop();
    void Serve(int connection);
    bool ReadRequest(int connection, Request& request);
    void Stream(int connection);
    void Drip(int connection, const Response& response);
    void Linger(int connection);

    Handler handler;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    mutable std::mutex mutex;
    std::vector<Request> requests;
    std::vector<std::thread> connections;
    std::thread acceptor;
};

}  // namespace testsupport
