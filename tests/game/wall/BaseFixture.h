/*
 * Extends the battle fixture with a whole base whose walls, workers and drones tests can drive
 * frame by frame. `SetUp` registers the templates and leaves `BuildBase` in `extraScene` as the
 * hook that adds the base to the battle's scene. A test then calls `Start`, and after that the
 * manager accessors, `RaiseWall`, `Zombie` and `Run`. The templates, the pool entries and the
 * tower name are tied together by strings, so a renamed template has to change in both places. The
 * scene owns the objects; the fixture only keeps pointers to them.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Controller.h"
#include "engine/core/Time.h"
#include "engine/navigation/PathAgent.h"
#include "engine/widgets/Image.h"
#include "game/common/EventManager.h"
#include "game/drones/Crafter.h"
#include "game/drones/Drone.h"
#include "game/drones/DroneFlight.h"
#include "game/drones/DronesManager.h"
#include "game/wall/WallExtend.h"
#include "game/wall/WallManager.h"
#include "game/waves/EnemyManager.h"
#include "game/workers/Worker.h"
#include "game/workers/WorkerManager.h"
#include "game/world/BattleFixture.h"
#include "game/zombies/Enemy.h"

#include <glm/geometric.hpp>

#include <array>
#include <cmath>
#include <numbers>

namespace basetest {

using Json = nlohmann::ordered_json;

/// The battle fixture's first level with a base around its crafter at the origin: an oval wall
/// of sixteen sections (6 by 5.5 units), one gate link through it on the right from (4, 0) to
/// (8, 0), four first-round and three second-round additions, one expansion section (id 3) with
/// an addition that leans on it; workers and drones on their real clips; towers with a floor
/// that workers deliver to. Slots 0 and 1 lie inside the wall, slots 2 and up outside.
class BaseTest : public battletest::BattleTest {
protected:
    static constexpr glm::vec2 kWallRadii{6, 5.5f};
    static constexpr int kWallSections = 16;
    // The wall crosses the x axis at 6, so the link's ends lie two units to either side of it.
    static constexpr glm::vec2 kLinkStart{4, 0};
    static constexpr glm::vec2 kLinkEnd{8, 0};

    // The hook has to be in place before `Start` boots the battle, and the templates before
    // anything asks for them by name.
    void SetUp() override {
        BattleTest::SetUp();
        RegisterTemplates();
        extraScene = [this](engine::Scene& scene, engine::Object& managers) {
            BuildBase(scene, managers);
        };
    }

    /// Boots the battle; `edit` changes the configuration after the fixture's own changes.
    void Start(const std::function<void(Json&)>& edit = {}) {
        Play([&edit](Json& json) {
            Json& data = json["game_data"];
            data["settings"]["undefeated"] = false;
            // An upgrade's value is start + step x level, so with a start of 0 the workers upgrade
            // gives nothing at level 0. A test that wants workers from it sets this in its own
            // edit.
            data["upgrades_v2"]["workers"]["start"] = 0;
            if (edit) edit(json);
        });
    }

    // These accessors dereference the managers' instances without a check, so they are for use
    // after `Start`.
    game::WallManager& Wall() { return *game::WallManager::Instance.get(); }
    game::WorkerManager& Workers() { return *game::WorkerManager::Instance.get(); }
    game::DronesManager& Drones() { return *game::DronesManager::Instance.get(); }
    game::EnemyManager& Enemies() { return *game::EnemyManager::Instance.get(); }
    game::WallExtend& Extend() { return *Wall().CurrentWallExtend(); }
    game::Crafter& Crafter() { return *crafter; }

    /// Shows the wall as it stands once the player has won four waves, its colliders counted.
    void RaiseWall() {
        // The order matters: the wave count must stand before the wall is shown, the colliders are
        // gathered from the wall as shown, and the scan comes last so that paths see the result.
        Save().totalWaves = 4;
        Wall().ShowWall();
        Wall().FindActiveWallColliders();
        engine::Navigation::Scan();
    }

    /// Game seconds at a frame rate and time scale.
    static void Run(float seconds, float scale = 1, int fps = 60) {
        // The time scale stays set after the call, so a later plain `Frame` still runs at it; the
        // next `Run` sets its own.
        engine::Time::SetTimeScale(scale);
        // Frames advance real time, so the count is divided by the scale: 2 game seconds at scale
        // 4 and 60 frames a second take 30 frames. Rounding up makes even 0.01 seconds run one
        // frame. The scale must be above zero.
        const int frames = static_cast<int>(std::ceil(seconds * static_cast<float>(fps) / scale));
        for (int i = 0; i < frames; ++i) engine::World::Get().Frame(1.0 / fps);
    }

    /// A zombie stand-in at a point, listed where drones and the crafter look.
    game::Enemy& Zombie(glm::vec2 at, float health = 1000) {
        engine::Scene& scene = *engine::World::Get().activeScene();
        engine::Object& body = scene.CreateObject("Zombie");
        body.SetPosition({at.x, at.y, 0});
        auto& enemy = body.AddComponent<game::Enemy>();
        enemy.health = enemy.maxHealth = health;
        // Neither aim point gets an offset from the body, so a shot at the head and one at the
        // body aim at the same spot.
        enemy.aimBody = &scene.CreateObject("AimBody", &body);
        enemy.aimHead = &scene.CreateObject("AimHead", &body);
        Enemies().enemies.push_back(&enemy);
        return enemy;
    }

    // Index i here is the same addition as `wallAdditions[i]`: 0 to 3 belong to round 1, 4 to 6 to
    // round 2, and 6 is the one that leans on section 3.
    std::vector<engine::Object*> additions;  // in the extension's order
    engine::Object* sectionButton = nullptr;
    engine::Object* sectionExpand = nullptr;
    engine::Object* sectionLocked = nullptr;
    engine::Object* leaningPlain = nullptr;  // the looks of the addition that leans on section 3
    engine::Object* leaningExpanded = nullptr;

private:
    // Null until `BuildBase` has run, so `Crafter()` is valid only after that.
    game::Crafter* crafter = nullptr;

    static engine::Object& Worker(engine::Scene& scene, engine::Object* parent, bool epic) {
        engine::Object& root = scene.CreateObject(epic ? "Worker_epic" : "Worker", parent);
        auto& walker = root.AddComponent<engine::PathAgent>();
        // Lets the worker's path use the gate link, the one way through the closed ring of wall
        // sections.
        walker.agent().useLinks = true;
        auto& worker = root.AddComponent<game::Worker>();
        worker.workerType = epic ? game::WorkerType::Epic : game::WorkerType::Normal;
        engine::Object& sprite = scene.CreateObject("Sprite", &root);
        sprite.AddComponent<engine::Animator>().SetController(engine::Controller::Load("worker"));
        sprite.AddComponent<game::WorkerAnimation>().worker = &worker;
        worker.worker = &sprite;
        worker.resourceCarry = &scene.CreateObject("Carry", &root);
        worker.resourceCarry->SetActive(false);
        // The finished worker is returned inactive, so it takes no part in the scene until
        // something activates it.
        root.SetActive(false);
        return root;
    }

    static engine::Object& Drone(engine::Scene& scene, engine::Object* parent) {
        engine::Object& root = scene.CreateObject("Drone", parent);
        root.AddComponent<game::DroneFlight>().endReachedDistance = 1;
        auto& drone = root.AddComponent<game::Drone>();
        engine::Object& sprite = scene.CreateObject("Sprite", &root);
        drone.animator = &sprite.AddComponent<engine::Animator>();
        drone.animator->SetController(engine::Controller::Load("drone"));
        sprite.AddComponent<game::DroneAnimationHelper>().drone = &drone;
        drone.shootObject = &scene.CreateObject("Gun", &root);
        drone.canvasObject = &scene.CreateObject("Refill", &root);
        // The fill image sits on the canvas object itself, so hiding the canvas hides the fill
        // with it.
        drone.fillObject = &drone.canvasObject->AddComponent<engine::Image>();
        root.SetActive(false);
        return root;
    }

    static void RegisterTemplates() {
        engine::World& world = engine::World::Get();
        // `Worker` takes an extra flag and so needs a lambda to choose it; `Drone` already has a
        // template's signature and is passed as it is.
        world.RegisterTemplate("Worker",
                               [](engine::Scene& scene, engine::Object* parent) -> engine::Object& {
                                   return Worker(scene, parent, false);
                               });
        world.RegisterTemplate("Worker_epic",
                               [](engine::Scene& scene, engine::Object* parent) -> engine::Object& {
                                   return Worker(scene, parent, true);
                               });
        world.RegisterTemplate("Drone", Drone);
        world.RegisterTemplate("Bullet_drone_01",
                               [](engine::Scene& scene, engine::Object* parent) -> engine::Object& {
                                   engine::Object& shot = scene.CreateObject("Shot", parent);
                                   shot.AddComponent<game::Bullet>();
                                   shot.SetActive(false);
                                   return shot;
                               });
        // The fixture's tower with a floor for deliveries.
        world.RegisterTemplate(
            "BaseTower", [](engine::Scene& scene, engine::Object* parent) -> engine::Object& {
                // "TestTower" is looked up when a tower is made, not when this template is
                // registered, so it only has to exist by then. Unlike the other templates here,
                // this one does not switch its object off.
                engine::Object* made = engine::World::Get().Instantiate("TestTower", parent);
                engine::Object& floor = scene.CreateObject("Floor", made);
                // The floor is a child of the tower, 0.6 below its origin, and so moves with it
                // wherever the tower is placed.
                floor.SetLocalPosition({0, -0.6f, 0});
                floor.AddComponent<engine::Collider2D>().SetBox({1.4f, 0.6f});
                made->GetComponent<game::Tower>()->floorCollider =
                    floor.GetComponent<engine::Collider2D>();
                return *made;
            });
    }

    // Pieces start hidden, so one found active later was switched on by the code under test.
    engine::Object& Piece(engine::Scene& scene, engine::Object& parent, const std::string& name) {
        engine::Object& piece = scene.CreateObject(name, &parent);
        piece.SetActive(false);
        return piece;
    }

    // Expects the object pool and the game manager on `managers` already, and "Levels/Level_0"
    // with "Buildings/Crafter" in the scene; the results are dereferenced unchecked. The wall
    // comes before the extension, and the extension before the level description, because each
    // step stores pointers to the objects made earlier.
    void BuildBase(engine::Scene& scene, engine::Object& managers) {
        managers.AddComponent<game::EnemyManager>();
        managers.AddComponent<game::WallManager>();
        managers.AddComponent<game::WorkerManager>();
        auto& drones = managers.AddComponent<game::DronesManager>();
        drones.droneTemplates.push_back({"Drone"});
        auto* pool = managers.GetComponent<game::ObjectPoolManager>();
        pool->itemsToPool.push_back({{"Worker"}, 4});
        pool->itemsToPool.push_back({{"Worker_epic"}, 2});
        pool->itemsToPool.push_back({{"Bullet_drone_01"}, 4});
        // Nodes now build the tower with the delivery floor in place of the battle fixture's own
        // choice.
        managers.GetComponent<game::GameManager>()->nodeTower = "BaseTower";

        engine::Object& root = *scene.Find("Levels/Level_0");
        engine::Object& building = *root.Find("Buildings/Crafter");
        crafter = &building.AddComponent<game::Crafter>();

        engine::Object& wall = scene.CreateObject("Wall", &root);
        engine::Object& base = scene.CreateObject("Base", &wall);
        // One section spans 2 pi / 16, or 22.5 degrees of the oval's angle.
        const float step = 2 * std::numbers::pi_v<float> / kWallSections;
        const auto onOval = [](float a) {
            return glm::vec2{kWallRadii.x * std::cos(a), kWallRadii.y * std::sin(a)};
        };
        for (int i = 0; i < kWallSections; ++i) {
            const glm::vec2 at = onOval(step * static_cast<float>(i));
            // The last section ends at angle 16 x step, a full turn, which is the first section's
            // starting point, so the ring closes.
            const glm::vec2 next = onOval(step * static_cast<float>(i + 1));
            engine::Object& section = scene.CreateObject(fmt::format("Section_{}", i), &base);
            // Navigation is configured below with the obstacle mask, so a section on another layer
            // would not count for paths.
            section.layer = game::kObstacleLayer;
            const glm::vec2 middle = (at + next) / 2.0f;
            section.SetLocalPosition({middle, 0});
            const glm::vec2 along = glm::normalize(next - at);
            // The extra 0.1 at both ends makes neighbours overlap at the corners, where straight
            // pieces would otherwise leave a wedge open. Section 0 runs from (6, 0) to about
            // (5.54, 2.10), a length of 2.15, and its box is about 2.35 long.
            const glm::vec2 half = along * (glm::length(next - at) / 2 + 0.1f);
            // A quarter unit to either side of the middle line makes the wall half a unit thick.
            const glm::vec2 side = glm::vec2{-along.y, along.x} * 0.25f;
            // Corners are relative to the section's middle, where the object stands, and go round
            // counterclockwise.
            const std::array<glm::vec2, 4> corners{-half - side, half - side, half + side,
                                                   -half + side};
            section.AddComponent<engine::Collider2D>().SetPolygon(corners);
        }

        auto& extend = root.AddComponent<game::WallExtend>();
        extend.wallRoot = &wall;
        extend.baseRoot = &base;
        engine::Object& pieces = scene.CreateObject("Additions", &wall);
        for (int i = 0; i < 7; ++i) {
            additions.push_back(&Piece(scene, pieces, fmt::format("Addition_{}", i)));
            extend.wallAdditions.push_back(
                {.wallAddition = additions.back(), .round = i < 4 ? 1 : 2});
        }
        // This 3 must match the id of the expansion section added below; it is what ties the
        // addition to that section.
        extend.wallAdditions[6].wallExtension = 3;
        // Both looks hang beside the additions and not under addition 6, so showing that addition
        // alone reveals neither of them.
        leaningPlain = &Piece(scene, pieces, "LeaningPlain");
        leaningExpanded = &Piece(scene, pieces, "LeaningExpanded");
        extend.wallAdditions[6].wallNotExpanded = leaningPlain;
        extend.wallAdditions[6].wallExpanded = leaningExpanded;
        sectionButton = &Piece(scene, wall, "BuyButton");
        sectionExpand = &Piece(scene, wall, "TowerExpand");
        sectionLocked = &Piece(scene, wall, "LockedWall");
        extend.expandSections.push_back({3, sectionButton, sectionExpand, sectionLocked});

        engine::Object& links = scene.CreateObject("WorkerLinks", &root);
        auto& gate = scene.CreateObject("Gate", &links).AddComponent<engine::PathLink>();
        gate.start = kLinkStart;
        gate.end = kLinkEnd;

        auto& described = root.AddComponent<game::MapLevel>();
        // The level takes the crafter's object, while the fixture's `crafter` is the component on
        // it.
        described.crafter = &building;
        described.buildingsRoot = root.FindChild("Buildings");
        described.buildingSlotsRoot = root.FindChild("BuildingSlots");
        described.wallBase = &base;
        described.wallExtend = &extend;
        described.background = root.FindChild("Background");
        described.workerLinksRoot = &links;

        // The wall's colliders exist by now. Showing the wall later changes what blocks the way,
        // which is why `RaiseWall` scans at its end.
        engine::Navigation::Configure({{-15, -15}, {35, 15}}, 0.5f, game::kObstacleMask, 0.6f);
    }
};

}  // namespace basetest
