/*
 * Loads an SVG as text, picks its size and borders out of the root tag, and later hands that same
 * text to SDL2_image to be drawn at a chosen pixel size.
 */
#include "SvgFile.h"

#include <SDL_image.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace uisheet {

namespace {

// Searches the root tag alone, so a width on an inner element is not taken. The leading \s keeps
// "width" from matching inside "stroke-width".
std::optional<std::string> RootAttribute(const std::string& text, const std::string& name) {
    const auto root = text.find("<svg");
    if (root == std::string::npos) return std::nullopt;
    const auto end = text.find('>', root);
    const std::string tag = text.substr(root, end - root);
    const std::regex pattern("\\s" + name + "=\"([^\"]*)\"");
    std::smatch match;
    if (!std::regex_search(tag, match, pattern)) return std::nullopt;
    return match[1].str();
}

}  // namespace

SvgFile ReadSvg(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    std::stringstream buffer;
    buffer << in.rdbuf();
    SvgFile svg;
    svg.text = buffer.str();
    const auto width = RootAttribute(svg.text, "width");
    const auto height = RootAttribute(svg.text, "height");
    if (!width || !height)
        throw std::runtime_error(path.string() + ": root has no width or height");
    // stof reads the leading number and ignores what follows, so "100px" gives 100; text without a
    // number throws.
    svg.width = std::stof(*width);
    svg.height = std::stof(*height);
    if (const auto slice = RootAttribute(svg.text, "data-slice")) {
        std::array<float, 4> borders{};
        std::istringstream numbers(*slice);
        // A failed read leaves the stream failed, so one check after the loop covers all four: "8
        // 8 8" is refused.
        for (float& border : borders) numbers >> border;
        if (!numbers) throw std::runtime_error(path.string() + ": bad data-slice");
        svg.slice = borders;
    }
    return svg;
}

SDL_Surface* Rasterise(const SvgFile& svg, int width, int height) {
    // The stream reads svg.text in place, so the text must outlive the load.
    SDL_RWops* source = SDL_RWFromConstMem(svg.text.data(), static_cast<int>(svg.text.size()));
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(source, width, height);
    SDL_RWclose(source);
    if (!loaded) throw std::runtime_error(std::string("rasterising failed: ") + IMG_GetError());
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!converted) throw std::runtime_error(std::string("conversion failed: ") + SDL_GetError());
    return converted;
}

}  // namespace uisheet
