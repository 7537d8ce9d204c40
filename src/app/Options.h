#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

/// The command line of the game (and of the tools that run it).
struct Options {
    std::string dataDir;
    std::string cloudDir;
    std::optional<std::string> backend;
    std::string referrer;
    int width = 540;
    int height = 960;
    std::string scene = "LoadingScreen";
    std::uint64_t seed = 0;  // 0: from the clock
};

/// Reads the options. Returns an exit code when the program should stop now (help was asked
/// for: 0; an option is wrong: 2, after one line that names it), else nothing.
std::optional<int> ParseOptions(int argc, char** argv, Options& options, bool withSeed);

}  // namespace app
