/*
 * Builds the level's wall as a template: a root with the rigs and obstacle colliders under one
 * child and the upgrade additions under another. The world runs the builder with a level root,
 * whose name picks the layout. That layout's oval then places both the collider boxes and the
 * additions. The extension component on the level root receives pointers to the objects made here,
 * so the wall's growth can be driven from there. Without a level root the wall is still built, but
 * with no extension and no additions.
 */
#include "scenes/templates/WallTemplate.h"

#include "engine/drawing/Renderers.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/wall/WallExtend.h"
#include "game/wall/WallManager.h"
#include "game/world/FieldLayers.h"
#include "scenes/game/LevelLayout.h"
#include "scenes/templates/Rig.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string_view>

namespace scenes {

namespace {

// A smaller count in the layout, zero or negative included, is raised to this.
constexpr int kFewestSections = 8;
constexpr float kSectionThickness = 0.5f;
// Added to a box's length, so it reaches 0.1 past both ends of its chord and closes the wedge
// where neighbours meet at an angle.
constexpr float kSectionOverlap = 0.2f;
constexpr float kAdditionScale = 0.8f;

// The sprite name serves twice: as the placed object's name and as the file name under
// "wall/additions/". The round is copied into the extension's entry.
struct AdditionPiece {
    const char* sprite;
    int round;
    float angle;  // degrees around the oval, counter-clockwise from the right
};

// Spread around the wall, clear of the gates on the left and right where links may pass.
constexpr std::array kAdditions{
    AdditionPiece{"round1_sandbags", 1, 250},     AdditionPiece{"round1_stakes", 1, 110},
    AdditionPiece{"round1_tyres", 1, 200},        AdditionPiece{"round1_barbed_wire", 1, 300},
    AdditionPiece{"round1_lamp", 1, 60},          AdditionPiece{"round1_flag", 1, 150},
    AdditionPiece{"round2_steel_plates", 2, 270}, AdditionPiece{"round2_spiked_log", 2, 225},
    AdditionPiece{"round2_barrels", 2, 320},      AdditionPiece{"round2_searchlight", 2, 40},
    AdditionPiece{"round2_banner", 2, 90},        AdditionPiece{"round2_siren", 2, 130},
    AdditionPiece{"round2_warning_sign", 2, 170}};

// The layout of the level whose root is "Level_<n>": the map's file "level_<n + 1>".
LevelLayout LayoutFor(const engine::Object* levelRoot) {
    constexpr std::string_view prefix = "Level_";
    if (levelRoot && levelRoot->name().starts_with(prefix)) {
        const std::string_view digits = std::string_view(levelRoot->name()).substr(prefix.size());
        // Level names count from 0 and map files from 1, so "Level_0" loads "level_1" and
        // "Level_12" loads "level_13".
        int index = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // The number must take up the whole rest of the name: "Level_" and "Level_3b" both fall
        // through to the fallback, as does a layout that fails to load.
        if (error == std::errc() && end == digits.data() + digits.size())
            if (std::optional<LevelLayout> layout =
                    LevelLayout::Load(fmt::format("level_{}", index + 1)))
                return *layout;
    }
    // Only the radii are set here; the other fields keep the defaults of the type.
    LevelLayout fallback;
    fallback.wall.radii = {6.5f, 5.5f};
    return fallback;
}

// The angle is the oval's parameter, not the direction seen from the centre: with radii 6.5 and
// 5.5, 45 degrees gives about (4.60, 3.89), which lies at about 40 degrees.
glm::vec2 OnOval(const LevelLayout& layout, float radians) {
    return {layout.wall.radii.x * std::cos(radians), layout.wall.radii.y * std::sin(radians)};
}

// Approximates the oval with straight boxes laid along its chords. With radii 6.5 and 5.5 and
// eight sections, the first chord runs from (6.5, 0) to about (4.60, 3.89), is about 4.33 long and
// gets a box 4.53 long. The last chord ends at a full turn, back at the first point.
void BuildSections(engine::Scene& scene, engine::Object& base, const LevelLayout& layout) {
    engine::Object& colliders = scene.CreateObject("Colliders", &base);
    const int sections = std::max(layout.wallSections, kFewestSections);
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(sections);
    for (int i = 0; i < sections; ++i) {
        const glm::vec2 at = OnOval(layout, step * static_cast<float>(i));
        const glm::vec2 next = OnOval(layout, step * static_cast<float>(i + 1));
        engine::Object& section = scene.CreateObject(fmt::format("Section_{}", i + 1), &colliders);
        section.layer = game::kObstacleLayer;
        section.SetLocalPosition({(at + next) / 2.0f, 0});
        // The section's own outline, so that its object needs no turn.
        const glm::vec2 along = glm::normalize(next - at);
        // The corners are relative to the chord's middle, where the object sits, and run
        // counter-clockwise. Neighbouring points must differ, since a chord of no length has no
        // direction to normalise.
        const glm::vec2 half = along * (glm::length(next - at) + kSectionOverlap) / 2.0f;
        const glm::vec2 side = glm::vec2{-along.y, along.x} * (kSectionThickness / 2);
        const std::array<glm::vec2, 4> corners{-half - side, half - side, half + side,
                                               -half + side};
        section.AddComponent<engine::Collider2D>().SetPolygon(corners);
    }
}

void BuildAdditions(engine::Scene& scene, engine::Object& wall, const LevelLayout& layout,
                    game::WallExtend& extend) {
    engine::Object& additions = scene.CreateObject("Additions", &wall);
    extend.additionsRoot = &additions;
    for (const AdditionPiece& piece : kAdditions) {
        engine::Object& placed = scene.CreateObject(piece.sprite, &additions);
        const glm::vec2 at = OnOval(layout, piece.angle * std::numbers::pi_v<float> / 180);
        placed.SetLocalPosition({at, 0});
        placed.SetLocalScale({kAdditionScale, kAdditionScale});
        placed.AddComponent<engine::SpriteRenderer>().SetSprite(
            fmt::format("wall/additions/{}", piece.sprite));
        // Additions start hidden; the extension's entry keeps the pointer and the round by which
        // to show each one.
        placed.SetActive(false);
        extend.wallAdditions.push_back({.wallAddition = &placed, .round = piece.round});
    }
}

// The layout is read first because both the sections and the additions are placed from it; they
// must share one oval or the additions would stand off the wall.
engine::Object& BuildWall(engine::Scene& scene, engine::Object* levelRoot) {
    const LevelLayout layout = LayoutFor(levelRoot);
    engine::Object& wall = scene.CreateObject(kWallTemplate, levelRoot);
    engine::Object& base = scene.CreateObject("Base", &wall);
    BuildRig(scene, base, "wall_back", "Back");
    BuildRig(scene, base, "wall_front", "Front");
    BuildSections(scene, base, layout);

    // The extension lives on the level root, where the wall manager looks for it.
    game::WallExtend* extend = levelRoot ? levelRoot->GetComponent<game::WallExtend>() : nullptr;
    // An extension already on the root is reused, so the root does not end up with two.
    if (levelRoot && !extend) extend = &levelRoot->AddComponent<game::WallExtend>();
    if (extend) {
        extend->wallRoot = &wall;
        extend->baseRoot = &base;
        BuildAdditions(scene, wall, layout, *extend);
    }
    return wall;
}

}  // namespace

void RegisterWallTemplate() {
    engine::World::Get().RegisterTemplate(kWallTemplate, BuildWall);
}

void AddWallManager(engine::Object& managers) {
    managers.AddComponent<game::WallManager>();
}

}  // namespace scenes
