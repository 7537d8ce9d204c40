/*
 * Turns one-line text commands into pointer and text input, game frames and JSON answers. Run
 * looks up the first word of a line in a table that the constructor fills, and a handler either
 * reports something or feeds input and lets frames pass. Game time moves only in Frame, so each
 * helper hands its events to the input first and then calls Frame for the game to see them. Two
 * flags steer this: timing makes Frame draw and measure as well as step, and finished ends a long
 * Advance early.
 */
#include "Driver.h"

#include "Autoplay.h"
#include "Monkey.h"
#include "StateProbe.h"
#include "engine/core/BackgroundJob.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/data/DataManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>
#include <thread>

namespace playtest {
namespace {

// Splits at whitespace, so repeated blanks give no empty words and blank text gives an empty list.
// An argument can't hold a space itself: a file name with one counts as two words.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// std::stod stops quietly at the first character it can't use, so the count of characters used is
// compared with the length: "12" passes, "12px" throws. Infinity and NaN parse but are refused
// too. Run turns the exception into a failed answer.
double Number(const std::string& word) {
    std::size_t used = 0;
    const double value = std::stod(word, &used);
    if (used != word.size() || !std::isfinite(value)) throw std::invalid_argument(word);
    return value;
}

}  // namespace

// The handlers capture this, so they hold only while the driver stays at the same address.
Driver::Driver(const app::Options& options) : game(options, true) {
    // Work the game hands to threads of its own comes back in the same frame on every run.
    engine::BackgroundJobs::SetLockstep(true);
    AddCommand("wait", [this](const std::string& args) {
        const auto words = Words(args);
        if (words.size() != 1) return Fail("wait takes seconds");
        Advance(Number(words[0]));
        return Json{{"ok", true}};
    });
    AddCommand("tap", [this](const std::string& args) {
        const auto words = Words(args);
        if (words.size() == 2) {
            Tap({Number(words[0]), Number(words[1])});
            return Json{{"ok", true}};
        }
        if (words.size() != 1) return Fail("tap takes X Y or a path");
        const Json ui = Ui();
        for (const auto& item : ui["items"]) {
            const std::string path = item["path"];
            // Matches the end of the path, character by character, so a short tail is enough; the
            // first item in the list that fits is tapped. The length is tested first because the
            // unsigned subtraction would wrap for a path shorter than the argument.
            if (path.size() >= words[0].size() &&
                path.compare(path.size() - words[0].size(), words[0].size(), words[0]) == 0) {
                Tap({item["x"].get<float>(), item["y"].get<float>()});
                return Json{{"ok", true}};
            }
        }
        return Fail("nothing to tap at " + words[0]);
    });
    AddCommand("drag", [this](const std::string& args) {
        const auto words = Words(args);
        if (words.size() != 4) return Fail("drag takes X Y X Y");
        Drag({Number(words[0]), Number(words[1])}, {Number(words[2]), Number(words[3])});
        return Json{{"ok", true}};
    });
    AddCommand("scroll", [this](const std::string& args) {
        const auto words = Words(args);
        if (words.size() != 3) return Fail("scroll takes X Y N");
        Scroll({Number(words[0]), Number(words[1])}, static_cast<float>(Number(words[2])));
        return Json{{"ok", true}};
    });
    // Takes the arguments unsplit, so blanks within and around the text are typed as well.
    AddCommand("type", [this](const std::string& args) {
        Type(args);
        return Json{{"ok", true}};
    });
    AddCommand("pause", [this](const std::string&) {
        paused = true;
        game.Pause(true);
        return Json{{"ok", true}};
    });
    AddCommand("resume", [this](const std::string&) {
        paused = false;
        game.Pause(false);
        return Json{{"ok", true}};
    });
    AddCommand("quit", [this](const std::string&) {
        game.Quit();
        finished = true;
        return Json{{"ok", true}};
    });
    AddCommand("shot", [this](const std::string& args) {
        const auto words = Words(args);
        if (words.size() != 1) return Fail("shot takes a file name");
        if (!timing) Settle();
        if (!game.Draw(words[0])) return Fail("cannot write " + words[0]);
        return Json{{"ok", true}};
    });
    AddCommand("state", [this](const std::string&) {
        Json answer = State();
        // Says only that the state was read; errors logged so far don't make it false but show in
        // the "errors" count.
        answer["ok"] = true;
        return answer;
    });
    AddCommand("autoplay", [this](const std::string& args) {
        const auto words = Words(args);
        if (words.size() != 1) return Fail("autoplay takes a number of waves");
        // The cast drops any fraction: "2.9" plays for 2 waves.
        return Autoplay(*this, static_cast<int>(Number(words[0])));
    });
    AddCommand("monkey", [this](const std::string& args) {
        const auto words = Words(args);
        if (words.size() != 1) return Fail("monkey takes a number of actions");
        return Monkey(*this, static_cast<int>(Number(words[0])));
    });
    // Switching on or off leaves the collected figures alone, so they can still be asked for after
    // "off"; only asking clears them.
    AddCommand("frames", [this](const std::string& args) {
        const auto words = Words(args);
        if (words.size() == 1 && (words[0] == "on" || words[0] == "off")) {
            timing = words[0] == "on";
            // Timed frames go on while that work runs, as in the window.
            engine::BackgroundJobs::SetLockstep(!timing);
            // From here on every frame is drawn, as in the window, which makes the atlas's first
            // page before its first frame.
            if (timing) game.graphics().Pictures().MakeFirstPage();
            return Json{{"ok", true}};
        }
        if (!words.empty()) return Fail("frames takes on, off or nothing");
        return FrameTimes();
    });
    AddCommand("ui", [this](const std::string&) {
        Json answer = Ui();
        answer["ok"] = true;
        return answer;
    });
}

// A command must not replace itself while it runs, since Run calls the stored function in place.
void Driver::AddCommand(const std::string& name, Command command) {
    commands[name] = std::move(command);
}

Driver::Json Driver::Fail(const std::string& why) const {
    return Json{{"ok", false}, {"error", why}};
}

// Cuts at the first space: "tap 10 20" gives "tap" and "10 20". Without a space, substr takes the
// whole line as the name and the arguments are empty.
Driver::Json Driver::Run(const std::string& line) {
    const auto space = line.find(' ');
    const std::string name = line.substr(0, space);
    const std::string args = space == std::string::npos ? "" : line.substr(space + 1);
    const auto found = commands.find(name);
    if (found == commands.end()) return Fail("unknown command: " + name);
    // A command that runs others (monkey pauses and resumes) is still the one running.
    const bool outermost = running.empty();
    if (outermost) running = line;
    Json answer;
    // A bad argument costs just this command; uncaught, it would end the program's reading loop.
    // As the exception stops here, the label in running is cleared after a failure too.
    try {
        answer = found->second(args);
    } catch (const std::exception& error) {
        answer = Fail(name + ": " + error.what());
    }
    if (outermost) running.clear();
    return answer;
}

void Driver::Frame() {
    if (!timing) {
        game.Step(kFrame);
        engine::Input::BeginFrame();
        return;
    }
    // Both counters are running totals, so they are read before the step and subtracted later to
    // get this frame's share.
    const int rastered = game.graphics().Sprites().RasterCount();
    const int glyphs = game.graphics().Fonts().RasterCount();
    const auto began = std::chrono::steady_clock::now();
    game.Step(kFrame);
    game.Render();
    // Taken before the sleep below, so that waiting for other threads doesn't count as frame time.
    const double micros =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - began).count();
    engine::Input::BeginFrame();
    // The window's frames last a refresh at least, and pictures are read and other work is done
    // on other threads meanwhile; while some is, a timed frame lasts as long, or those threads
    // would get none of the time they have in the window.
    if (game.graphics().Sprites().QueuedCount() > 0 || engine::BackgroundJobs::Running() > 0)
        std::this_thread::sleep_until(
            began + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double>(kFrame)));
    ++timedFrames;
    // The list is kept slowest first, so the last entry is the one to beat once it is full. If
    // three were kept, a frame of 25 arriving at 30, 20, 10 would push out the 10 and leave 30,
    // 25, 20.
    if (slowest.size() < kSlowestKept || micros > slowest.back().micros) {
        if (slowest.size() == kSlowestKept) slowest.pop_back();
        const auto at = std::find_if(slowest.begin(), slowest.end(),
                                     [&](const SlowFrame& frame) { return frame.micros < micros; });
        const engine::Scene* scene = engine::World::Get().activeScene();
        slowest.insert(at, {micros, running, scene ? scene->name() : "",
                            game.graphics().Sprites().RasterCount() - rastered,
                            game.graphics().Fonts().RasterCount() - glyphs});
    }
}

