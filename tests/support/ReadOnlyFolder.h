#pragma once

#include <filesystem>

namespace testsupport {

/// Makes a folder read-only for as long as it lives. Root writes past the mode bits, so for root
/// the folder is made immutable too, where the file system allows that.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    /// False when this file system cannot make the folder read-only for this user.
    bool Ok() const { return ok; }

private:
    bool SetImmutable(bool immutable);

    std::filesystem::path folder;
    bool ok = false;
};

}  // namespace testsupport
