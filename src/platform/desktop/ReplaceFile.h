#pragma once

#include "platform/Status.h"

#include <filesystem>
#include <string_view>

namespace platform::desktop {

/// Writes the bytes to a temporary file beside the target, flushes it to the disk, renames it over
/// the target and flushes the folder, so that after a crash or a full disk the file holds either
/// the old bytes or the new ones, never a mix.
Status ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

/// Removes the temporaries that writes cut short by a crash or a kill left in the folder, and
/// returns how many. Only for a folder that no other program writes to while this one runs.
int RemoveLeftoverTemporaries(const std::filesystem::path& folder);

}  // namespace platform::desktop
