// Renders one picture to a PNG at a given pixel size: svg2png <in.svg> <out.png> <size>.
// The longer side of the picture becomes <size> pixels.
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

#include "SvgFile.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: svg2png <in.svg> <out.png> <size>\n");
        return 2;
    }
    try {
        const auto svg = uisheet::ReadSvg(argv[1]);
        const int size = std::stoi(argv[3]);
        const float scale = static_cast<float>(size) / std::max(svg.width, svg.height);
        const int width = static_cast<int>(std::lround(svg.width * scale));
        const int height = static_cast<int>(std::lround(svg.height * scale));
        SDL_Surface* surface = uisheet::Rasterise(svg, width, height);
        const int saved = IMG_SavePNG(surface, argv[2]);
        SDL_FreeSurface(surface);
        if (saved != 0) {
            std::fprintf(stderr, "svg2png: %s\n", IMG_GetError());
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "svg2png: %s\n", error.what());
        return 1;
    }
    return 0;
}
