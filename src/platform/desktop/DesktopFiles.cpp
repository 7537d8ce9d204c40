/*
 * Serves the game's file interface from the local disk, reporting trouble as a Status with the
 * path in it instead of throwing.
 */
#include "platform/desktop/DesktopFiles.h"

#include "platform/desktop/ReplaceFile.h"

#include <fmt/format.h>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform::desktop {

DesktopFiles::DesktopFiles(std::filesystem::path dataFolder, std::filesystem::path packagedFolder)
    : dataFolder(std::move(dataFolder)), packagedFolder(std::move(packagedFolder)) {}

bool DesktopFiles::Exists(const std::filesystem::path& file) const {
    // With an error code, a path that cannot be examined counts as missing instead of throwing. A
    // folder is not a regular file, so it gives false too.
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

Status DesktopFiles::Read(const std::filesystem::path& file, std::string& bytes) const {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return Status::Failed(
            fmt::format("cannot open {}: {}", file.string(), std::strerror(errno)));
    std::string read((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return Status::Failed(fmt::format("cannot read {}", file.string()));
    // Assigned last, so a failed open leaves the caller's string as it was.
    bytes = std::move(read);
    return Status::Done();
}

Status DesktopFiles::Write(const std::filesystem::path& file, std::string_view bytes) {
    return ReplaceFile(file, bytes);
}

}  // namespace platform::desktop
