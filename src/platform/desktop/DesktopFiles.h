/*
 * Declares the disk-backed file service, which keeps two folder paths and does its reading and
 * writing on the full paths that callers pass in.
 */
#pragma once

#include "platform/Files.h"

namespace platform::desktop {

/// Files on the local disk; writes go through `ReplaceFile`.
class DesktopFiles final : public Files {
public:
    DesktopFiles(std::filesystem::path dataFolder, std::filesystem::path packagedFolder);

    // Both folders are returned by reference, valid only while this object lives.
    const std::filesystem::path& DataFolder() const override { return dataFolder; }
    const std::filesystem::path& PackagedFolder() const override { return packagedFolder; }

    bool Exists(const std::filesystem::path& file) const override;
    Status Read(const std::filesystem::path& file, std::string& bytes) const override;
    Status Write(const std::filesystem::path& file, std::string_view bytes) override;

private:
    std::filesystem::path dataFolder;
    std::filesystem::path packagedFolder;
};

}  // namespace platform::desktop
