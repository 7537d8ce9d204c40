/*
 * Owns the SDL video subsystem, the window and its renderer, made in that order by the constructor
 * and torn down in reverse. A failure on the way throws DisplayError, so a constructed Display has
 * both a window and a renderer. A frame starts with Clear and ends with Present; sizes come in
 * window units and in drawable pixels, which differ on dense screens.
 */
#include "engine/render/Display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {

SDL_Renderer* CreateRenderer(SDL_Window* window) {
    if (SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
        return accelerated;
    }
    // Copied now, because the second attempt may replace SDL's error text.
    const std::string reason = SDL_GetError();
    SDL_Renderer* software = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (software) Log::Warning("No accelerated renderer ({}); drawing in software", reason);
    return software;
}

}  // namespace

Display::Display(const DisplayOptions& options) : offscreen(options.offscreen) {
    // Offscreen wins over whatever driver the environment names; otherwise the environment
    // (or SDL's own choice) decides.
    if (options.offscreen) {
        // The driver is picked when the video subsystem starts, so the hint has to be set before
        // that call.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        // Drops an override that an earlier offscreen display in this process may have left.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    // The frame loop paces itself; waiting for the refresh here would halve a slow frame's rate.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw DisplayError(fmt::format("No display: {}", SDL_GetError()));
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.offscreen) flags |= SDL_WINDOW_HIDDEN;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.size.x, options.size.y, flags);
    if (!window) {
        // A constructor that throws never reaches its destructor, so each failure undoes the steps
        // before it by hand. The reason is copied first because the cleanup may change SDL's error
        // text.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayError(fmt::format("No window: {}", reason));
    }
    renderer = CreateRenderer(window);
    if (!renderer) {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayError(fmt::format("No renderer: {}", reason));
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    // If the query fails or the renderer reports no limit, maxTextureSize keeps the value it had.
    // The smaller side is taken so that a square texture of that size fits both ways.
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0) {
        maxTextureSize = std::min(info.max_texture_width, info.max_texture_height);
    }
}

Display::~Display() {
    // SDL frees a renderer's textures along with it, so an Atlas using this display has to be
    // destroyed first.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Display::WindowSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

glm::ivec2 Display::DrawableSize() const {
    glm::ivec2 size;
    if (SDL_GetRendererOutputSize(renderer, &size.x, &size.y) != 0) return WindowSize();
    return size;
}

// Drawable pixels per window unit: a window 800 wide with 1600 pixels across gives 2. A window
// without width gives 1 instead of dividing by zero.
float Display::PixelDensity() const {
    const glm::ivec2 window = WindowSize();
    if (window.x <= 0) return 1;
    return static_cast<float>(DrawableSize().x) / static_cast<float>(window.x);
}

void Display::SetWindowSize(glm::ivec2 size) {
    SDL_SetWindowSize(window, std::max(size.x, 1), std::max(size.y, 1));
}

std::string Display::RendererName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return "unknown";
    return info.name;
}

void Display::Clear(Color color) {
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    // A clip rectangle left from earlier drawing would otherwise cut the new frame's pictures.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderClear(renderer);
}

void Display::Present() {
    SDL_RenderPresent(renderer);
}

// Reads back what has been drawn so far, at drawable size, so it belongs before Present, after
// which the back buffer's contents are not defined. It also leaves the renderer without a clip
// rectangle.
bool Display::SaveScreenshot(const std::string& path) const {
    const glm::ivec2 size = DrawableSize();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
    bool saved = surface != nullptr;
    if (saved) {
        SDL_RenderSetClipRect(renderer, nullptr);
        saved = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                     surface->pitch) == 0 &&
                IMG_SavePNG(surface, path.c_str()) == 0;
    }
    if (!saved) Log::Error("Could not save the screenshot {}: {}", path, SDL_GetError());
    // Reached on failure too; SDL accepts a null surface here.
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
