/*
 * Boots the whole game for battle tests, with its scene and templates assembled in code. SetUp
 * registers the tower and bullet templates; Play writes a configuration, boots it, registers the
 * builder of the "Game" scene and steps until the GameManager reports itself loaded. The accessors
 * dereference the game's singletons, so they are for use after Play. Buy and DragTo then act as a
 * player would, through a slot and through a node's pointer handlers. A test that needs further
 * objects fills extraScene before Play, because Build calls it as its last step.
 */
#pragma once

#include "engine/drawing/Camera.h"
#include "engine/drawing/Renderers.h"
#include "engine/physics/Collider2D.h"
#include "engine/widgets/Text.h"
#include "game/buildings/BuildingSlot.h"
#include "game/buildings/Bullet.h"
#include "game/buildings/GameMergeManager.h"
#include "game/buildings/Node.h"
#include "game/buildings/Tower.h"
#include "game/common/ObjectPool.h"
#include "game/data/DataFixture.h"
#include "game/progression/GameProgressionManager.h"
#include "game/upgrades/UpgradeHelper.h"
#include "game/world/FieldLayers.h"
#include "game/world/GameManager.h"
#include "game/world/MapLevel.h"
#include "game/world/MapManager.h"

#include <fmt/format.h>

#include <fstream>

namespace battletest {

using Json = nlohmann::ordered_json;

/// A small battle scene of the test's own: two map levels, the first with a row of slots three
/// units apart (the last one facing right), the second with three; towers with thirty plain level
/// looks; a tower price list of 5, 10, 40 and 80 coins by level (a new tower is level 1).
class BattleTest : public datatest::DataTest {
protected:
    // Slot count of the first level. Slot(i) takes 0 to 9 here, while the slots' own `index`
    // fields are numbered from 1.
    static constexpr int kSlots = 10;
    // World units between neighbouring slots. Their circle colliders have a radius of 0.9, so 1.2
    // units stay free between two of them and a point can hit one slot at most.
    static constexpr float kSpacing = 3;

    void SetUp() override {
        DataTest::SetUp();
        RegisterTemplates();
    }

    /// Boots the game into the battle scene; `edit` changes the configuration first.
    void Play(const std::function<void(Json&)>& edit = {}) {
        datatest::Install& install = NewInstall("player");
        // The stream is a temporary: the file is flushed and closed at the end of this statement,
        // before Boot runs.
        std::ofstream(install.CachedConfig()) << datatest::Document([&](Json& json) {
            // Set before `edit` runs, so that a test can replace the prices as well.
            json["game_data"]["settings"]["tower_cost"] = Json::array({5, 10, 40, 80});
            if (edit) edit(json);
        });
        Boot(install);
        engine::World::Get().RegisterScene("Game", [this](engine::Scene& scene) { Build(scene); });
        // The instance may still be null while the scene is coming up, so the pointer is tested
        // before its flag. A failed ASSERT returns from Play only; the calling test carries on.
        ASSERT_TRUE(StepUntil([] {
            const game::GameManager* game = game::GameManager::Instance.get();
            return game && game->gameLoaded;
        }));
        Step(2);  // the tower stats are connected one frame after set-up
    }

    game::GameManager& Game() { return *game::GameManager::Instance.get(); }
    game::SaveData& Save() { return Data().data; }
    // Looks in the selected level's slots, and `at` throws beyond them: once the second level is
    // selected, Slot(3) is out of range.
    game::BuildingSlot& Slot(int i) {
        return *Game().buildingSlots.at(static_cast<std::size_t>(i));
    }

    /// Buys a tower on a slot with exactly its price in hand, and lets it build.
    game::Node& Buy(int slot) {
        // Overwrites the wallet, so a test that needs a certain sum has to set it after its last
        // purchase.
        Save().money = Slot(slot).GetPrice();
        Slot(slot).BuyTower();
        Step(2);
        // The tower is found through the game's selection, which the purchase is expected to leave
        // on the new node.
        return *Game().selectedNode->GetComponent<game::Node>();
    }
    // Goes through the container's direct children in their order, which lets tests compare the
    // result slot by slot. The active check matters because a tower that was merged away stays in
    // the container, switched off.
    std::vector<game::Node*> StandingTowers() {
        std::vector<game::Node*> towers;
        for (engine::Object* child : Game().buildingContainer->children())
            if (auto* node = child->GetComponent<game::Node>();
                node && node->nodeType == "Tower" && child->activeSelf())
                towers.push_back(node);
        return towers;
    }

