/*
 * Vets the address, starts xdg-open on it and leaves a detached thread to collect the child, so
 * the caller gets its answer once the process has started.
 */
#include "platform/desktop/OpenUrl.h"

#include "engine/core/Log.h"
#include "platform/Url.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <thread>

namespace platform::desktop {

bool OpenUrlInBrowser(const std::string& url) {
    // The cast keeps the bytes of UTF-8 letters, negative where char is signed, from counting as
    // control characters.
    const bool plain = std::none_of(url.begin(), url.end(), [](char c) {
        return static_cast<unsigned char>(c) <= ' ' || c == 0x7f;
    });
    if (!IsWebAddress(url) || !plain) {
        engine::Log::Warning("not opened, not a web address: {}", url);
        return false;
    }
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The error comes back as the result, not in errno. A zero says only that the program started,
    // not that a page opened.
    if (const int error = ::posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ);
        error != 0) {
        engine::Log::Warning("cannot open {}: {}", url, std::strerror(error));
        return false;
    }
    // xdg-open may stay until the browser closes; reap it aside so the frame never waits.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace platform::desktop
