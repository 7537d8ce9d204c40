/*
 * Registers the factory for the tower, which carries two behaviours on one object: `Node` for
 * placing, dragging and merging, and `Tower` for levels, shooting and the bar. The factory adds
 * both first and links the node to the tower, then builds the parts and stores each in the
 * behaviour that uses it. Looks and effects hang under one "Sprites" object at the tower's feet,
 * while the badge, the bar, the muzzle and the markers hang on the node itself. Rigs that fail to
 * load leave null pointers behind instead of stopping the build.
 */
#include "scenes/templates/TowerTemplate.h"

#include "engine/drawing/Renderers.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/buildings/Node.h"
#include "game/buildings/Tower.h"
#include "game/world/FieldLayers.h"
#include "scenes/game/FieldImage.h"
#include "scenes/game/FieldText.h"
#include "scenes/templates/Rig.h"

#include <fmt/format.h>

namespace scenes {

namespace {

// Where things sit on a tower, in world units from the node (which stands one unit above its
// slot, so the tower's feet are at -1).
// A press on the tower or on the plate of badge and bar under it picks the tower up.
constexpr glm::vec2 kPressBox{1.9f, 2.7f};
// Puts the box between -1.45 and 1.25 in height, so it takes in the plate, whose bar reaches down
// to -1.37. Moving the badge or the bar lower needs a larger box.
constexpr glm::vec2 kPressOffset{0, -0.1f};
constexpr glm::vec2 kFloorBox{1.4f, 0.7f};
// The footprint covers heights -1.15 to -0.45, a low strip around the feet at -1.
constexpr glm::vec2 kFloorOffset{0, -0.8f};
constexpr glm::vec3 kMuzzle{0, 0.7f, 0};
// The level badge and the ammunition bar make one plate under the tower, clear of its neighbours.
constexpr glm::vec3 kBadge{-0.5f, -1.25f, 0};
constexpr float kBadgeScale = 1.4f;
// The bar is 0.96 wide, so it runs from 0 to 0.96, with the badge centred to the left of it at
// -0.5.
constexpr glm::vec3 kBar{0.48f, -1.25f, 0};
constexpr float kRangeBuild = 2.2f;
const engine::Color kAmmoColour = engine::Color::Rgb(0xf2c94c);
const engine::Color kBuildColour = engine::Color::Rgb(0x6fcf97);
const engine::Color kRangeColour = engine::Color::Rgb(0xfff2c2).Faded(0.7f);

// A flat picture on the ground, lowered by one unit from the node to the tower's feet. It starts
// hidden and is returned for the node to show.
engine::Object& Marker(engine::Scene& scene, engine::Object& node, const char* name,
                       const char* sprite) {
    engine::Object& marker = scene.CreateObject(name, &node);
    marker.SetLocalPosition({0, -1, 0});
    auto& picture = marker.AddComponent<engine::SpriteRenderer>();
    picture.SetSprite(sprite);
    picture.layer = engine::FieldLayer::Decals;
    marker.SetActive(false);
    return marker;
}

// Builds an effect that waits hidden until it is wanted. Returns null when the rig cannot be read,
// and the callers store that null as it is.
engine::Object* Effect(engine::Scene& scene, engine::Object& node, const char* rig,
                       const char* name) {
    engine::Object* effect = BuildRig(scene, node, rig, name);
    if (effect) effect->SetActive(false);
    return effect;
}

void BuildBadge(engine::Scene& scene, engine::Object& node, game::Node& behaviour) {
    engine::Object& badge = scene.CreateObject("Badge", &node);
    badge.SetLocalPosition(kBadge);
    // The scale applies to the label as well, since the text is a child of the badge.
    badge.SetLocalScale({kBadgeScale, kBadgeScale});
    auto& plate = badge.AddComponent<engine::SpriteRenderer>();
    plate.SetSprite("ui/badge_level");
    plate.layer = engine::FieldLayer::Overlay;
    engine::Object& label = scene.CreateObject("Text", &badge);
    // The node keeps the text component, which is left without a level here; the `FieldText`
    // beside it only sets the drawing style.
    behaviour.badge = &label.AddComponent<engine::Text>();
    auto& drawn = label.AddComponent<FieldText>();
    drawn.layer = engine::FieldLayer::Overlay;
    drawn.order = 1;
    drawn.style.size = 34;
    drawn.style.outline = 4;
    drawn.style.align = engine::TextAlign::Center;
    drawn.style.verticalAlign = engine::TextVerticalAlign::Middle;
    drawn.style.wrap = false;
}

// Arranged like the bar from `BuildFieldBar`, but the frame stays visible from the start. The fill
// gets no colour here; the tower receives a pair to choose from.
void BuildBar(engine::Scene& scene, engine::Object& node, game::Tower& tower) {
    engine::Object& frame = scene.CreateObject("Bar", &node);
    frame.SetLocalPosition(kBar);
    auto& back = frame.AddComponent<engine::Image>();
    back.SetSprite("ui/bar_frame");
    auto& framed = frame.AddComponent<FieldImage>();
    framed.layer = engine::FieldLayer::Overlay;
    framed.size = {0.96f, 0.24f};
    engine::Object& fill = scene.CreateObject("Fill", &frame);
    auto& bar = fill.AddComponent<engine::Image>();
    bar.SetSprite("ui/bar_fill_tint");
    bar.type = engine::Image::Type::Filled;
    auto& drawn = fill.AddComponent<FieldImage>();
    drawn.layer = engine::FieldLayer::Overlay;
    drawn.order = 1;
    drawn.size = {0.9f, 0.16f};
    tower.progressBar = &bar;
    // Ammunition comes first and building second; the entries carry no names, so their order has
    // to be kept.
    tower.fillColors = {kAmmoColour, kBuildColour};
}

void BuildRange(engine::Scene& scene, engine::Object& node, game::Tower& tower) {
    engine::Object& range = scene.CreateObject("ShootRange", &node);
    auto& line = range.AddComponent<engine::LineRenderer>();
    line.layer = engine::FieldLayer::Decals;
    line.color = kRangeColour;
    line.width = 0.1f;
    tower.shootRange = &range;
}

engine::Object& BuildTower(engine::Scene& scene, engine::Object* parent) {
    engine::Object& node = scene.CreateObject("Tower", parent);
    node.layer = game::kMouseEventsLayer;
    node.AddComponent<engine::SortGroup>();
    node.AddComponent<engine::Collider2D>().SetBox(kPressBox, kPressOffset);
    auto& behaviour = node.AddComponent<game::Node>();
    behaviour.nodeType = "Tower";
    behaviour.rangeBuild = kRangeBuild;
    behaviour.canDrag = true;
    auto& tower = node.AddComponent<game::Tower>();
    // Links the two behaviours on the same object, so the node reaches its tower without a lookup.
    behaviour.tower = &tower;

    // The footprint has an object of its own, which keeps it apart from the larger press box on
    // the root; the tower holds the collider directly.
    engine::Object& floor = scene.CreateObject("Floor", &node);
    auto& footprint = floor.AddComponent<engine::Collider2D>();
    footprint.SetBox(kFloorBox, kFloorOffset);
    tower.floorCollider = &footprint;

    engine::Object& sprites = scene.CreateObject("Sprites", &node);
    // Undoes the node's height of one unit above the slot, so a rig placed at this object's origin
    // stands at the tower's feet.
    sprites.SetLocalPosition({0, -1, 0});
    behaviour.sprites = &sprites;
    // Creates the looks of all levels up front, with only the first one visible, so a level change
    // is a matter of switching objects.
    for (int level = 1; level <= game::Tower::kMaxLevels; ++level) {
        // The file name is padded to two digits and the object name is not: level 3 loads
        // "tower_03" and is called "Level_3".
        engine::Object* look = BuildRig(scene, sprites, fmt::format("tower_{:02}", level),
                                        fmt::format("Level_{}", level));
        if (look) look->SetActive(level == 1);
        // A null is stored too, which keeps level n at index n - 1. If the third rig were missing,
        // `levels[2]` would be null and level 4 would still be found at `levels[3]`.
        tower.levels.push_back(look);
    }
    // Starts with the animator of the visible first level, or null if that rig is missing.
    // `front()` relies on `kMaxLevels` being at least 1.
    tower.anim = tower.levels.front() ? RigAnimator(*tower.levels.front()) : nullptr;

    engine::Object& muzzle = scene.CreateObject("ShootStart", &node);
    muzzle.SetLocalPosition(kMuzzle);
    tower.shootStart = &muzzle;

    tower.building = Effect(scene, sprites, "tower_building", "Building");
    tower.buildingOver = Effect(scene, sprites, "tower_built", "BuildingOver");
    behaviour.particleMerge = Effect(scene, sprites, "tower_merge", "ParticleMerge");
    // Unlike the effects above, this rig is not hidden, and the tower keeps its animator instead
    // of the object.
    if (engine::Object* refill = BuildRig(scene, sprites, "tower_refill", "Refill"))
        tower.refillAnimator = RigAnimator(*refill);

    // The range line goes on the node and not under "Sprites", so it is centred on the node's
    // origin and not on the feet.
    BuildRange(scene, node, tower);
    behaviour.blockRadius = &Marker(scene, node, "BlockRadius", "buildings/block_marker");
    behaviour.mergeRadius = &Marker(scene, node, "MergeRadius", "buildings/merge_marker");
    BuildBadge(scene, node, behaviour);
    BuildBar(scene, node, tower);
    return node;
}

}  // namespace

void RegisterTowerTemplate() {
    engine::World::Get().RegisterTemplate(kTowerTemplate, BuildTower);
}

}  // namespace scenes
