#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform::desktop {

/// Keeps a second copy of the game away from a data folder that one copy already uses: two
/// copies writing one save would each overwrite the other's progress. The lock goes with the
/// process, so a crash never leaves the folder locked.
class InstanceLock {
public:
    /// Takes the folder's lock, or says in `error` why not.
    static std::optional<InstanceLock> Acquire(const std::filesystem::path& folder,
                                               std::string& error);

    InstanceLock(InstanceLock&& other) noexcept : fd(other.fd) { other.fd = -1; }
    InstanceLock& operator=(InstanceLock&&) = delete;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

private:
    explicit InstanceLock(int fd) : fd(fd) {}
    int fd = -1;
};

}  // namespace platform::desktop
