/*
 * Assembles the battle scene in code: camera and managers first, then the map's levels from their
 * layouts, then navigation, field input and the interface. BuildLevel creates a root for a level,
 * lets the helpers above it fill that root, and records the results in the level's MapLevel. Much
 * of the wiring goes by object name, so names and the order of the builders matter: a lookup finds
 * just what an earlier step has made. The scenery listings are shared by all levels while the
 * scene is built.
 */
#include "scenes/game/GameScene.h"

#include "engine/animation/Controller.h"
#include "engine/core/Assets.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Renderers.h"
#include "engine/input/FieldPointer.h"
#include "engine/navigation/PathAgent.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/widgets/EventSystem.h"
#include "game/buildings/BuildingSlot.h"
#include "game/buildings/GameMergeManager.h"
#include "game/common/ObjectPool.h"
#include "game/wall/WallExtend.h"
#include "game/world/FieldLayers.h"
#include "game/world/GameManager.h"
#include "game/world/MapLevel.h"
#include "game/world/MapManager.h"
#include "game/world/ThemeMap.h"
#include "scenes/ads/AdScreens.h"
#include "scenes/game/Hud.h"
#include "scenes/game/HudProgression.h"
#include "scenes/game/LevelLayout.h"
#include "scenes/game/WallExpansions.h"
#include "scenes/popups/RatingScene.h"
#include "scenes/popups/RewardPopups.h"
#include "scenes/popups/SettingsScene.h"
#include "scenes/popups/UpgradeScreens.h"
#include "scenes/templates/BulletTemplate.h"
#include "scenes/templates/CrafterTemplate.h"
#include "scenes/templates/DroneTemplate.h"
#include "scenes/templates/SlotTemplate.h"
#include "scenes/templates/TowerTemplate.h"
#include "scenes/templates/WallTemplate.h"
#include "scenes/templates/WorkerTemplate.h"
#include "scenes/templates/ZombieTemplate.h"
#include "scenes/tutorial/TutorialScene.h"

#include <fmt/format.h>
#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <system_error>

namespace scenes {

namespace {

// The map's levels, in map order; a root "Level_<n>" is map level n + 1.
constexpr std::array kLevelFiles{"level_1", "level_2", "level_3", "level_4"};
constexpr float kCameraDepth = -10;
constexpr float kGroundTile = 8;          // world units; the tile pictures are drawn four times up
constexpr float kGroundTilePicture = 2;   // world units, as the tile is drawn
constexpr glm::vec2 kPatchSize{8, 3.6f};  // world units: the earth under a wall section
constexpr float kPatchMargin = 0.4f;      // beyond the section's wall
// The camera's area: the fort and its yards with this much ground around them, and room to look
// up and down the field at the zombies on their way. Zoomed out as far as it goes, the fort fills
// the view's width between the bars.
constexpr float kViewMargin = 4;  // world units beside the fort
constexpr float kViewHeight = 48;
constexpr float kNavigationNode = 0.5f;
constexpr float kWalkerDiameter = 0.6f;
constexpr int kBulletsPooled = 24;
constexpr int kExplosionsPooled = 8;

// The folder name does three jobs: it picks the ground and scenery pictures, names the look's
// object, and is compared with the theme in a level's layout. A new theme needs tile_a, tile_b,
// patch and yard in its ground folder.
struct Theme {
    game::ThemeType type;
    const char* folder;
};
constexpr std::array kThemes{Theme{game::ThemeType::Default, "default"},
                             Theme{game::ThemeType::Snow, "snow"},
                             Theme{game::ThemeType::Mud, "mud"}};

// The scenery pictures of each theme's folder, each folder listed once for the whole scene.
class SceneryFolders {
public:
    // A piece of scenery named for one theme, in another theme's folder: the same name when that
    // folder has it, else a stand-in of like size.
    std::string In(const std::string& theme, const std::string& piece) {
        if (Listed(theme).contains(piece)) return fmt::format("scenery/{}/{}", theme, piece);
        const bool tall = piece.starts_with("tree");
        const char* standIn = tall ? (theme == "mud" ? "tree_dead" : "tree_bare") : "rock_small";
        return fmt::format("scenery/{}/{}", theme, standIn);
    }

private:
    const std::set<std::string>& Listed(const std::string& theme) {
        const auto found = folders.find(theme);
        if (found != folders.end()) return found->second;
        std::set<std::string>& names = folders[theme];
        std::error_code failed;
        for (const auto& entry : std::filesystem::directory_iterator(
                 engine::Assets::Path("art/scenery/" + theme), failed))
            if (entry.path().extension() == ".svg") names.insert(entry.path().stem().string());
        return names;
    }

