/*
 * Registers the factory for the crafter building, which gathers a fixed node, a blocking collider,
 * an animated picture and a hidden range line on one object. The `Crafter` component is added last
 * and receives the range object built just before it.
 */
#include "scenes/templates/CrafterTemplate.h"

#include "engine/drawing/Renderers.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/buildings/Node.h"
#include "game/drones/Crafter.h"
#include "game/world/FieldLayers.h"
#include "game/world/GameManager.h"
#include "scenes/templates/Rig.h"

namespace scenes {

namespace {

// With the offset below, the block reaches 1.8 to either side and from -1.2 to 0.4 in height, so
// it lies mostly below the building's origin.
constexpr glm::vec2 kBlockSize{3.6f, 1.6f};
constexpr glm::vec2 kBlockOffset{0, -0.4f};
const engine::Color kRangeColour = engine::Color::Rgb(0xbfe3ff).Faded(0.6f);

engine::Object& BuildCrafter(engine::Scene& scene, engine::Object* parent) {
    engine::Object& root = scene.CreateObject(kCrafterTemplateName, parent);
    root.layer = game::kObstacleLayer;
    root.AddComponent<engine::SortGroup>();  // the house sorts as one, by where it stands
    auto& node = root.AddComponent<game::Node>();
    node.nodeType = game::GameManager::kCrafterType;
    node.canDrag = false;
    root.AddComponent<engine::Collider2D>().SetBox(kBlockSize, kBlockOffset);
    // The result is not checked: without its rig the crafter has no picture, yet it still blocks
    // and works as a node.
    BuildRig(scene, root, "crafter", "Sprites");  // its chimney smokes in its idle clip

    engine::Object& range = scene.CreateObject("ShootRange", &root);
    auto& line = range.AddComponent<engine::LineRenderer>();
    line.layer = engine::FieldLayer::Decals;
    line.color = kRangeColour;
    line.width = 0.1f;
    // Only the look of the line is set here, and it stays hidden until something activates the
    // object.
    range.SetActive(false);
    root.AddComponent<game::Crafter>().shootRange = &range;
    return root;
}

}  // namespace

void RegisterCrafterTemplate() {
    engine::World::Get().RegisterTemplate(kCrafterTemplateName, BuildCrafter);
}

}  // namespace scenes
