#pragma once

#include "app/Options.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Display;
class Graphics;
}  // namespace engine
namespace platform {
class Services;
}

namespace app {

/// One running game: the display, the outside services, the world with its scenes. The window's
/// frame loop and playtest both drive it, one `Step` and one `Draw` at a time.
class GameHost {
public:
    /// Throws std::runtime_error with one line for the player when the game cannot start (no
    /// display, data folder locked or unusable).
    GameHost(const Options& options, bool offscreen);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    /// One frame of the game, after `seconds` of real time.
    void Step(double seconds);
    /// Draws the frame and shows it; with a path, also writes it as a PNG first.
    bool Draw(const std::string& screenshot = {});
    /// Writes the frame's drawing into finished vertex lists, all but the driver's work.
    void Render();
    /// Sends the rendered frame to the display and shows it.
    bool Present(const std::string& screenshot = {});
    /// The app went to the background or came back.
    void Pause(bool paused);
    /// Tells the game it ends; the last save happens here.
    void Quit();
    void Resized();

    engine::Display& display() { return *screen; }
    engine::Graphics& graphics() { return *drawing; }
    platform::Services& services() { return *outside; }

private:
    std::unique_ptr<engine::Display> screen;
    std::unique_ptr<engine::Graphics> drawing;
    std::unique_ptr<platform::Services> outside;
    bool paused = false;
    bool ended = false;
};

/// Where the game's assets are: $SCRAPWALL_ASSETS, else beside the installed program, else the
/// source tree the program was built from.
std::string FindAssets();

}  // namespace app