// A window has drawn many frames before anything is looked at; a first frame leaves glyphs past
// its budget and pictures still being read to stand-ins. Unless every frame is drawn anyway, the
// screen is drawn, without time passing, until those are made.
void Driver::Settle() {
    // Ten frames in a row must make nothing new, and any that does starts the count again. The cap
    // of 120 ends the wait even if the screen never comes to rest.
    constexpr int kMostFrames = 120, kQuietFrames = 10;
    int quiet = 0;
    for (int i = 0; i < kMostFrames && quiet < kQuietFrames; ++i) {
        engine::Graphics& graphics = game.graphics();
        const int made = graphics.Sprites().RasterCount() + graphics.Fonts().RasterCount();
        game.Render();
        const bool reading = graphics.Sprites().QueuedCount() > 0;
        quiet =
            !reading && made == graphics.Sprites().RasterCount() + graphics.Fonts().RasterCount()
                ? quiet + 1
                : 0;
        // Without this pause the frames could be used up before the reading threads are done. The
        // cast cuts 16.67 ms to 16, so the sleeps add up to about 1.9 s at most.
        if (reading)
            std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::duration<double>(kFrame)));
    }
}

// The slowest frames timed since the last time this was asked, and how many were timed.
Driver::Json Driver::FrameTimes() {
    Json frames = Json::array();
    for (const SlowFrame& frame : slowest)
        frames.push_back({{"us", std::lround(frame.micros)},
                          {"during", frame.during},
                          {"scene", frame.scene},
                          {"pictures", frame.pictures},
                          {"glyphs", frame.glyphs}});
    Json answer{{"ok", true}, {"frames", timedFrames}, {"slowest", frames}};
    slowest.clear();
    timedFrames = 0;
    return answer;
}

