/*
 * Runs HTTP requests side by side on one curl multi handle. Start checks the address, sets up an
 * easy handle with its own HttpTransfer and adds it to the multi handle; Poll then moves the
 * transfers on, with Collect gathering each body as it arrives. When curl reports one as done,
 * Finish turns the result into a reply and posts it to the mailbox, so callbacks run at delivery
 * and not inside curl.
 */
#include "platform/desktop/DesktopHttp.h"

#include "platform/Url.h"

#include <curl/curl.h>

#include <fmt/format.h>
#include <algorithm>
#include <mutex>

namespace platform::desktop {

// The state of one request, and the owner of its easy handle. curl holds raw pointers to this
// object and its error buffer, so it must not move while the transfer runs; that is why the list
// stores it by unique_ptr.
struct HttpTransfer {
    ~HttpTransfer() { curl_easy_cleanup(easy); }

    CURL* easy = nullptr;
    Mailbox::Reply reply;
    HttpCallback done;
    std::string body;
    std::string postFields;
    std::size_t limit = 0;
    // Set by Collect, to tell its own refusal from another write error.
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

CURLM* Multi(void* multi) {
    return static_cast<CURLM*>(multi);
}

// curl calls this for each piece of the body, and a return smaller than the piece aborts the
// transfer. With a limit of 10 and 8 bytes held, 2 more are accepted and 3 are refused.
size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<HttpTransfer*>(user);
    const size_t bytes = size * count;
    if (transfer.body.size() + bytes > transfer.limit) {
        transfer.tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// The fields a = "1&2" and b = "x y" become "a=1%262&b=x%20y"; only the separators added here stay
// unescaped.
std::string EncodeForm(const HttpForm& form) {
    std::string encoded;
    for (const auto& [name, value] : form) {
        if (!encoded.empty()) encoded += '&';
        encoded += UrlEscape(name);
        encoded += '=';
        encoded += UrlEscape(value);
    }
    return encoded;
}

}  // namespace

DesktopHttp::DesktopHttp(Mailbox& mailbox, std::size_t maxReplyBytes)
    : mailbox(mailbox), maxReplyBytes(maxReplyBytes) {
    // curl's global set-up is shared by the process, so it runs once however many clients are
    // made.
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi = curl_multi_init();
}

DesktopHttp::~DesktopHttp() {
    // Transfers still under way are dropped with their callbacks.
    for (const auto& transfer : transfers) curl_multi_remove_handle(Multi(multi), transfer->easy);
    // Frees the easy handles after they have left the multi handle and before that is cleaned up,
    // the order curl requires.
    transfers.clear();
    curl_multi_cleanup(Multi(multi));
}

Call DesktopHttp::Get(const std::string& url, std::chrono::milliseconds timeout,
                      HttpCallback done) {
    return Start(url, nullptr, timeout, std::move(done));
}

Call DesktopHttp::Post(const std::string& url, const HttpForm& form,
                       std::chrono::milliseconds timeout, HttpCallback done) {
    return Start(url, &form, timeout, std::move(done));
}

Call DesktopHttp::Start(const std::string& url, const HttpForm* form,
                        std::chrono::milliseconds timeout, HttpCallback done) {
    auto opened = mailbox.Open();
    // Answers through the mailbox, as a finished transfer does. It moves the call out, so Start
    // must return straight after using it.
    const auto failNow = [&](std::string why) {
        HttpReply failed;
        failed.error = std::move(why);
        mailbox.Post(opened.second, [done = std::move(done), failed] {
            if (done) done(failed);
        });
        return std::move(opened.first);
    };
    // Without a backend the address has no scheme, and fails here too.
    if (!IsWebAddress(url)) return failNow("not an http or https address: " + url);

    CURL* easy = curl_easy_init();
    if (!easy) return failNow("cannot start a transfer");
    auto owned = std::make_unique<HttpTransfer>();
    HttpTransfer* transfer = owned.get();
    transfer->easy = easy;
    transfer->reply = opened.second;
    transfer->done = std::move(done);
    transfer->limit = maxReplyBytes;
    // Zero would mean no time limit to curl, so zero and negative values get the longest timeout,
    // as does a request for 45 seconds.
    if (timeout <= std::chrono::milliseconds::zero() || timeout > kLongestTimeout) {
        timeout = kLongestTimeout;
    }

    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // Lets Poll find the transfer again from the bare handle that curl reports.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects have a protocol list of their own; this one keeps them to web addresses too.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for its timeouts, which would disturb a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    // Stops a reply whose announced size is too large; Collect counts the bytes when no size was
    // announced.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxReplyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Scrapwall");
    if (form) {
        // curl does not copy these bytes, so they are kept in the transfer until it ends.
        transfer->postFields = EncodeForm(*form);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->postFields.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(transfer->postFields.size()));
    }
    if (curl_multi_add_handle(Multi(multi), easy) != CURLM_OK) {
        return failNow("cannot start a transfer");
    }
    transfers.push_back(std::move(owned));
    return std::move(opened.first);
}

void DesktopHttp::Poll() {
    int running = 0;
    // Does whatever can be done without waiting, then returns.
    curl_multi_perform(Multi(multi), &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        HttpTransfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result is read before the handle is removed, as removal invalidates the message. The
        // transfer is erased last, because its destructor frees the easy handle.
        Finish(*transfer, message->data.result);
        curl_multi_remove_handle(Multi(multi), transfer->easy);
        std::erase_if(transfers, [&](const auto& owned) { return owned.get() == transfer; });
    }
}

void DesktopHttp::Finish(HttpTransfer& transfer, int result) {
    HttpReply reply;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &reply.status);
    const auto code = static_cast<CURLcode>(result);
    // Size comes first, since a refusal by Collect reaches curl as a plain write error. The status
    // is judged only once the transfer itself succeeded: 204 is ok, 404 is an error.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        reply.error = fmt::format("the reply is larger than {} bytes", transfer.limit);
    } else if (code != CURLE_OK) {
        reply.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code);
    } else if (reply.status < 200 || reply.status > 299) {
        reply.error = fmt::format("the server answered {}", reply.status);
    } else {
        reply.ok = true;
    }
    // A failed request keeps its body, such as the page sent with a 404; only one that Collect cut
    // short is left out.
    if (reply.ok || !transfer.tooLarge) reply.body = std::move(transfer.body);
    mailbox.Post(transfer.reply, [done = std::move(transfer.done), reply = std::move(reply)] {
        if (done) done(reply);
    });
}

}  // namespace platform::desktop
