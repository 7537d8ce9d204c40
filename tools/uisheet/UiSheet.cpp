// Lays every interface picture out at its in-game size (100 SVG units = 100 px of the 720-wide
// canvas) on one sheet, with its name, so the set can be judged side by side. Nine-slice pictures
// are shown a second time stretched by their borders, the way panels and buttons are drawn.
//
//   uisheet <assets/art> <out.png> [folder...]   (all interface folders unless some are named)
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "SvgFile.h"

namespace fs = std::filesystem;

namespace {

// Sheet sizes in pixels. kPad separates the cells and forms the margin; kLabelHeight is the strip
// kept under each row for the names.
constexpr int kSheetWidth = 1500;
constexpr int kPad = 14;
constexpr int kLabelHeight = 16;
constexpr int kLargest = 420;  // bigger pictures (the map) are shown scaled down
const char* const kFolders[] = {"ui", "icons", "logo", "map", "notifications"};

// Holds a bare pointer: copying a cell does not copy the picture. The drawing loop in main frees
// each one.
struct Cell {
    std::string name;
    SDL_Surface* picture = nullptr;
};

// Asks fontconfig for the file that best matches the pattern. A close match counts, so the font
// found may be another family when the wanted one is not installed.
std::string FindFont(const char* pattern) {
    FcInit();
    FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    FcConfigSubstitute(nullptr, query, FcMatchPattern);
    FcDefaultSubstitute(query);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, query, &result);
    std::string path;
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        // The string belongs to the match, so it is copied before the match is destroyed below.
        path = reinterpret_cast<const char*>(file);
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(query);
    if (path.empty()) throw std::runtime_error(std::string("no font for ") + pattern);
    return path;
}

// Takes the colour as 0xRRGGBB: 0x79b356 is split into 0x79, 0xb3 and 0x56. SDL_MapRGB makes it
// opaque on a surface with alpha.
void Fill(SDL_Surface* target, SDL_Rect rect, Uint32 rgb) {
    SDL_FillRect(target, &rect,
                 SDL_MapRGB(target->format, rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff));
}

// Draws a nine-slice picture into `out`, keeping the corners at their own size.
SDL_Surface* NineSlice(SDL_Surface* source, const std::array<float, 4>& slice, int width,
                       int height) {
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // Without blending, the pixels are copied with their alpha; blending them onto the empty
    // surface would mix the soft edges with it.
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    // Four cut positions per axis bound three bands. A source 100 wide with borders 20 left and 30
    // right is cut at 0, 20, 70 and 100.
    const int sx[4] = {0, static_cast<int>(slice[0]), source->w - static_cast<int>(slice[2]),
                       source->w};
    const int sy[4] = {0, static_cast<int>(slice[1]), source->h - static_cast<int>(slice[3]),
                       source->h};
    // The outer bands keep their source size and the middle takes the rest. The same picture drawn
    // 260 wide is cut at 0, 20, 230 and 260, so its middle grows from 50 to 210.
    const int dx[4] = {0, sx[1], width - (source->w - sx[2]), width};
    const int dy[4] = {0, sy[1], height - (source->h - sy[2]), height};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            SDL_Rect from{sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]};
            SDL_Rect to{dx[column], dy[row], dx[column + 1] - dx[column], dy[row + 1] - dy[row]};
            // A border of 0 leaves an empty band, which has nothing to copy.
            if (from.w > 0 && from.h > 0 && to.w > 0 && to.h > 0)
                SDL_BlitScaled(source, &from, out, &to);
        }
    }
    // The plain picture is still to be drawn on the sheet, where its transparent parts must let
    // the ground show.
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
    return out;
}

