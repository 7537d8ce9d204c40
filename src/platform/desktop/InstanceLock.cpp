/*
 * Guards a folder with an exclusive flock on a file inside it, held for as long as the descriptor
 * stays open. The file itself stays behind, so its presence does not mean that the folder is in
 * use.
 */
#include "platform/desktop/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>
#include <cerrno>
#include <cstring>

namespace platform::desktop {

std::optional<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& folder,
                                                  std::string& error) {
    const std::filesystem::path file = folder / "scrapwall.lock";
    // Close-on-exec keeps a started program from inheriting the descriptor, which would hold the
    // lock after the game has ended.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = fmt::format("cannot open {}: {}", file.string(), std::strerror(errno));
        return std::nullopt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may change errno.
        const int cause = errno;
        ::close(fd);
        error = cause == EWOULDBLOCK
                    ? fmt::format("Scrapwall is already running with the data folder {}",
                                  folder.string())
                    : fmt::format("cannot lock {}: {}", file.string(), std::strerror(cause));
        return std::nullopt;
    }
    return InstanceLock(fd);
}

InstanceLock::~InstanceLock() {
    // A moved-from lock holds -1 and closes nothing, so the lock is released once, by its last
    // owner.
    if (fd >= 0) ::close(fd);
}

}  // namespace platform::desktop
