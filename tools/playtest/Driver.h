#pragma once

#include "app/GameHost.h"
#include "app/Options.h"

#include <nlohmann/json.hpp>

#include <glm/vec2.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace playtest {

/// Plays the whole game without a window, one command at a time, as a player's hands would:
/// every tap goes through the real hit testing. Steps 1/60 s at a time as fast as it can.
/// Tests use it as a library; the playtest program reads its commands from standard input.
class Driver {
public:
    using Json = nlohmann::ordered_json;
    using Command = std::function<Json(const std::string& arguments)>;

    explicit Driver(const app::Options& options);

    /// Runs one command line and returns its answer (always with "ok", and "error" when false).
    Json Run(const std::string& line);
    bool Finished() const { return finished; }

    /// Adds or replaces a command; the game's own commands (autoplay, monkey) come this way.
    void AddCommand(const std::string& name, Command command);
    /// Lets this many seconds of game pass, a frame at a time.
    void Advance(double seconds);
    void Tap(glm::vec2 screen);
    void Drag(glm::vec2 from, glm::vec2 to, double seconds = 0.3);
    void Scroll(glm::vec2 screen, float notches);
    void Type(const std::string& text);
    /// For whole-game runs about something else: once the save is loaded, and before the
    /// battle is set up, marks every lesson of the tutorial as learnt.
    void SkipTutorial();
    Json State() const;
    Json Ui() const;
    app::GameHost& host() { return game; }

    static constexpr double kFrame = 1.0 / 60;

private:
    void Frame();
    void Settle();
    Json Fail(const std::string& why) const;
    Json FrameTimes();

    // While frames are timed, each is drawn too, as the window would, and the slowest are kept.
    struct SlowFrame {
        double micros;
        std::string during;  // the command that was running
        std::string scene;
        int pictures;  // pictures rasterised in it
        int glyphs;    // and glyphs
    };
    static constexpr std::size_t kSlowestKept = 12;

    app::GameHost game;
    std::map<std::string, Command> commands;
    bool paused = false;
    bool finished = false;
    bool timing = false;
    std::string running;
    long timedFrames = 0;
    std::vector<SlowFrame> slowest;
};

}  // namespace playtest
