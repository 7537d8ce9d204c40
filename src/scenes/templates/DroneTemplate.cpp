/*
 * Supplies the drone and its shot as templates and sets up the manager that uses them in a battle
 * scene. The pieces meet by template name: the drone names its bullet, the manager lists the drone
 * and the pool lists the shot, so the templates must be registered under those same constants
 * before any of them is instantiated. Drone and shot are both built inactive.
 */
#include "scenes/templates/DroneTemplate.h"

#include "engine/drawing/Renderers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/buildings/Bullet.h"
#include "game/common/ObjectPool.h"
#include "game/drones/Drone.h"
#include "game/drones/DroneFlight.h"
#include "game/drones/DronesManager.h"
#include "scenes/templates/FieldBar.h"
#include "scenes/templates/Rig.h"

namespace scenes {

namespace {

constexpr float kFlightReach = 1.2f;  // hovers this near its destination
constexpr glm::vec3 kRigAt{0, 0.6f, 0};
constexpr float kRigScale = 0.55f;
constexpr glm::vec3 kRefillBarAt{0, 1.5f, 0};
constexpr glm::vec2 kRefillBarSize{1.1f, 0.18f};
constexpr int kDroneShotsPooled = 16;
const engine::Color kRefillColour = engine::Color::Rgb(0x6fcf97);

// Gives the drone the frame, which shows or hides the whole bar, and the fill image, which carries
// the amount.
void BuildRefillBar(engine::Scene& scene, engine::Object& root, game::Drone& drone) {
    const FieldBar bar =
        BuildFieldBar(scene, root, "Refill", kRefillBarAt, kRefillBarSize, kRefillColour);
    drone.canvasObject = &bar.frame;
    drone.fillObject = &bar.fill;
}

engine::Object& BuildDrone(engine::Scene& scene, engine::Object* parent) {
    engine::Object& root = scene.CreateObject(game::DronesManager::kDroneTemplate, parent);
    root.AddComponent<engine::SortGroup>();
    root.AddComponent<game::DroneFlight>().endReachedDistance = kFlightReach;
    auto& drone = root.AddComponent<game::Drone>();
    drone._bullet = kDroneBulletTemplate;
    // The lift and the scale sit on this extra object because `BuildRig` writes the rig file's own
    // scale to the rig's object. The two multiply: a rig scale of 0.01 would give 0.0055 in the
    // end.
    engine::Object& body = scene.CreateObject("Body", &root);
    body.SetLocalPosition(kRigAt);
    body.SetLocalScale({kRigScale, kRigScale});
    if (engine::Object* rig = BuildRig(scene, body, "drone", "Sprite")) {
        SetRigLayer(*rig, engine::FieldLayer::Effects);
        drone.animator = RigAnimator(*rig);
        // Sits on the same object as the rig's animator and points back to the drone on the root.
        rig->AddComponent<game::DroneAnimationHelper>().drone = &drone;
        // The path follows the rig's part names, a part "Gun" under a part "Body". Renaming either
        // in the rig file makes the lookup fail and the line below take over.
        drone.shootObject = rig->Find("Body/Gun");
    }
    // Covers both a missing rig and a rig without that part, so the drone always has an object to
    // shoot from.
    if (!drone.shootObject) drone.shootObject = &body;
    BuildRefillBar(scene, root, drone);
    root.SetActive(false);
    return root;
}

// The shot carries the same `Bullet` component as the tower shots, but its picture is a rig
// instead of a single sprite.
engine::Object& BuildDroneBullet(engine::Scene& scene, engine::Object* parent) {
    engine::Object& root = scene.CreateObject(kDroneBulletTemplate, parent);
    if (engine::Object* rig = BuildRig(scene, root, "bullet_drone", "Shot"))
        SetRigLayer(*rig, engine::FieldLayer::Effects);
    root.AddComponent<game::Bullet>();
    root.SetActive(false);
    return root;
}

}  // namespace

void RegisterDroneTemplates() {
    engine::World& world = engine::World::Get();
    world.RegisterTemplate(game::DronesManager::kDroneTemplate, BuildDrone);
    world.RegisterTemplate(kDroneBulletTemplate, BuildDroneBullet);
}

// The pool is looked up on the same object, so its component must already be there when this is
// called. Without one the manager is still added, but no shots are set aside.
void AddDronesManager(engine::Object& managers, engine::Object* dronesContainer) {
    auto& drones = managers.AddComponent<game::DronesManager>();
    drones.dronesContainer = dronesContainer;
    drones.droneTemplates.push_back({game::DronesManager::kDroneTemplate});
    if (auto* pool = managers.GetComponent<game::ObjectPoolManager>())
        pool->itemsToPool.push_back({{kDroneBulletTemplate}, kDroneShotsPooled});
}

}  // namespace scenes
