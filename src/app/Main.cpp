/*
 * Parses the command line, builds the host and runs the window loop; the exit code is the
 * parser's, 1 after an exception, or else the one the application holds.
 */
#include "app/FrameLoop.h"
#include "app/GameHost.h"
#include "app/Options.h"
#include "engine/core/Application.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    app::Options options;
    if (const auto exitCode = app::ParseOptions(argc, argv, options, false)) return *exitCode;
    try {
        app::GameHost host(options, false);
        app::RunWindow(host);
        if (engine::Application::ExitCode() != 0) return engine::Application::ExitCode();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "scrapwall: %s\n", error.what());
        return 1;
    }
    return 0;
}
