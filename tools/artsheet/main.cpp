// artsheet: contact sheets of the battlefield art, for looking at pictures and rigs side by side
// before the game's own renderer shows them.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "Sheets.h"

int main(int argc, char** argv) {
    CLI::App app{"Writes PNG contact sheets of the battlefield pictures and rigs"};
    std::string assets = "assets";
    std::string out = "build/artsheet";
    std::string only;
    app.add_option("--assets", assets, "the assets folder");
    app.add_option("--out", out, "where the sheets go");
    app.add_option("--only", only, "sprites, rigs, zombies, towers or field");
    CLI11_PARSE(app, argc, argv);

    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(0) != 0 || IMG_Init(IMG_INIT_PNG) == 0 || TTF_Init() != 0) {
        std::cerr << "cannot start SDL: " << SDL_GetError() << "\n";
        return 1;
    }
    const artsheet::SheetPaths paths{std::filesystem::path(assets) / "art",
                                     std::filesystem::path(assets) / "animations", out};
    int missing = 0;
    if (only.empty() || only == "sprites") missing += artsheet::WriteSpriteSheets(paths);
    if (only.empty() || only == "rigs") missing += artsheet::WriteRigSheets(paths);
    if (only.empty() || only == "zombies") missing += artsheet::WriteZombieLineup(paths);
    if (only.empty() || only == "towers") missing += artsheet::WriteTowerStrip(paths);
    if (only.empty() || only == "field") missing += artsheet::WriteField(paths);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    if (missing > 0) {
        std::cerr << missing << " problems\n";
        return 1;
    }
    return 0;
}
