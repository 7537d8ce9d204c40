#pragma once

#include <filesystem>
#include <string>

namespace platform::desktop {

/// The data folder when none is given: $XDG_DATA_HOME/scrapwall, else ~/.local/share/scrapwall.
/// A relative $XDG_DATA_HOME is ignored, as the base directory rules ask.
std::filesystem::path DefaultDataFolder(const char* xdgDataHome, const char* home);

/// What ships with the game: $SCRAPWALL_ASSETS when set, else share/scrapwall/assets beside the
/// installed executable, else the source tree's assets.
std::filesystem::path PackagedAssetsFolder();

}  // namespace platform::desktop
