#pragma once

#include "platform/Status.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// The game's two folders: the persistent data folder, which only this copy of the game writes,
/// and the read-only folder of what ships with the game. Whole files only: a write replaces the
/// file in one step, so a failed write leaves the file as it was.
class Files {
public:
    virtual ~Files() = default;

    virtual const std::filesystem::path& DataFolder() const = 0;
    virtual const std::filesystem::path& PackagedFolder() const = 0;

    virtual bool Exists(const std::filesystem::path& file) const = 0;
    virtual Status Read(const std::filesystem::path& file, std::string& bytes) const = 0;
    /// Replaces the file whole, creating it when missing.
    virtual Status Write(const std::filesystem::path& file, std::string_view bytes) = 0;
};

}  // namespace platform
