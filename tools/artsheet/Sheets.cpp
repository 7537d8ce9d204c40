/*
 * Draws contact sheets of the game's art and saves them as PNG files: sprites by folder, rigs by
 * clip, single clips as strips, zombie and tower comparisons, and mock battlefields. The rig
 * sheets share one path: LoadRigs reads the rigs, RigBounds measures a pose where the layout needs
 * it, and DrawRig poses the rig again and sends its parts to a Canvas. Sizes and positions are
 * worked out in world units with y up and turned into pixels with y down at the last step. The
 * writers return a count of problems, made up of rigs that could not be used and sprites the cache
 * reports as missing.
 */
#include "Sheets.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <vector>

#include "Canvas.h"
#include "Pose.h"
#include "Rig.h"
#include "SpriteCache.h"

namespace artsheet {

namespace {

namespace fs = std::filesystem;

constexpr Colour kPaper{247, 236, 210};
constexpr Colour kInk{42, 32, 51};
constexpr Colour kGrass{121, 179, 86};
constexpr Colour kWhite{255, 255, 255};

// Sample colours for the tint slots, one set per variant shown.
const std::map<std::string, std::vector<Colour>> kTints = {
    {"cloth", {{141, 91, 214}, {63, 184, 168}, {217, 87, 74}, {90, 130, 220}}},
    {"trim", {{91, 111, 214}, {122, 90, 64}, {70, 70, 90}, {160, 120, 60}}},
    {"skin", {{255, 255, 255}, {230, 255, 210}, {255, 240, 200}, {220, 230, 255}}},
};

// The zombie's own size factor relative to a walker's (0.25): the boss is drawn at a walker's
// size and doubled, bloobers and bombers are drawn large and shrunk.
float KindScale(const std::string& rigName) {
    if (rigName == "zombie_b1") return 2.0f;
    if (rigName == "zombie_z4" || rigName == "zombie_z5") return 0.68f;
    return 1.0f;
}

struct Placement {
    float x = 0;  // screen position of the rig's root
    float y = 0;
    float pixelsPerUnit = 40;  // screen pixels per world unit
    bool mirror = false;
};

// Starts inside out, so the first point added sets all four sides, and a box that never received a
// point can still be told apart by Empty.
struct Bounds {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    bool Empty() const { return minX > maxX; }
    void Add(float x, float y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
};

// Maps the unit square of a part's sprite into rig space: pivot at the part's origin, y up,
// 100 SVG units to one rig unit.
Affine SpriteFrame(const RigPart& placed, float w, float h) {
    const engine::RigPart& part = placed.part;
    // The unit square has its origin at the top left with v running down, hence the negative
    // height. A 200 by 100 picture with its pivot at (100, 100) has its corners (0, 0) and (1, 1)
    // at (-1, 1) and (1, 0), so it stands centred on the part's origin.
    return Affine{w / 100.0f, 0, 0, -h / 100.0f, -part.pivotX / 100.0f, part.pivotY / 100.0f};
}

// Turns rig space into pixels and flips y. With 40 pixels per unit and a rig scale of 0.25, k is
// 10, so a root at (100, 200) puts rig point (1, 2) at (110, 180), or at (90, 180) when mirrored.
Affine ScreenFrame(const Rig& rig, const Placement& at) {
    const float k = at.pixelsPerUnit * rig.scale;
    return Affine{at.mirror ? -k : k, 0, 0, -k, at.x, at.y};
}

// Sorts indices and leaves the parts where they are, since parent indices and the pose refer to
// positions in that list. Parts with equal z keep their order in the rig, the later one on top.
std::vector<size_t> DrawOrder(const Rig& rig) {
    std::vector<size_t> order(rig.parts.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return rig.parts[a].part.z < rig.parts[b].part.z; });
    return order;
}

// The rig's extent in world units (root at 0, y up) at one moment.
Bounds RigBounds(SpriteCache& sprites, const Rig& rig, const std::string& clip, float t,
                 const Look& look) {
    Bounds bounds;
    const auto posed = PoseRig(rig, clip, t, look);
    for (size_t i = 0; i < posed.size(); ++i) {
        float w = 0, h = 0;
        // Hidden parts and sprites without a known size do not widen the box. If nothing is left,
        // the result is empty, and callers must test for that before using its sides.
        if (!posed[i].visible || !sprites.Size(posed[i].sprite, w, h)) continue;
        const Affine m = posed[i].world * SpriteFrame(rig.parts[i], w, h);
        // All four corners are needed, because a rotated part can reach furthest with any of them.
        for (auto [u, v] : {std::pair{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}}) {
            float x = 0, y = 0;
            m.Apply(u, v, x, y);
            bounds.Add(x * rig.scale, y * rig.scale);
        }
    }
    return bounds;
}

// Draws one pose with the rig's root at the given screen position. The size factor from KindScale
// is not applied here; callers that want it multiply it into pixelsPerUnit.
void DrawRig(Canvas& canvas, SpriteCache& sprites, const Rig& rig, const std::string& clip, float t,
             const Look& look, const Placement& at) {
    const auto posed = PoseRig(rig, clip, t, look);
    const Affine screen = ScreenFrame(rig, at);
    for (size_t i : DrawOrder(rig)) {
        const PosedPart& p = posed[i];
        if (!p.visible || p.alpha <= 0.01f || p.sprite.empty()) continue;
        float w = 0, h = 0;
        if (!sprites.Size(p.sprite, w, h)) continue;
        // Read from right to left: unit square to part, part to rig, rig to screen.
        const Affine m = screen * p.world * SpriteFrame(rig.parts[i], w, h);
        Colour tint{255, 255, 255, 255};
        const auto slot = kTints.find(rig.parts[i].part.tint);
        if (look.tinted && slot != kTints.end()) {
            // Variants beyond the list start over: variant 6 of 4 colours takes index 2. A part
            // whose tint slot is not in the table stays white.
            tint = slot->second[look.variant % slot->second.size()];
        }
        // Comes last so that black replaces a slot colour too. The part's own opacity still
        // applies.
        if (look.silhouette) tint = {0, 0, 0, 255};
        canvas.Quad(sprites.Get(p.sprite), m, p.alpha, tint);
    }
}

void DrawSprite(Canvas& canvas, SpriteCache& sprites, const std::string& name, float cx,
                float bottom, float pixelsPerSvgUnit, float alpha = 1.0f) {
    float w = 0, h = 0;
    if (!sprites.Size(name, w, h)) return;
    const float pw = w * pixelsPerSvgUnit;
    const float ph = h * pixelsPerSvgUnit;
    // Places the picture by the middle of its lower edge. Screen y already runs down, so no flip
    // is needed: 200 by 100 units at 0.4 with cx 100 and bottom 200 cover x 60 to 140 and y 160 to
    // 200.
    canvas.Quad(sprites.Get(name), Affine{pw, 0, 0, ph, cx - pw / 2, bottom - ph}, alpha, kWhite);
}

std::string TowerRig(int level) {
    // Rig names carry two digits, so level 7 gives tower_07 and level 12 gives tower_12.
    return std::string(level < 10 ? "tower_0" : "tower_") + std::to_string(level);
}

std::vector<fs::path> Files(const fs::path& root, const std::string& suffix) {
    std::vector<fs::path> files;
    if (!fs::exists(root)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.size() > suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order; sorting keeps the cells of a sheet in the same place
    // from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

// Loads the rigs under a folder, keyed by name. A rig that fails adds one to problems and is left
// out, so callers must expect a name to be absent. When two files give the same name, the first in
// sorted order stays.
std::map<std::string, Rig> LoadRigs(const fs::path& root, int& problems) {
    std::map<std::string, Rig> rigs;
    for (const auto& file : Files(root, ".rig.json")) {
        auto rig = LoadRig(file);
        if (!rig) {
            ++problems;
            continue;
        }
        rigs.emplace(rig->name, std::move(*rig));
    }
    return rigs;
}

}  // namespace

int WriteSpriteSheets(const SheetPaths& paths) {
    int problems = 0;
    if (!fs::exists(paths.art)) return 0;
    for (const auto& folder : fs::directory_iterator(paths.art)) {
        if (!folder.is_directory()) continue;
        const auto files = Files(folder.path(), ".svg");
        if (files.empty()) continue;
        constexpr int kCell = 170;
        constexpr int kColumns = 8;
        // Rounds up, so that 9 files take 2 rows of 8.
        const int rows = (static_cast<int>(files.size()) + kColumns - 1) / kColumns;
        Canvas canvas(kCell * kColumns, kCell * rows, kPaper);
        // The cache works on this canvas's own sprites, so each sheet gets a new one. Declared
        // after the canvas, it is also destroyed before it.
        SpriteCache sprites(canvas.Graphics().Sprites());
        for (size_t i = 0; i < files.size(); ++i) {
            const int cx = static_cast<int>(i % kColumns) * kCell;
            const int cy = static_cast<int>(i / kColumns) * kCell;
            canvas.Fill(cx + 2, cy + 2, kCell - 4, kCell - 4, {236, 224, 196});
            std::string name = fs::relative(files[i], paths.art).string();
            name = name.substr(0, name.size() - 4);
            float w = 0, h = 0;
            if (!sprites.Size(name, w, h)) continue;
            // The smaller ratio wins, so the picture fits both ways and keeps its proportions. The
            // free area is 146 by 136 pixels: a 292 by 136 picture gets min(0.5, 1) and is drawn
            // at half size. The extra height left out is for the label under it.
            const float k = std::min((kCell - 24.0f) / w, (kCell - 34.0f) / h);
            DrawSprite(canvas, sprites, name, cx + kCell / 2.0f, cy + kCell - 22.0f, k);
            canvas.Label(name.substr(name.find('/') + 1), cx + 4, cy + kCell - 18, 11, kInk);
        }
        problems += sprites.Missing();
        canvas.Save(paths.out / ("sprites_" + folder.path().filename().string() + ".png"));
    }
    return problems;
}

int WriteRigSheets(const SheetPaths& paths) {
    int problems = 0;
    const auto rigs = LoadRigs(paths.animations, problems);
    constexpr int kFrames = 7;
    constexpr int kCell = 220;
    constexpr int kLabel = 150;
    for (const auto& [name, rig] : rigs) {
        const int rows = static_cast<int>(rig.clipOrder.size());
        // A rig without clips still gets a sheet one row high.
        Canvas canvas(kLabel + kCell * kFrames, std::max(1, rows) * kCell, kPaper);
        SpriteCache sprites(canvas.Graphics().Sprites());
        // One scale for the whole sheet, taken from every frame shown, so motion reads true.
        Bounds rest;
        for (const auto& clipName : rig.clipOrder) {
            const engine::Clip& clip = *rig.clips.at(clipName).clip;
            for (int f = 0; f < kFrames; ++f) {
                const Bounds b = RigBounds(sprites, rig, clipName, clip.length * f / kFrames, {});
                if (b.Empty()) continue;
                rest.Add(b.minX, b.minY);
                rest.Add(b.maxX, b.maxY);
            }
        }
        // When no frame shows anything, a box of two by two units stands in, so that the scale and
        // offsets below stay finite.
        if (rest.Empty()) rest = {-1, 0, 1, 2};
        const float extent = std::max(rest.maxX - rest.minX, rest.maxY - rest.minY);
        // The longer side fills nine tenths of a cell, 198 pixels, so an extent of 4 units gives
        // 49.5 pixels per unit. The lower limit keeps a tiny or flat rig from being blown up
        // without bound.
        const float ppu = kCell * 0.9f / std::max(0.05f, extent);
        for (int row = 0; row < rows; ++row) {
            const std::string& clipName = rig.clipOrder[row];
            const engine::Clip& clip = *rig.clips.at(clipName).clip;
            const int y0 = row * kCell;
            canvas.Fill(0, y0 + 1, kLabel + kCell * kFrames, kCell - 2,
                        row % 2 ? Colour{236, 224, 196} : Colour{242, 230, 204});
            canvas.Label(clipName, 6, y0 + 6, 16, kInk);
            canvas.Label(
                (clip.loop ? "loop " : "once ") + std::to_string(clip.length).substr(0, 4) + " s",
                6, y0 + 28, 12, kInk);
            int ey = y0 + 46;
            for (const auto& [time, event] : clip.events) {
                canvas.Label(std::to_string(time).substr(0, 4) + " " + event, 6, ey, 11,
                             {180, 60, 50});
                ey += 14;
            }
            for (int f = 0; f < kFrames; ++f) {
                const float t =
                    clip.loop ? clip.length * f / kFrames : clip.length * f / (kFrames - 1);
                // Shifts the root so that the middle of the shared box, not the root itself, lies
                // in the middle of the cell. With x from -1 to 3 the root moves left by one unit.
                // The next line adds where this one subtracts, because screen y runs down. The
                // shift is the same for every frame, so movement within a clip stays visible.
                const float cx = kLabel + kCell * (f + 0.5f) - (rest.maxX + rest.minX) * 0.5f * ppu;
                const float ground = y0 + kCell * 0.5f + (rest.maxY + rest.minY) * 0.5f * ppu;
                DrawRig(canvas, sprites, rig, clipName, t, {}, {cx, ground, ppu});
            }
        }
        problems += sprites.Missing();
        canvas.Save(paths.out / "rigs" / (name + ".png"));
    }
    return problems;
}

int WriteStrip(const SheetPaths& paths, const std::string& rigName, const std::string& clipName,
               const std::vector<float>& times, float zoom) {
    int problems = 0;
    const auto rigs = LoadRigs(paths.animations, problems);
    const auto found = rigs.find(rigName);
    if (found == rigs.end() || !found->second.clips.count(clipName)) {
        std::cerr << "no clip " << clipName << " in rig " << rigName << "\n";
        return problems + 1;
    }
    const Rig& rig = found->second;
    // Zoom 1 gives 40 pixels per unit. The kind's factor comes on top, so the boss at zoom 2 is
    // drawn at 160.
    const float ppu = 40.0f * zoom * KindScale(rigName);
    Bounds all;
    {
        // The size of the real canvas depends on the sprites' sizes, and reading those needs a
        // canvas. This one-pixel canvas serves for measuring only and is gone before the real one
        // is made.
        Canvas probe(1, 1, kPaper);
        SpriteCache sizes(probe.Graphics().Sprites());
        for (float t : times) {
            const Bounds b = RigBounds(sizes, rig, clipName, t, {});
            if (b.Empty()) continue;
            all.Add(b.minX, b.minY);
            all.Add(b.maxX, b.maxY);
        }
    }
    if (all.Empty()) all = {-1, 0, 1, 2};
    // Leaves 12 pixels on either side. The height adds 28 above for the time label and 12 below.
    const int cell = static_cast<int>(std::ceil((all.maxX - all.minX) * ppu)) + 24;
    const int height = static_cast<int>(std::ceil((all.maxY - all.minY) * ppu)) + 40;
    Canvas canvas(cell * static_cast<int>(times.size()), height, kPaper);
    SpriteCache sprites(canvas.Graphics().Sprites());
    for (size_t i = 0; i < times.size(); ++i) {
        // Puts the left edge of the shared box 12 pixels into the cell. With x from -1 to 2 at 40
        // pixels per unit a cell is 144 wide, so the second root is at 196 and its box starts at
        // 156.
        const float x = cell * static_cast<float>(i) + 12 - all.minX * ppu;
        const float y = 28 + all.maxY * ppu;
        DrawRig(canvas, sprites, rig, clipName, times[i], {}, {x, y, ppu});
        canvas.Label(std::to_string(times[i]).substr(0, 4) + " s", cell * static_cast<int>(i) + 4,
                     4, 12, kInk);
    }
    problems += sprites.Missing();
    canvas.Save(paths.out / "strips" / (rigName + "_" + clipName + ".png"));
    return problems;
}

int WriteZombieLineup(const SheetPaths& paths) {
    int problems = 0;
    const auto rigs = LoadRigs(paths.animations, problems);
    std::vector<const Rig*> zombies;
    for (const auto& [name, rig] : rigs) {
        // True only for names that begin with the prefix. The pointers stay valid because the map
        // is not changed afterwards.
        if (name.rfind("zombie_", 0) == 0) zombies.push_back(&rig);
    }
    if (zombies.empty()) return problems;
    constexpr int kCell = 190;
    constexpr float kPixelsPerUnit = 60;  // 1.5 times the field's 40 px
    const int width = kCell * static_cast<int>(zombies.size());
    Canvas canvas(width, kCell * 3, kWhite);
    SpriteCache sprites(canvas.Graphics().Sprites());
    // Only the top row, in colour, stands on grass; the two silhouette rows keep the white
    // background.
    canvas.Fill(0, 0, width, kCell, kGrass);
    for (size_t i = 0; i < zombies.size(); ++i) {
        const Rig& rig = *zombies[i];
        const float cx = kCell * (i + 0.5f);
        // Reference: two world units, the height of a walker.
        canvas.Fill(static_cast<int>(cx) - kCell / 2 + 4, kCell - 20 - 2 * 60, 3, 120, kInk);
        // Silhouettes are compared at one size, so that only the outline tells the kinds apart.
        const float ppu = kPixelsPerUnit * KindScale(rig.name);
        // The column number is used as the variant, so neighbours differ in tint and in varied
        // sprites. A rig without the named clip appears in its rest pose.
        DrawRig(canvas, sprites, rig, "walk", 0.1f, {static_cast<int>(i)},
                {cx, kCell - 20.0f, ppu});
        DrawRig(canvas, sprites, rig, "walk", 0.1f, {0, true},
                {cx, 2 * kCell - 20.0f, kPixelsPerUnit});
        DrawRig(canvas, sprites, rig, "attack", 0.2f, {0, true},
                {cx, 3 * kCell - 20.0f, kPixelsPerUnit});
        // Drops the seven characters of the prefix tested above.
        canvas.Label(rig.name.substr(7), static_cast<int>(cx) - 40, 4, 13, kInk);
    }
    problems += sprites.Missing();
    canvas.Save(paths.out / "zombies_lineup.png");
    return problems;
}

int WriteTowerStrip(const SheetPaths& paths) {
    int problems = 0;
    const auto rigs = LoadRigs(paths.animations, problems);
    constexpr int kCell = 64;
    constexpr int kCount = 30;
    Canvas canvas(kCell * kCount, kCell * 2 + 20, kGrass);
    SpriteCache sprites(canvas.Graphics().Sprites());
    // The second row starts 20 pixels below the first; the level numbers go in the band between
    // them.
    canvas.Fill(0, kCell + 20, kCell * kCount, kCell, kWhite);
    for (int level = 1; level <= kCount; ++level) {
        const std::string name = TowerRig(level);
        const auto found = rigs.find(name);
        if (found == rigs.end()) {
            std::cerr << "missing rig " << name << "\n";
            ++problems;
            continue;
        }
        const Rig& rig = found->second;
        const Bounds b = RigBounds(sprites, rig, "idle", 0, {});
        if (b.Empty()) continue;
        // Each tower is fitted by its longer side to 60 pixels in a 64-pixel cell, so this strip
        // compares shapes and not sizes.
        const float ppu = 60.0f / std::max(b.maxY - b.minY, b.maxX - b.minX);
        const float cx = kCell * (level - 0.5f) - (b.maxX + b.minX) * 0.5f * ppu;
        // Adding the lowest point's offset sets the drawing's bottom edge, not the root, on the
        // line at 62. With minY -0.5 and 30 pixels per unit the root goes to 47 and the lowest
        // point, 15 pixels further down, to 62.
        DrawRig(canvas, sprites, rig, "idle", 0, {}, {cx, kCell - 2 + b.minY * ppu, ppu});
        DrawRig(canvas, sprites, rig, "idle", 0, {0, true},
                {cx, 2 * kCell + 18 + b.minY * ppu, ppu});
        canvas.Label(std::to_string(level), kCell * (level - 1) + 2, kCell + 2, 13, kInk);
    }
    problems += sprites.Missing();
    canvas.Save(paths.out / "towers_60px.png");

    // The same thirty at the size of a close zoom, ten to a row, for judging the drawing.
    constexpr int kBig = 180;
    Canvas large(kBig * 10, kBig * 3, kGrass);
    SpriteCache bigSprites(large.Graphics().Sprites());
    for (int level = 1; level <= kCount; ++level) {
        const std::string name = TowerRig(level);
        const auto found = rigs.find(name);
        // Skipped without a message, since the first pass has already counted and reported it.
        if (found == rigs.end()) continue;
        const int col = (level - 1) % 10;
        const int row = (level - 1) / 10;
        // One fixed scale here, unlike the strip above, so differences in size between levels can
        // be seen.
        const float ppu = 70.0f;
        DrawRig(large, bigSprites, found->second, "idle", 0, {},
                {kBig * (col + 0.55f), kBig * (row + 0.5f) + ppu * 0.2f, ppu});
        large.Label(std::to_string(level), kBig * col + 4, kBig * row + 4, 14, kInk);
    }
    large.Save(paths.out / "towers_large.png");
    return problems;
}

namespace {

// The scenery that dresses one theme's field, eight pieces placed about the fort.
struct ThemeDressing {
    const char* theme;
    const char* pieces[9];
};

const ThemeDressing kThemes[] = {
    {"default",
     {"tree_round", "tree_pine", "rock_big", "bush", "fence", "tree_round", "stump", "grass_tuft",
      "flowers"}},
    {"snow",
     {"tree_pine", "tree_round", "rock_big", "snowman", "fence", "tree_bare", "stump",
      "ice_crystal", "snow_pile"}},
    {"mud",
     {"tree_dead", "tree_pine", "rock_big", "puddle", "fence", "tree_dead", "tyre", "reeds",
      "mushroom"}},
};

int WriteOneField(const SheetPaths& paths, const std::map<std::string, Rig>& rigs,
                  const ThemeDressing& dressing) {
    int problems = 0;
    const std::string theme = dressing.theme;
    constexpr int kWidth = 720;
    constexpr int kHeight = 1280;
    constexpr float kPixelsPerUnit = 40;
    Canvas canvas(kWidth, kHeight, kGrass);
    SpriteCache sprites(canvas.Graphics().Sprites());
    // World (0, 0) is the middle of the picture at (360, 640), with y up: (1, 2) lands at (400,
    // 560).
    const auto toScreen = [&](float x, float y) {
        return std::pair{kWidth / 2.0f + x * kPixelsPerUnit, kHeight * 0.5f - y * kPixelsPerUnit};
    };
    // Ground: tiles of two world units to the edges, then the yard inside the wall.
    for (float y = -18; y <= 18; y += 2) {
        for (float x = -10; x <= 10; x += 2) {
            const auto [sx, sy] = toScreen(x, y);
            // Both coordinates are even, so the sum changes by 2 or 6 between neighbours and the
            // two tiles alternate like a chessboard: (0, 0) gives 0 and tile_b, (2, 0) gives 2 and
            // (0, 2) gives 6, both tile_a.
            const bool odd = static_cast<int>(std::lround(x + y * 3)) % 4 == 0;
            // DrawSprite takes the lower edge, so 40 pixels, one world unit, are added to centre a
            // two-unit tile on its point. A scale of 0.4 is 100 SVG units to one world unit, the
            // same measure the rigs use.
            DrawSprite(canvas, sprites, "ground/" + theme + (odd ? "/tile_b" : "/tile_a"), sx,
                       sy + 40, 0.4f);
        }
    }
    struct Item {
        std::string name;
        float x, y;
        bool rig;
        std::string clip;
        float t;
        bool mirror;
        int variant;
        float depth;
    };
    std::vector<Item> items;
    const auto sprite = [&](const std::string& n, float x, float y) {
        items.push_back({n, x, y, false, "", 0, false, 0, y});
    };
    const auto rig = [&](const std::string& n, float x, float y, const std::string& clip,
                         float t = 0, bool mirror = false, int variant = 0) {
        items.push_back({n, x, y, true, clip, t, mirror, variant, y});
    };
    {
        const auto [sx, sy] = toScreen(0, 0);
        DrawSprite(canvas, sprites, "ground/" + theme + "/yard", sx, sy + 6.2f * 40, 0.4f);
    }
    // each half of the wall sorts as one piece at its outer edge
    rig("wall_back", 0, 0, "idle");
    items.back().depth = 5.5f;
    rig("wall_front", 0, 0, "idle");
    items.back().depth = -5.5f;
    rig("crafter", 0, 0.3f, "idle", 0.4f);
    const float slots[][2] = {{-4.3f, 1.6f}, {-4.6f, -1.0f}, {-3.2f, -3.3f},
                              {-1.4f, 3.4f}, {1.4f, 3.4f},   {4.3f, 1.6f},
                              {4.6f, -1.0f}, {3.2f, -3.3f},  {0.0f, -3.9f}};
    // Paired with the positions above by index, so both tables must keep the same length. Zero
    // marks a place without a tower, drawn as an empty slot.
    const int levels[] = {1, 4, 7, 12, 0, 18, 23, 27, 30};
    for (size_t i = 0; i < std::size(slots); ++i) {
        const float x = slots[i][0];
        const float y = slots[i][1];
        if (levels[i] == 0) {
            sprite("buildings/slot", x, y);
            continue;
        }
        const std::string name = TowerRig(levels[i]);
        // Towers right of the middle are mirrored, so the two sides face opposite ways.
        rig(name, x, y, "idle", 0, x > 0);
    }
    rig("worker", -1.6f, -1.9f, "run", 0.1f, false);
    rig("worker", 2.0f, -1.2f, "pick", 0.2f, true);
    rig("worker_epic", 1.2f, 1.9f, "run", 0.3f, false);
    rig("drone", -2.5f, 4.2f, "hover", 0.3f);
    const char* kinds[] = {"zombie_z1", "zombie_z2", "zombie_z3", "zombie_b1", "zombie_z4",
                           "zombie_z5", "zombie_z6", "zombie_z7", "zombie_z8", "zombie_rare"};
    const float around[][2] = {{-6.8f, 7.5f},  {6.5f, 8.2f},  {8.2f, -3.0f}, {0.8f, -9.6f},
                               {-7.5f, -6.5f}, {-7.9f, 2.2f}, {7.2f, 3.0f},  {-4.0f, 10.5f},
                               {-2.4f, -7.0f}, {4.8f, -7.6f}};
    for (size_t i = 0; i < std::size(kinds); ++i) {
        // Every third kind, from the first on, attacks and the rest walk. The start times are 0.13
        // s apart, so the figures are not all caught at the same moment of their clips.
        rig(kinds[i], around[i][0], around[i][1], i % 3 == 0 ? "attack" : "walk", 0.13f * i,
            around[i][0] > 0, static_cast<int>(i));
    }
    const float spots[][2] = {{-7.2f, 12.5f},  {7.5f, 11.0f},  {6.5f, -12.0f},
                              {-8.0f, -12.5f}, {-3.0f, 13.8f}, {7.8f, -9.0f},
                              {-7.5f, -2.8f},  {3.0f, 11.5f},  {-5.5f, -14.0f}};
    for (size_t i = 0; i < std::size(spots); ++i) {
        // Spot and piece share an index, so a theme must name a piece for each spot; an entry left
        // out would be a null pointer here.
        sprite("scenery/" + theme + "/" + dressing.pieces[i], spots[i][0], spots[i][1]);
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.y > b.y; });
    for (const auto& item : items) {
        const auto [sx, sy] = toScreen(item.x, item.y);
        if (item.rig) {
            const auto found = rigs.find(item.name);
            // A missing rig counts once for each time it is placed, and the rest of the field is
            // still drawn.
            if (found == rigs.end()) {
                std::cerr << "field: missing rig " << item.name << "\n";
                ++problems;
                continue;
            }
            DrawRig(canvas, sprites, found->second, item.clip, item.t, {item.variant},
                    {sx, sy, kPixelsPerUnit * KindScale(item.name), item.mirror});
        } else {
            DrawSprite(canvas, sprites, item.name, sx, sy, 0.4f);
        }
    }
    problems += sprites.Missing();
    canvas.Save(paths.out / ("field_" + theme + ".png"));
    return problems;
}

}  // namespace

int WriteField(const SheetPaths& paths) {
    int problems = 0;
    // The rigs are read once and shared by the themes, so a rig that fails to load is counted a
    // single time here.
    const auto rigs = LoadRigs(paths.animations, problems);
    for (const auto& dressing : kThemes) problems += WriteOneField(paths, rigs, dressing);
    return problems;
}

}  // namespace artsheet
