/*
 * Builds one running game in the constructor and takes it down in the destructor, with frames
 * stepped and drawn in between. The engine's state is reached through static calls, so the
 * constructor resets it first, then brings up services, display, drawing and audio. A frame is
 * Step, which runs the world, then Draw, which is Render followed by Present.
 */
#include "app/GameHost.h"

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Renderers.h"
#include "engine/drawing/Screen.h"
#include "engine/input/FieldPointer.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/EventSystem.h"
#include "game/data/Platform.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopServices.h"
#include "scenes/Scenes.h"

#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace app {
namespace {

// The background of the window outside the field and the interface: the ink of the art.
constexpr engine::Color kBackdrop{42, 32, 51, 255};

// Loaded up front so that every text falls back glyph by glyph across scripts: Roboto Black
// sets Latin, Cyrillic and Vietnamese, Noto Sans CJK Bold Chinese and Korean.
constexpr const char* kFonts[] = {"Roboto:style=Black", "Noto Sans CJK SC:style=Bold"};

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path{} : self.parent_path();
}

}  // namespace

// The environment's value is returned as it is; the constructor's look for the art folder is what
// notices a wrong one. A program in /opt/game/bin finds /opt/game/share/scrapwall/assets.
std::string FindAssets() {
    if (const char* fromEnvironment = std::getenv("SCRAPWALL_ASSETS")) return fromEnvironment;
    const auto installed = ExecutableFolder() / "../share/scrapwall/assets";
    if (std::filesystem::is_directory(installed)) return installed.lexically_normal().string();
    return SCRAPWALL_SOURCE_ASSETS;
}

GameHost::GameHost(const Options& options, bool offscreen) {
    // A game starts from nothing left over by one before it in this process (tests, tools).
    engine::World::Reset();
    engine::Time::Reset();
    engine::Input::Reset();
    engine::Application::Reset();
    engine::Assets::SetRoot(FindAssets());
    // Checked before services, window and audio exist, so a wrong folder ends the start with
    // nothing to take down.
    if (!std::filesystem::is_directory(engine::Assets::Path("art")))
        throw std::runtime_error("the game's pictures are missing from " +
                                 engine::Assets::Root().string());
    engine::Random::Seed(options.seed != 0
                             ? options.seed
                             : static_cast<std::uint64_t>(
                                   std::chrono::steady_clock::now().time_since_epoch().count()));

    platform::desktop::DesktopOptions outsideOptions;
    outsideOptions.dataDir = options.dataDir;
    outsideOptions.cloudDir = options.cloudDir;
    outsideOptions.backend = options.backend;
    outsideOptions.referrer = options.referrer;
    // The ads' time is the game's real time, which stands still with the game (minimised, or
    // stepped by a test) and runs on while an ad freezes the game.
    outsideOptions.adClock = [] {
        // The seconds are laid on the clock's epoch only to get the type asked for: 2.5 becomes
        // the point 2.5 s after it, unrelated to what now() returns.
        const std::chrono::duration<double> since(engine::Time::realtime());
        return std::chrono::steady_clock::time_point{} +
               std::chrono::duration_cast<std::chrono::steady_clock::duration>(since);
    };
    std::string problem;
    // Failure comes back as null with its reason in problem, which becomes the exception text that
    // main prints.
    outside = platform::desktop::DesktopServices::Create(outsideOptions, problem);
    if (!outside) throw std::runtime_error(problem);
    game::Platform::Set(outside.get());

    engine::DisplayOptions displayOptions;
    displayOptions.size = {options.width, options.height};
    displayOptions.offscreen = offscreen;
    screen = std::make_unique<engine::Display>(displayOptions);
    // Drawing refers to the display, so the display is made first. The members are declared in the
    // same order, and so the drawing is destroyed before the display.
    drawing = std::make_unique<engine::Graphics>(*screen, engine::Assets::Path("art"));
    engine::Screen::Set(drawing.get());
    for (const char* font : kFonts) drawing->Fonts().Load(font);
    engine::Camera::SetViewport(screen->DrawableSize());
    engine::Log::Info("drawing with {} at {}x{}", screen->RendererName(), screen->DrawableSize().x,
                      screen->DrawableSize().y);

    engine::Audio::Open();

    engine::World& world = engine::World::Get();
    // Polled as part of the world's frame. No frame runs while minimised, which is why RunWindow
    // polls the services itself then.
    world.AddSystem(engine::World::Phase::Input, [this] { outside->Poll(); });
    engine::FieldPointer::Install(
        [](glm::vec2 screen) { return engine::EventSystem::RaycastAt(screen) != nullptr; });
    scenes::RegisterAll();
    // Comes last, when services, drawing, audio and the registered scenes are all in place.
    world.LoadSceneNow(options.scene);
}

// Quit runs while the world and the services still stand, so the last save can happen. The static
// pointers are cleared here because the objects they point to are destroyed right after this body.
GameHost::~GameHost() {
    Quit();
    engine::World::Reset();
    engine::Audio::Close();
    engine::Screen::Set(nullptr);
    game::Platform::Set(nullptr);
}

void GameHost::Step(double seconds) {
    engine::World::Get().Frame(seconds);
}

bool GameHost::Draw(const std::string& screenshot) {
    Render();
    return Present(screenshot);
}

void GameHost::Render() {
    drawing->BeginFrame();
    engine::FieldRenderer::DrawAll(*drawing);
    engine::Canvas::DrawAll(*drawing);
    drawing->Finish();
}

bool GameHost::Present(const std::string& screenshot) {
    screen->Clear(kBackdrop);
    drawing->Submit();
    // Without a path nothing is written and the result is true; a failed screenshot still lets the
    // frame be shown.
    const bool saved = screenshot.empty() || screen->SaveScreenshot(screenshot);
    screen->Present();
    return saved;
}

void GameHost::Pause(bool pause) {
    // Repeats are dropped, so the world hears of a pause only when it changes.
    if (pause == paused) return;
    paused = pause;
    engine::World::Get().BroadcastPause(pause);
}

void GameHost::Quit() {
    if (ended) return;
    // Set before the broadcast, so a handler that calls Quit again returns at once, as does the
    // destructor's call after RunWindow's.
    ended = true;
    engine::World::Get().BroadcastQuit();
}

void GameHost::Resized() {
    engine::Camera::SetViewport(screen->DrawableSize());
}

}  // namespace app
