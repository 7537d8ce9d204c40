// playtest: the whole game without a window, driven by one command a line on standard input
// and answering each with one line of JSON.
#include "Driver.h"

#include "app/Options.h"
#include "engine/core/Log.h"

#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
    app::Options options;
    if (const auto exitCode = app::ParseOptions(argc, argv, options, true)) return *exitCode;
    try {
        playtest::Driver driver(options);
        std::string line;
        while (!driver.Finished() && std::getline(std::cin, line)) {
            if (line.empty()) continue;
            std::cout << driver.Run(line).dump() << std::endl;
        }
        if (!driver.Finished()) driver.Run("quit");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "playtest: %s\n", error.what());
        return 1;
    }
    return 0;
}
