#include "app/FrameLoop.h"
#include "app/GameHost.h"
#include "app/Options.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    app::Options options;
    if (const auto exitCode = app::ParseOptions(argc, argv, options, false)) return *exitCode;
    try {
        app::GameHost host(options, false);
        app::RunWindow(host);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "scrapwall: %s\n", error.what());
        return 1;
    }
    return 0;
}