// Returns the pictures folder by folder in the order given, each sliced copy right after its plain
// picture. The caller owns all the surfaces.
std::vector<Cell> LoadCells(const fs::path& art, const std::vector<std::string>& folders) {
    std::vector<Cell> cells;
    for (const auto& folder : folders) {
        if (!fs::exists(art / folder)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(art / folder)) {
            if (entry.path().extension() == ".svg") files.push_back(entry.path());
        }
        // Directory iteration has no fixed order; sorting keeps the sheet the same from run to
        // run.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            const auto svg = uisheet::ReadSvg(file);
            // Scales down only. A picture of 840 by 420 gets 0.5 and becomes 420 by 210; one of
            // 100 by 100 stays at 1.
            const float scale = std::min(1.0f, kLargest / std::max(svg.width, svg.height));
            // A very thin picture could round down to 0 when scaled, so each side is at least 1
            // pixel.
            const int width = std::max(1, static_cast<int>(svg.width * scale));
            const int height = std::max(1, static_cast<int>(svg.height * scale));
            std::string name = fs::relative(file, art).replace_extension().string();
            cells.push_back({name, uisheet::Rasterise(svg, width, height)});
            // The borders are in units of the full-size picture and would not fit a scaled one, so
            // those get no stretched copy.
            if (svg.slice && scale == 1.0f) {
                // At least 160 pixels wider: 100 becomes 260, while 200 becomes 400. The height
                // grows only from 160 up, so a button 80 high stays 80 and a panel 300 high
                // becomes 380.
                const int wide = std::max(width * 2, width + 160);
                const int tall = height >= 160 ? height + 80 : height;
                cells.push_back(
                    {name + " (sliced)", NineSlice(cells.back().picture, *svg.slice, wide, tall)});
            }
        }
    }
    return cells;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: uisheet <assets/art> <out.png> [folder...]\n");
        return 2;
    }
    try {
        if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
        TTF_Font* font = TTF_OpenFont(FindFont("Roboto:style=Bold").c_str(), 11);
        if (!font) throw std::runtime_error(TTF_GetError());
        // With just the two required arguments this range is empty, and the built-in folder list
        // takes over.
        std::vector<std::string> folders(argv + 3, argv + argc);
        if (folders.empty()) folders.assign(std::begin(kFolders), std::end(kFolders));
        auto cells = LoadCells(argv[1], folders);

        // Shelf packing: left to right, a new row when the sheet is full.
        struct Placed {
            int x, y;
        };
        // Positions are worked out first and drawn later, because the height of the sheet is known
        // only after the last cell. places[i] belongs to cells[i].
        std::vector<Placed> places;
        int x = kPad, y = kPad, rowHeight = 0;
        for (const auto& cell : cells) {
            // Narrow pictures still get 70 pixels, to leave room for the name. The drawing loop
            // must use the same width, or the cells would no longer fit their places.
            const int w = std::max(cell.picture->w, 70);
            // Three cells of 420 start at 14, 448 and 882; a fourth at 1316 would end past 1500,
            // so it opens a new row.
            if (x + w + kPad > kSheetWidth) {
                x = kPad;
                y += rowHeight + kLabelHeight + kPad;
                rowHeight = 0;
            }
            places.push_back({x, y});
            x += w + kPad;
            rowHeight = std::max(rowHeight, cell.picture->h);
        }
        // The last row is not closed in the loop, so its height and label strip are added here.
        const int sheetHeight = y + rowHeight + kLabelHeight + kPad;
        SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, kSheetWidth, sheetHeight, 32,
                                                            SDL_PIXELFORMAT_ARGB8888);
        Fill(sheet, {0, 0, kSheetWidth, sheetHeight}, 0x79b356);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const auto& cell = cells[i];
            const int w = std::max(cell.picture->w, 70);
            // Half of each cell sits on paper, so pictures are judged on both grounds.
            Fill(sheet, {places[i].x + w / 2, places[i].y, w - w / 2, cell.picture->h}, 0xf7ecd2);
            // Centres a picture narrower than its cell: one 30 wide in a cell of 70 starts 20 in.
            SDL_Rect to{places[i].x + (w - cell.picture->w) / 2, places[i].y, cell.picture->w,
                        cell.picture->h};
            SDL_BlitSurface(cell.picture, nullptr, sheet, &to);
            // The name wraps 2 pixels short of where the next cell starts.
            SDL_Surface* label =
                TTF_RenderUTF8_Blended_Wrapped(font, cell.name.c_str(), {0x2a, 0x20, 0x33, 0xff},
                                               static_cast<Uint32>(w + kPad - 2));
            if (label) {
                SDL_Rect at{places[i].x, places[i].y + cell.picture->h + 1, label->w, label->h};
                SDL_BlitSurface(label, nullptr, sheet, &at);
                SDL_FreeSurface(label);
            }
            SDL_FreeSurface(cell.picture);
        }
        // The result is kept and checked after the clean-up, so a failed save still releases the
        // sheet and the font.
        const int saved = IMG_SavePNG(sheet, argv[2]);
        SDL_FreeSurface(sheet);
        TTF_CloseFont(font);
        TTF_Quit();
        if (saved != 0) throw std::runtime_error(IMG_GetError());
        // The count takes in the sliced copies.
        std::printf("%zu pictures on %dx%d\n", cells.size(), kSheetWidth, sheetHeight);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "uisheet: %s\n", error.what());
        return 1;
    }
    return 0;
}
