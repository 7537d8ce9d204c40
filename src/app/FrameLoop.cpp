/*
 * Drives a GameHost from the window's events: each turn pumps them, then either steps and draws
 * one frame or, while minimised, polls the services and waits. The game is given the gap between
 * the starts of two frames, so work and sleep both count.
 */
#include "app/FrameLoop.h"

#include "app/GameHost.h"
#include "engine/core/Application.h"
#include "engine/input/Events.h"
#include "engine/render/Display.h"
#include "platform/Services.h"

#include <chrono>
#include <thread>

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

// While minimised the loop wakes this often to deliver what the services have due (a
// notification that falls due goes to the desktop then).
constexpr int kMinimisedWakeMs = 500;

}  // namespace

void RunWindow(GameHost& host) {
    auto last = Clock::now();
    bool minimised = false;
    while (!engine::Application::QuitRequested()) {
        const engine::WindowEvents events = engine::PumpEvents(host.display());
        if (events.quit) break;
        if (events.resized) host.Resized();
        if (events.minimized && !minimised) {
            minimised = true;
            host.Pause(true);
        }
        if (events.restored && minimised) {
            minimised = false;
            host.Pause(false);
            // Restarts the measure, or the first step after a restore would carry the whole time
            // spent minimised.
            last = Clock::now();
        }
        if (minimised) {
            host.services().Poll();
            engine::WaitForEvents(kMinimisedWakeMs);
            continue;
        }
        const auto began = Clock::now();
        host.Step(std::chrono::duration<double>(began - last).count());
        last = began;
        host.Draw();
        const auto frame =
            std::chrono::duration<double>(1.0 / engine::Application::targetFrameRate());
        // The deadline counts from the frame's start: at a target of 50, 5 ms of work leaves 15 ms
        // of sleep, and a frame over 20 ms gets none.
        std::this_thread::sleep_until(began + std::chrono::duration_cast<Clock::duration>(frame));
    }
    host.Quit();
}

}  // namespace app
