#pragma once

#include <string>
#include <utility>

namespace platform {

/// What an operation on the outside world came to: done, or the reason it was not. Services return
/// one instead of throwing, so a full disk or a missing folder never unwinds through game code.
class Status {
public:
    static Status Done() { return Status(); }
    static Status Failed(std::string why) {
        Status status;
        status.error = why.empty() ? "failed" : std::move(why);
        return status;
    }

    bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }
    /// Empty when the operation succeeded.
    const std::string& Error() const { return error; }

private:
    Status() = default;
    std::string error;
};

}  // namespace platform
