/*
 * Resolves asset names against one shared root and reads whole files from there; a new root
 * affects only later calls.
 */
#include "engine/core/Assets.h"

#include "engine/core/Log.h"

#include <fstream>
#include <sstream>

namespace engine {

void Assets::SetRoot(std::filesystem::path newRoot) {
    root = std::move(newRoot);
}

const std::filesystem::path& Assets::Root() {
    return root;
}

std::filesystem::path Assets::Path(const std::string& relative) {
    return root / relative;
}

std::optional<std::string> Assets::ReadText(const std::string& relative) {
    // Binary mode keeps the bytes as stored, line endings included.
    std::ifstream in(Path(relative), std::ios::binary);
    if (!in) {
        Log::Warning("cannot read the asset {}", Path(relative).string());
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file sets only the fail bit of `text`, so the result is an empty string, not
    // nullopt.
    text << in.rdbuf();
    return text.str();
}

}  // namespace engine
