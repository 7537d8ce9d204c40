#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <functional>
#include <string>

namespace shots {

/// Draws one shot at a window size, from the pictures under `art`, into the folder `out`.
using Shoot = std::function<void(glm::ivec2 size, const std::filesystem::path& out,
                                 const std::filesystem::path& art)>;

/// The file of a tool's shot at a size: "<tool>_<width>x<height>.png" in `out`.
std::filesystem::path ShotFile(const std::filesystem::path& out, const std::string& tool,
                               glm::ivec2 size);

/// A picture tool's whole run, `<tool> [out-folder] [art-folder]`: the shot at a small phone's
/// size and at a tall high-density one. A failure thrown is printed; it or any error logged makes
/// the exit status 1.
int RunAtPhoneSizes(int argc, char** argv, const std::filesystem::path& defaultArt,
                    const Shoot& shoot);

}  // namespace shots
