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

constexpr glm::vec2 kBlockSize{3.6f, 1.6f};
constexpr glm::vec2 kBlockOffset{0, -0.4f};
constexpr glm::vec3 kChimneyTop{1.1f, 3.3f, 0};
const engine::Color kRangeColour = engine::Color::Rgb(0xbfe3ff).Faded(0.6f);

engine::ParticleSettings ChimneySmoke() {
    engine::ParticleSettings smoke;
    smoke.rate = 3;
    smoke.lifetimeMin = 1.6f;
    smoke.lifetimeMax = 2.4f;
    smoke.speedMin = 0.35f;
    smoke.speedMax = 0.6f;
    smoke.direction = 80;
    smoke.spread = 30;
    smoke.emitRadius = 0.08f;
    smoke.gravity = {0.12f, 0.05f};
    smoke.drag = 0.2f;
    smoke.startSize = 0.35f;
    smoke.endSize = 0.9f;
    smoke.startColor = engine::Color::Rgb(0xd6d6d6).Faded(0.7f);
    smoke.endColor = engine::Color::Rgb(0xeeeeee).Faded(0);
    smoke.maxParticles = 16;
    return smoke;
}

engine::Object& BuildCrafter(engine::Scene& scene, engine::Object* parent) {
    engine::Object& root = scene.CreateObject(kCrafterTemplateName, parent);
    root.layer = game::kObstacleLayer;
    auto& node = root.AddComponent<game::Node>();
    node.nodeType = game::GameManager::kCrafterType;
    node.canDrag = false;
    root.AddComponent<engine::Collider2D>().SetBox(kBlockSize, kBlockOffset);
    BuildRig(scene, root, "crafter", "Sprites");

    engine::Object& smoke = scene.CreateObject("ChimneySmoke", &root);
    smoke.SetLocalPosition(kChimneyTop);
    auto& puffs = smoke.AddComponent<engine::ParticleSystem>(ChimneySmoke());
    puffs.SetSprite("effects/smoke_1");
    puffs.layer = engine::FieldLayer::Effects;

    engine::Object& range = scene.CreateObject("ShootRange", &root);
    auto& line = range.AddComponent<engine::LineRenderer>();
    line.layer = engine::FieldLayer::Decals;
    line.color = kRangeColour;
    line.width = 0.1f;
    range.SetActive(false);
    root.AddComponent<game::Crafter>().shootRange = &range;
    return root;
}

}  // namespace

void RegisterCrafterTemplate() {
    engine::World::Get().RegisterTemplate(kCrafterTemplateName, BuildCrafter);
}

}  // namespace scenes
