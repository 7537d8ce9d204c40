#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// Where the game's read-only files are: the source tree's assets/ while developing, the
/// installed share folder otherwise. Set once at start-up.
class Assets {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    static std::filesystem::path Path(const std::string& relative);
    /// The whole file, or nothing (and a warning naming it) when it cannot be read.
    static std::optional<std::string> ReadText(const std::string& relative);

private:
    static inline std::filesystem::path root = "assets";
};

}  // namespace engine