    // References into a std::map stay valid when other folders are added, which lets Listed return
    // one.
    std::map<std::string, std::set<std::string>> folders;
};

// Lays the ground in three layers within one sort group: tiles at the order they start with,
// section patches at 1, yards at 2. Keep these numbers apart, as they alone decide what covers
// what on the Ground layer here.
void BuildGround(engine::Scene& scene, engine::Object& theme, const char* folder,
                 const LevelLayout& layout) {
    engine::Object& ground = scene.CreateObject("Ground", &theme);
    // The ground lies flat: its pieces stack by their order, not by their height on the field.
    ground.AddComponent<engine::SortGroup>();
    // Rounding up makes the tiles cover at least the layout's ground. A width of 60 gives 7.5, so
    // 8 columns, whose centres run from -28 to 28 and whose edges reach 32 on either side.
    const int across = static_cast<int>(std::ceil(layout.ground.x / kGroundTile));
    const int down = static_cast<int>(std::ceil(layout.ground.y / kGroundTile));
    for (int row = 0; row < down; ++row)
        for (int column = 0; column < across; ++column) {
            engine::Object& tile = scene.CreateObject("Tile", &ground);
            tile.SetLocalPosition({(column - (across - 1) / 2.0f) * kGroundTile,
                                   (row - (down - 1) / 2.0f) * kGroundTile, 0});
            tile.SetLocalScale(glm::vec2{kGroundTile / kGroundTilePicture});
            auto& picture = tile.AddComponent<engine::SpriteRenderer>();
            picture.SetSprite(
                fmt::format("ground/{}/tile_{}", folder, (row + column) % 2 ? 'b' : 'a'));
            picture.layer = engine::FieldLayer::Ground;
        }
    // A wall section that stands out from the oval has earth under it once it is bought; the
    // yard's own soft edge lies over where the two meet.
    for (const LevelLayout::Expansion& section : layout.expansions) {
        // An outline without corners has no front() to start the bounds from.
        if (section.outline.empty()) continue;
        glm::vec2 low = section.outline.front();
        glm::vec2 high = low;
        for (const glm::vec2 corner : section.outline) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
        low -= glm::vec2{kPatchMargin};
        high += glm::vec2{kPatchMargin};
        engine::Object& patch =
            scene.CreateObject(fmt::format("SectionYard_{}", section.id), &ground);
        patch.SetLocalPosition({(low + high) / 2.0f, 0});
        // The patch is stretched from its drawn size to the section's bounds with the margin on
        // both sides: an outline 7.2 by 2.8 becomes 8 by 3.6, which is a scale of exactly 1.
        patch.SetLocalScale((high - low) / kPatchSize);
        auto& patchPicture = patch.AddComponent<engine::SpriteRenderer>();
        patchPicture.SetSprite(fmt::format("ground/{}/patch", folder));
        patchPicture.layer = engine::FieldLayer::Ground;
        patchPicture.order = 1;
        patchPicture.SetEnabled(false);  // the wall's growth shows it with its section
    }
    engine::Object& yard = scene.CreateObject("Yard", &ground);
    yard.SetLocalPosition({layout.wall.centre.x, layout.wall.centre.y, 0});
    auto& yardPicture = yard.AddComponent<engine::SpriteRenderer>();
    yardPicture.SetSprite(fmt::format("ground/{}/yard", folder));
    yardPicture.layer = engine::FieldLayer::Ground;
    yardPicture.order = 2;
    for (const LevelLayout::Oval& outpost : layout.outposts) {
        engine::Object& pad = scene.CreateObject("OutpostYard", &ground);
        pad.SetLocalPosition({outpost.centre.x, outpost.centre.y, 0});
        // Outposts reuse the yard picture, scaled on each axis by their radii: 3.5 by 3 gives half
        // size both ways. The main yard above is placed unscaled, whatever the wall's radii are.
        pad.SetLocalScale({outpost.radii.x / 7, outpost.radii.y / 6});
        auto& padPicture = pad.AddComponent<engine::SpriteRenderer>();
        padPicture.SetSprite(fmt::format("ground/{}/yard", folder));
        padPicture.layer = engine::FieldLayer::Ground;
        padPicture.order = 2;
    }
}

void BuildScenery(engine::Scene& scene, engine::Object& theme, const char* folder,
                  const LevelLayout& layout, SceneryFolders& pictures) {
    engine::Object& scenery = scene.CreateObject("Scenery", &theme);
    for (const LevelLayout::Piece& piece : layout.scenery) {
        engine::Object& placed = scene.CreateObject(piece.sprite, &scenery);
        placed.SetLocalPosition({piece.at.x, piece.at.y, 0});
        auto& picture = placed.AddComponent<engine::SpriteRenderer>();
        picture.SetSprite(pictures.In(folder, piece.sprite));
        picture.pivot = {-1, -1};
    }
}

// The area the camera keeps in view, as the outline of a picture that is never drawn; a tile of the
// ground, stretched to the area's size.
engine::Object& BuildViewArea(engine::Scene& scene, engine::Object& background,
                              const LevelLayout& layout) {
    // Half the width, measured from the wall's centre to the farthest outpost edge on either side,
    // so the area stays symmetric. With wall radius 10 and an outpost of radius 3 set 14 to the
    // side, it is 17, and 21 with the margin.
    float half = layout.wall.radii.x;
    for (const LevelLayout::Oval& outpost : layout.outposts)
        half = std::max(half, std::abs(outpost.centre.x - layout.wall.centre.x) + outpost.radii.x);
    half += kViewMargin;
    engine::Object& area = scene.CreateObject("ViewArea", &background);
    area.SetLocalPosition({layout.wall.centre.x, layout.wall.centre.y, 0});
    // The scale divides by the tile's drawn size: a half width of 21 gives 42 / 2 = 21 across and
    // 48 / 2 = 24 up.
    area.SetLocalScale(glm::vec2{2 * half, kViewHeight} / kGroundTilePicture);
    auto& outline = area.AddComponent<engine::SpriteRenderer>();
    outline.SetSprite("ground/default/tile_a");
    outline.SetEnabled(false);
    return area;
}

engine::Object& BuildBackground(engine::Scene& scene, engine::Object& root,
                                const LevelLayout& layout, SceneryFolders& pictures) {
    engine::Object& background = scene.CreateObject("Background", &root);
    // The ThemeMap sits on the level's root, not on the background, because BuildLevel fetches it
    // from the root afterwards.
    auto& themes = root.AddComponent<game::ThemeMap>();
    for (const Theme& theme : kThemes) {
        engine::Object& look =
            scene.CreateObject(fmt::format("Theme_{}", theme.folder), &background);
        BuildGround(scene, look, theme.folder, layout);
        BuildScenery(scene, look, theme.folder, layout, pictures);
        // All three looks are built, and the one whose folder equals the layout's theme is active.
        // A theme that matches no folder leaves them all inactive.
        look.SetActive(layout.theme == theme.folder);
        themes.themeSettings.push_back({theme.type, &look});
    }
    return BuildViewArea(scene, background, layout);
}

void BuildWall(engine::Object& root, const LevelLayout& layout) {
    if (engine::Object* wall = engine::World::Get().Instantiate(kWallTemplate, &root))
        wall->SetLocalPosition({layout.wall.centre.x, layout.wall.centre.y, 0});
}

void BuildCrafter(engine::Object& buildings, const LevelLayout& layout) {
    engine::Object* crafter = engine::World::Get().Instantiate(kCrafterTemplateName, &buildings);
    if (!crafter) return;
    // BuildLevel finds the crafter later by its path under "Buildings", so the name is set here
    // and not left to Instantiate.
    crafter->SetName(kCrafterTemplateName);
    crafter->SetLocalPosition({layout.crafter.x, layout.crafter.y, 0});
}

void BuildSlots(engine::Object& root, const LevelLayout& layout) {
    engine::Object& slots = root.scene().CreateObject("BuildingSlots", &root);
    for (const LevelLayout::Slot& placed : layout.slots) {
        engine::Object* made = engine::World::Get().Instantiate(kSlotTemplate, &slots);
        // A slot that could not be made is passed over without shifting the rest, since the index
        // comes from the layout and not from a counter.
        if (!made) continue;
        made->SetName(fmt::format("Slot_{}", placed.index));
        made->SetLocalPosition({placed.at.x, placed.at.y, 0});
        // The result is used unchecked, so the slot template must carry a BuildingSlot on its top
        // object.
        auto* slot = made->GetComponent<game::BuildingSlot>();
        slot->index = placed.index;
        slot->direction = placed.facesRight ? game::Direction::Right : game::Direction::Left;
    }
}

void BuildLinks(engine::Scene& scene, engine::Object& root, game::MapLevel& described,
                const LevelLayout& layout) {
    engine::Object& links = scene.CreateObject("WorkerLinks", &root);
    // The holder is recorded even when the layout has no links, so a level that was built has a
    // links root, possibly without children.
    described.workerLinksRoot = &links;
    int count = 0;
    for (const LevelLayout::Link& placed : layout.links) {
        // Names count from 1: the first link is "Link_1".
        engine::Object& holder = scene.CreateObject(fmt::format("Link_{}", ++count), &links);
        auto& link = holder.AddComponent<engine::PathLink>();
        link.start = placed.start;
        link.end = placed.end;
        link.oneWay = placed.oneWay;
    }
}

void BuildLevel(engine::Scene& scene, engine::Object& levels, int index, const char* file,
                SceneryFolders& pictures) {
    const std::optional<LevelLayout> layout = LevelLayout::Load(file);
    // A layout that does not load yields no root at all. The other levels keep their numbers, as
    // the name uses the index in the file list, so "Level_2" can exist without "Level_1".
    if (!layout) return;
    engine::Object& root = scene.CreateObject(fmt::format("Level_{}", index), &levels);
    auto& described = root.AddComponent<game::MapLevel>();
    engine::Object& viewArea = BuildBackground(scene, root, *layout, pictures);
    engine::Object& buildings = scene.CreateObject("Buildings", &root);
    BuildCrafter(buildings, *layout);
    BuildSlots(root, *layout);
    BuildWall(root, *layout);
    BuildWallExpansions(root, *layout);
    BuildLinks(scene, root, described, *layout);
    // These lookups go by name and must follow the builders above. They give null for a part that
    // was not made, and the MapLevel then holds null.
    described.crafter = root.Find("Buildings/Crafter");
    described.themeMap = root.GetComponent<game::ThemeMap>();
    described.buildingsRoot = &buildings;
    described.buildingSlotsRoot = root.FindChild("BuildingSlots");
    engine::Object* wall = root.FindChild("Wall");
    // The wall's "Base" child is preferred, then the wall itself; without a wall the result is
    // null.
    described.wallBase = wall && wall->FindChild("Base") ? wall->FindChild("Base") : wall;
    described.background = &viewArea;
    described.wallExtend = root.GetComponent<game::WallExtend>();  // the wall gives it the root
    root.SetActive(false);  // the map manager shows the current level
}

void BuildPool(engine::Object& managers) {
    auto& pool = managers.AddComponent<game::ObjectPoolManager>();
    // Asks for 24 bullets in each of the tiers Bullet_1 to Bullet_5, 120 together, besides the 8
    // explosions.
    for (int tier = 1; tier <= 5; ++tier)
        pool.itemsToPool.push_back({{fmt::format("Bullet_{}", tier)}, kBulletsPooled});
    pool.itemsToPool.push_back({{kExplosionTemplate}, kExplosionsPooled});
}

// Presses on the field go to slots and towers unless a widget of the interface is under them.
void InstallFieldPointer() {
    // Remembers which world the handler was installed in, so building the scene again in the same
    // world does not install it twice, while a world with a new generation gets its own. Zero
    // means not yet installed, so a generation must not be zero.
    static std::uint64_t installedIn = 0;
    if (installedIn == engine::World::Get().Generation()) return;
    installedIn = engine::World::Get().Generation();
    engine::FieldPointer::Install(
        [](glm::vec2 screen) { return engine::EventSystem::RaycastAt(screen) != nullptr; });
}

}  // namespace

void BuildGameScene(engine::Scene& scene) {
    engine::Object& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetPosition({0, 0, kCameraDepth});
    auto& camera = cameraObject.AddComponent<engine::Camera>();

    engine::Object& managers = scene.CreateObject("Managers");
    BuildPool(managers);
    AddZombieManagers(managers);
    auto& game = managers.AddComponent<game::GameManager>();
    game.mainCamera = &camera;
    game.nodeTower = kTowerTemplate;
    game.nodeCrafter = kCrafterTemplateName;
    game.iconGems = "icons/gems";
    managers.AddComponent<game::GameMergeManager>();
    AddWallManager(managers);
    AddWorkerManager(managers);
    AddDronesManager(managers, &scene.CreateObject("Drones"));

    engine::Object& map = scene.CreateObject("Map");
    map.AddComponent<game::Map>();
    engine::Object& levels = scene.CreateObject("Levels", &map);
    // Passed through all levels and themes, so the same three folders are read once instead of
    // once for each level.
    SceneryFolders pictures;
    for (std::size_t i = 0; i < kLevelFiles.size(); ++i)
        BuildLevel(scene, levels, static_cast<int>(i), kLevelFiles[i], pictures);
    managers.AddComponent<game::MapManager>().levelsRoot = &levels;

    // One grid serves every level: they share the ground, and only the bound one has colliders.
    const glm::vec2 half{32, 42};
    // The extent is a constant and is not worked out from the layouts, so it has to be changed by
    // hand if a level's ground outgrows it.
    engine::Navigation::Configure({-half, half}, kNavigationNode, game::kObstacleMask,
                                  kWalkerDiameter);
    InstallFieldPointer();
    // Comes after the camera and the GameManager, which it looks up in the scene, and before
    // BuildAdScreens, which does nothing when there is no root named "Canvas".
    BuildHud(scene);
    BuildProgression(scene, managers);
    BuildRewardPopups(scene);
    BuildUpgradeScreens(scene);
    BuildBetweenWaveMenus(scene);
    BuildRatingAndServices(scene);
    BuildAdScreens(scene);
    BuildTutorial(scene);
    // Needs both the progression manager and the finished HUD widgets, since it joins them by
    // lookup.
    BindProgressionToHud(scene);
}

void ReadGameSceneAhead() {
    // Uses the same list that BuildGameScene walks, so a level added to it is read ahead as well.
    LevelLayout::ReadAhead({kLevelFiles.begin(), kLevelFiles.end()});
    engine::Controller::ReadAhead();
}

void RegisterGameScene() {
    // Templates are registered along with the scene so that they are there when it is built:
    // BuildSlots instantiates by name and skips what it cannot get.
    RegisterTowerTemplate();
    RegisterSlotTemplate();
    RegisterBulletTemplates();
    engine::World::Get().RegisterScene("Game", BuildGameScene);
}

}  // namespace scenes
