/*
 * Works out where the game's data and its packaged assets lie, trying each source in turn and
 * falling back when one is unset or unusable. Neither function creates the folder it names.
 */
#include "platform/desktop/Folders.h"

#include "BuildSettings.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace platform::desktop {
namespace {

// A variable that is set but empty counts as unset.
bool IsSet(const char* value) {
    return value && *value;
}

// The user database stands in for a missing $HOME, and the working folder for both.
std::filesystem::path HomeFolder(const char* home) {
    if (IsSet(home)) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && IsSet(entry->pw_dir)) {
        return entry->pw_dir;
    }
    return ".";
}

}  // namespace

std::filesystem::path DefaultDataFolder(const char* xdgDataHome, const char* home) {
    if (IsSet(xdgDataHome) && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / "scrapwall";
    }
    return HomeFolder(home) / ".local" / "share" / "scrapwall";
}

std::filesystem::path PackagedAssetsFolder() {
    if (const char* given = std::getenv("SCRAPWALL_ASSETS"); IsSet(given)) return given;
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        // Two steps up from the executable is the install prefix: /opt/game/bin/scrapwall leads to
        // /opt/game/share/scrapwall/assets. A build run from elsewhere usually has no such folder
        // and falls through to the source assets.
        auto installed = executable.parent_path().parent_path() / "share" / "scrapwall" / "assets";
        if (std::filesystem::is_directory(installed, error)) return installed;
    }
    return SCRAPWALL_SOURCE_ASSETS;
}

}  // namespace platform::desktop
