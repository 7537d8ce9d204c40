#pragma once

#include "platform/Status.h"

#include <filesystem>
#include <string_view>

namespace platform::desktop {

/// Writes the bytes to a temporary file beside the target, flushes it to the disk, renames it over
/// the target and flushes the folder, so that after a crash or a full disk the file holds either
/// the old bytes or the new ones, never a mix.
Status ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace platform::desktop
