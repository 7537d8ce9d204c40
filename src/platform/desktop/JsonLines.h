#pragma once

#include "platform/Status.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>

namespace platform::desktop {

/// A log of records, one JSON object a line, that never grows past a fixed size: when the next
/// line would not fit, the file becomes `<name>.1` (replacing the one before) and a new file is
/// begun. So at most twice the size is kept on disk.
class JsonLines {
public:
    static constexpr std::size_t kRotateBytes = std::size_t{1024} * 1024;

    explicit JsonLines(std::filesystem::path file, std::size_t rotateBytes = kRotateBytes);

    /// Appends the record with the current time under "time".
    Status Append(nlohmann::ordered_json record);

private:
    std::filesystem::path file;
    std::size_t rotateBytes;
    bool warned = false;
};

}  // namespace platform::desktop
