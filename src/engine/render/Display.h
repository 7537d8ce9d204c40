#pragma once

#include <glm/vec2.hpp>

#include <stdexcept>
#include <string>

#include "engine/render/Color.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

/// Why there is no picture: one line naming what failed (no display, no renderer).
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DisplayOptions {
    std::string title = "Scrapwall";
    glm::ivec2 size{540, 960};  // window size, in the desktop's window units
    /// Draws into memory only, with no window on any desktop (playtest, tests, screenshots).
    bool offscreen = false;
};

/// The game's window and the renderer that draws into it. It owns the connection to the video
/// system; everything that makes textures (atlases, glyphs) needs one. Frames are paced by the
/// frame loop, so presenting never waits for the screen's refresh.
class Display {
public:
    /// Throws DisplayError when no window or no renderer can be had.
    explicit Display(const DisplayOptions& options);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    glm::ivec2 WindowSize() const;
    /// The size that is drawn, in pixels; larger than the window on a high-density screen.
    glm::ivec2 DrawableSize() const;
    /// Drawable pixels per window unit: pointer positions arrive in window units.
    float PixelDensity() const;
    void SetWindowSize(glm::ivec2 size);
    /// The name of the renderer in use, for the log ("opengl", "software").
    std::string RendererName() const;

    void Clear(Color color);
    void Present();
    /// Writes what has been drawn since Clear to a PNG; call it before Present. Logs and returns
    /// false on failure.
    bool SaveScreenshot(const std::string& path) const;

    /// For the engine's drawing code only.
    SDL_Renderer* NativeRenderer() const { return renderer; }
    int MaxTextureSize() const { return maxTextureSize; }
    /// Whether it draws into memory only, with no window shown.
    bool Offscreen() const { return offscreen; }

private:
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    int maxTextureSize = 2048;
    bool offscreen = false;
};

}  // namespace engine