    /// The player's press, drag and release on the field, at world points.
    static void DragTo(game::Node& node, glm::vec2 to) {
        // The second member of each event is the world point; the first stays zero throughout.
        // Pressing exactly on the node's position means the grab has no offset from its centre.
        const glm::vec3 from = node.object().position();
        node.OnPointerDown({{0, 0}, from, {0, 0}});
        // A single drag event covers the whole way, so no slot or tower between the two points is
        // passed over.
        node.OnDrag({{0, 0}, {to.x, to.y, 0}, {1, 1}});
        node.OnPointerUp({{0, 0}, {to.x, to.y, 0}, {0, 0}});
    }

private:
    static void RegisterTemplates() {
        engine::World& world = engine::World::Get();
        world.RegisterTemplate(
            "TestTower", [](engine::Scene& scene, engine::Object* parent) -> engine::Object& {
                engine::Object& root = scene.CreateObject("Tower", parent);
                root.layer = game::kMouseEventsLayer;
                root.AddComponent<engine::Collider2D>().SetBox({1.6f, 2});
                auto& node = root.AddComponent<game::Node>();
                node.rangeBuild = 2;
                auto& tower = root.AddComponent<game::Tower>();
                node.tower = &tower;
                engine::Object& sprites = scene.CreateObject("Sprites", &root);
                node.sprites = &sprites;
                // levels[0] holds the look of level 1. These names count from 1, unlike those of
                // the map levels, which count from 0.
                for (int level = 1; level <= game::Tower::kMaxLevels; ++level)
                    tower.levels.push_back(
                        &scene.CreateObject(fmt::format("Level_{}", level), &sprites));
                tower.shootStart = &scene.CreateObject("ShootStart", &root);
                engine::Object& range = scene.CreateObject("ShootRange", &root);
                range.AddComponent<engine::LineRenderer>();
                tower.shootRange = &range;
                node.blockRadius = &scene.CreateObject("BlockRadius", &root);
                node.mergeRadius = &scene.CreateObject("MergeRadius", &root);
                return root;
            });
        // The lambda copies `tier` because it is called after the loop variable is gone. The names
        // must agree with the pool entries made in Build.
        for (int tier = 1; tier <= 5; ++tier)
            world.RegisterTemplate(
                fmt::format("Bullet_{}", tier),
                [tier](engine::Scene& scene, engine::Object* parent) -> engine::Object& {
                    engine::Object& shot =
                        scene.CreateObject(fmt::format("Bullet_{}", tier), parent);
                    shot.AddComponent<game::Bullet>();
                    shot.SetActive(false);
                    return shot;
                });
    }

    static engine::Object& Level(engine::Scene& scene, engine::Object& levels, int number,
                                 int slots) {
        // The name is one behind the number: level 1 becomes "Level_0", which
        // MapManager::ParseLevelNumber reads as 1 again.
        engine::Object& root = scene.CreateObject(fmt::format("Level_{}", number - 1), &levels);
        engine::Object& buildings = scene.CreateObject("Buildings", &root);
        scene.CreateObject("Crafter", &buildings).AddComponent<game::Node>().nodeType = "Crafter";
        engine::Object& row = scene.CreateObject("BuildingSlots", &root);
        for (int i = 0; i < slots; ++i) {
            engine::Object& spot = scene.CreateObject(fmt::format("Slot_{}", i + 1), &row);
            spot.layer = game::kMouseEventsLayer;
            // Ten slots stand at x = 0, 3, 6 and so on up to 27, all at y = -4.
            spot.SetLocalPosition({kSpacing * static_cast<float>(i), -4, 0});
            spot.AddComponent<engine::Collider2D>().SetCircle(0.9f);
            auto& slot = spot.AddComponent<game::BuildingSlot>();
            slot.index = i + 1;
            // Holds for both levels: slot 10 of the first and slot 3 of the second face right.
            slot.direction = i == slots - 1 ? game::Direction::Right : game::Direction::Left;
            slot.background = &scene.CreateObject("Background", &spot);
            slot.priceObject = &scene.CreateObject("Price", &spot);
            slot.coinsSpent = &scene.CreateObject("CoinsSpent", &spot);
            slot.coinsPrice = &scene.CreateObject("CoinsPrice", &spot);
            slot.coinsSpent->SetActive(false);
            slot.coinsPrice->SetActive(false);
        }
        scene.CreateObject("Background", &root);
        // Both roots start switched off; the root of the selected level is the one that becomes
        // active.
        root.SetActive(false);
        return root;
    }

    void Build(engine::Scene& scene) {
        engine::Object& camera = scene.CreateObject("Main Camera");
        auto& view = camera.AddComponent<engine::Camera>();
        engine::Object& managers = scene.CreateObject("Managers");
        auto& pool = managers.AddComponent<game::ObjectPoolManager>();
        for (int tier = 1; tier <= 5; ++tier)
            pool.itemsToPool.push_back({{fmt::format("Bullet_{}", tier)}, 2});
        auto& game = managers.AddComponent<game::GameManager>();
        game.mainCamera = &view;
        // Has to be the name under which RegisterTemplates stored the tower.
        game.nodeTower = "TestTower";
        game.iconGems = "TestGems";
        game.wave = &scene.CreateObject("Wave", &managers).AddComponent<engine::Text>();
        managers.AddComponent<game::GameMergeManager>();
        managers.AddComponent<game::GameProgressionManager>();
        engine::Object& levels = scene.CreateObject("Levels");
        Level(scene, levels, 1, kSlots);
        Level(scene, levels, 2, 3);
        managers.AddComponent<game::MapManager>().levelsRoot = &levels;
        // Runs after the managers have been added, so the hook can fetch the GameManager from
        // `managers` and fill in its fields.
        if (extraScene) extraScene(scene, managers);
    }

protected:
    /// Adds what a test needs beyond the fixture's objects.
    std::function<void(engine::Scene&, engine::Object& managers)> extraScene;
};

}  // namespace battletest
