#pragma once

#include "platform/Call.h"

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// What came back from one request. `ok` means a 2xx status and the whole body; anything else
/// says why in `error`, and callers treat every kind of failure alike.
struct HttpReply {
    bool ok = false;
    long status = 0;  // the HTTP status, 0 when none arrived
    std::string body;
    std::string error;
};

/// Form fields of a POST, sent URL-encoded in this order.
using HttpForm = std::vector<std::pair<std::string, std::string>>;
using HttpCallback = std::function<void(const HttpReply&)>;

/// Plain HTTP for the game's backend. The address is used as given, so its query values must
/// already be escaped (`UrlEscape`). Only http and https addresses are fetched.
class Http {
public:
    virtual ~Http() = default;

    virtual Call Get(const std::string& url, std::chrono::milliseconds timeout,
                     HttpCallback done) = 0;
    virtual Call Post(const std::string& url, const HttpForm& form,
                      std::chrono::milliseconds timeout, HttpCallback done) = 0;
    /// Moves the transfers on without waiting; called once a frame.
    virtual void Poll() {}
};

}  // namespace platform
