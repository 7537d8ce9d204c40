// Reading our interface pictures the way the game does: rasterised by SDL2_image, with the
// nine-slice borders taken from the root element.
#pragma once

#include <SDL.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace uisheet {

struct SvgFile {
    std::string text;
    float width = 0;  // user units of the root element
    float height = 0;
    std::optional<std::array<float, 4>> slice;  // left, top, right, bottom
};

// Reads the file and its root size; throws std::runtime_error when it cannot be read.
SvgFile ReadSvg(const std::filesystem::path& path);

// Rasterises at the given pixel size; the caller frees the surface. Throws on failure.
SDL_Surface* Rasterise(const SvgFile& svg, int width, int height);

}  // namespace uisheet
