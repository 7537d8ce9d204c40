/*
 * Names the picture files and runs a tool's draw function at both sizes, turning thrown and logged
 * errors into one exit status.
 */
#include "Shots.h"

#include "engine/core/Log.h"

#include <cstdio>
#include <exception>

namespace shots {

std::filesystem::path ShotFile(const std::filesystem::path& out, const std::string& tool,
                               glm::ivec2 size) {
    return out / (tool + "_" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png");
}

int RunAtPhoneSizes(int argc, char** argv, const std::filesystem::path& defaultArt,
                    const Shoot& shoot) {
    const std::filesystem::path out = argc > 1 ? argv[1] : ".";
    const std::filesystem::path art = argc > 2 ? argv[2] : defaultArt;
    try {
        // A throw here skips the second size too.
        shoot({540, 960}, out, art);
        shoot({1080, 2400}, out, art);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    // A logged error does not stop the run, so both pictures may exist although the status is 1.
    return engine::Log::ErrorCount() == 0 ? 0 : 1;
}

}  // namespace shots
