/*
 * Turns the command line into Options, writing only what was given, so the struct's defaults stand
 * otherwise. Backend and size pass through local strings because they need a step after parsing.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <regex>

namespace app {

std::optional<int> ParseOptions(int argc, char** argv, Options& options, bool withSeed) {
    CLI::App cli{"Scrapwall: hold the scrapyard fort against waves of zombies."};
    cli.add_option("--data-dir", options.dataDir, "Folder for the save and the game's files")
        ->type_name("DIR");
    cli.add_option("--cloud-dir", options.cloudDir,
                   "Folder for the cloud copy of the save (default: cloud/ in the data folder)")
        ->type_name("DIR");
    std::string backend;
    auto* backendOption =
        cli.add_option("--backend", backend, "Address of the game's backend (http or https)")
            ->type_name("URL");
    cli.add_option("--referrer", options.referrer, "Where the game was installed from")
        ->type_name("TEXT");
    std::string size;
    cli.add_option("--size", size, "Window size (default 540x960)")->type_name("WxH");
    cli.add_option("--scene", options.scene, "Scene to start in (LoadingScreen, Intro)")
        ->type_name("NAME");
    // Where it is not offered, --seed is an unknown option and ends in the error below.
    if (withSeed) cli.add_option("--seed", options.seed, "Seed of the game's randomness");
    // CallForHelp derives from ParseError, so its handler has to come first.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(cli.help().c_str(), stdout);
        return 0;
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "scrapwall: %s (see --help)\n", error.what());
        return 2;
    }
    // Asks whether the option was given, not whether it has text, so an absent one leaves the
    // optional empty.
    if (*backendOption) options.backend = backend;
    if (!size.empty()) {
        // The whole text must match: 540x960 passes, 5x960 and 540x960px do not. Five digits at
        // most also keep stoi within range.
        static const std::regex pattern(R"((\d{2,5})x(\d{2,5}))");
        std::smatch match;
        if (!std::regex_match(size, match, pattern)) {
            std::fprintf(stderr, "scrapwall: --size takes WIDTHxHEIGHT, such as 540x960\n");
            return 2;
        }
        options.width = std::stoi(match[1]);
        options.height = std::stoi(match[2]);
    }
    return std::nullopt;
}

}  // namespace app
