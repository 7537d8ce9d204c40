#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace testsupport {

/// A disk that fills up: while this lives, no file of this process grows past `room` bytes, and a
/// write past that fails as on a full disk. Even root cannot write past it.
class FullDisk {
public:
    explicit FullDisk(std::size_t room = 0) : oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = room;
        ok = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool Ok() const { return ok; }

private:
    rlimit saved{};
    void (*oldHandler)(int);
    bool ok = false;
};

}  // namespace testsupport
