#pragma once

#include "platform/Http.h"
#include "platform/Mailbox.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform::desktop {

struct HttpTransfer;

/// HTTP over libcurl's multi interface: transfers move on in `Poll`, once a frame, and never
/// block the frame. Certificates are always verified, replies are cut off at a fixed size, and an
/// address that is not http or https fails without touching the network.
class DesktopHttp final : public Http {
public:
    /// A reply larger than this is refused whole; the configuration document is far smaller.
    static constexpr std::size_t kMaxReplyBytes = std::size_t{4} * 1024 * 1024;
    /// Used when a caller gives no timeout, so that no transfer can hang for the whole run.
    static constexpr std::chrono::milliseconds kLongestTimeout{30'000};

    explicit DesktopHttp(Mailbox& mailbox, std::size_t maxReplyBytes = kMaxReplyBytes);
    ~DesktopHttp() override;
    DesktopHttp(const DesktopHttp&) = delete;
    DesktopHttp& operator=(const DesktopHttp&) = delete;

    Call Get(const std::string& url, std::chrono::milliseconds timeout, HttpCallback done) override;
    Call Post(const std::string& url, const HttpForm& form, std::chrono::milliseconds timeout,
              HttpCallback done) override;
    void Poll() override;

private:
    Call Start(const std::string& url, const HttpForm* form, std::chrono::milliseconds timeout,
               HttpCallback done);
    void Finish(HttpTransfer& transfer, int result);

    Mailbox& mailbox;
    std::size_t maxReplyBytes;
    void* multi = nullptr;  // the curl multi handle
    std::vector<std::unique_ptr<HttpTransfer>> transfers;
};

}  // namespace platform::desktop