// Rounds to whole frames: 0.5 s is 30 frames, 0.005 s is none, and neither is a negative time. The
// flag is tested before each frame.
void Driver::Advance(double seconds) {
    const long frames = std::lround(seconds / kFrame);
    for (long i = 0; i < frames && !finished; ++i) Frame();
}

// Takes three frames: one with the pointer in place, one with the button down, one with it up.
// Press and release thus fall in separate steps.
void Driver::Tap(glm::vec2 screen) {
    engine::Input::MouseMoved(screen);
    Frame();
    engine::Input::MouseMoved(screen);
    engine::Input::MouseButton(0, true);
    Frame();
    engine::Input::MouseButton(0, false);
    Frame();
}

void Driver::Drag(glm::vec2 from, glm::vec2 to, double seconds) {
    engine::Input::MouseMoved(from);
    engine::Input::MouseButton(0, true);
    Frame();
    // The default 0.3 s gives 18 moves, or 20 frames with press and release. At least one move is
    // made however short the time, or the pointer would never reach the end point.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
    for (int i = 1; i <= steps; ++i) {
        engine::Input::MouseMoved(from + (to - from) * (static_cast<float>(i) / steps));
        Frame();
    }
    engine::Input::MouseButton(0, false);
    Frame();
}

void Driver::Scroll(glm::vec2 screen, float notches) {
    engine::Input::MouseMoved(screen);
    engine::Input::Scrolled({0, notches});
    Frame();
}

void Driver::Type(const std::string& text) {
    engine::Input::Typed(text);
    Frame();
}

// Looks before each frame and returns at once when the data is there, so no frame passes between
// loading and marking. Gives up silently after 600 frames, 10 s of game time. Lessons already
// listed aren't added twice.
void Driver::SkipTutorial() {
    constexpr int kLessons = 8;
    constexpr int kFramesToLoad = 600;
    for (int frame = 0; frame < kFramesToLoad; ++frame) {
        game::DataManager* data = game::DataManager::Instance.get();
        if (data && data->gm()) {
            auto& done = data->data.doneTutorials;
            for (int lesson = 1; lesson <= kLessons; ++lesson)
                if (std::find(done.begin(), done.end(), lesson) == done.end())
                    done.push_back(lesson);
            return;
        }
        Frame();
    }
}

Driver::Json Driver::State() const {
    Json state;
    const engine::Scene* scene = engine::World::Get().activeScene();
    state["scene"] = scene ? scene->name() : "";
    state["errors"] = engine::Log::ErrorCount();
    AddGameState(state);
    return state;
}

Driver::Json Driver::Ui() const {
    // Both lists exist even when nothing is added to them, so callers can loop over them without
    // checking.
    Json ui{{"items", Json::array()}, {"texts", Json::array()}};
    AddReachable(ui);
    return ui;
}

}  // namespace playtest
