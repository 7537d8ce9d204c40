// artsheet: contact sheets of the battlefield art, drawn by the game's own renderer, for looking
// at pictures and rigs side by side.
#include "engine/core/Assets.h"

#include "RunGuarded.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "Sheets.h"

namespace {

// Sums the counts the sheet writers return and turns the sum into the exit status: 0 when it is
// zero, 1 when it is above, 2 for a malformed --strip.
int Run(int argc, char** argv) {
    CLI::App app{"Writes PNG contact sheets of the battlefield pictures and rigs"};
    std::string assets = "assets";
    std::string out = "build/artsheet";
    std::string only;
    app.add_option("--assets", assets, "the assets folder");
    app.add_option("--out", out, "where the sheets go");
    app.add_option("--only", only, "sprites, rigs, zombies, towers or field");
    std::string strip;
    std::vector<float> times;
    float zoom = 2.0f;
    app.add_option("--strip", strip, "RIG:CLIP: draw only that clip at the --times given");
    app.add_option("--times", times, "clip times in seconds for --strip")->delimiter(',');
    app.add_option("--zoom", zoom, "strip scale over the field's 40 px per unit");
    // This macro returns from Run by itself on --help or a bad option, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    // The last argument 0 keeps a driver already set in the environment. It has to be in place
    // before a sheet writer starts SDL video.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Assets::SetRoot(assets);
    const artsheet::SheetPaths paths{std::filesystem::path(assets) / "art",
                                     std::filesystem::path(assets) / "animations", out};
    int missing = 0;
    if (!strip.empty()) {
        const auto colon = strip.find(':');
        if (colon == std::string::npos || times.empty()) {
            std::cerr << "--strip wants RIG:CLIP and --times\n";
            return 2;
        }
        // The split is at the first colon: "a:b:c" gives rig "a" and clip "b:c".
        missing += artsheet::WriteStrip(paths, strip.substr(0, colon), strip.substr(colon + 1),
                                        times, zoom);
        // Matches none of the names below, so a strip is drawn alone and overrides whatever --only
        // said.
        only = "none";
    }
    if (only.empty() || only == "sprites") missing += artsheet::WriteSpriteSheets(paths);
    if (only.empty() || only == "rigs") missing += artsheet::WriteRigSheets(paths);
    if (only.empty() || only == "zombies") missing += artsheet::WriteZombieLineup(paths);
    if (only.empty() || only == "towers") missing += artsheet::WriteTowerStrip(paths);
    if (only.empty() || only == "field") missing += artsheet::WriteField(paths);
    if (missing > 0) {
        std::cerr << missing << " problems\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return RunGuarded("artsheet", [&] { return Run(argc, argv); });
}
