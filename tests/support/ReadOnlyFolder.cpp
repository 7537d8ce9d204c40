/*
 * Takes write permission from a folder, with the immutable flag on top for root, and gives both
 * back on destruction.
 */
#include "support/ReadOnlyFolder.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

ReadOnlyFolder::ReadOnlyFolder(std::filesystem::path folder) : folder(std::move(folder)) {
    ok = chmod(this->folder.c_str(), 0555) == 0;
    if (ok && geteuid() == 0) ok = SetImmutable(true);
}

ReadOnlyFolder::~ReadOnlyFolder() {
    // The flag goes first, because the mode of an immutable folder cannot be changed.
    if (geteuid() == 0) SetImmutable(false);
    chmod(folder.c_str(), 0755);
}

bool ReadOnlyFolder::SetImmutable(bool immutable) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    // Changes one bit and keeps the folder's other flags.
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return done;
}

}  // namespace testsupport
