#pragma once

#include "engine/navigation/PathAgent.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/waves/EnemyFlowManager.h"
#include "game/waves/EnemyManager.h"
#include "game/world/BattleFixture.h"
#include "game/zombies/Enemy.h"
#include "game/zombies/EnemyKinds.h"

#include <cmath>

namespace zombietest {

using Json = nlohmann::ordered_json;

/// The fixture's battle with the zombie and wave managers and plain zombies of every kind, with
/// no pictures; the first wave brings 200 walkers, the second three crawlers. Frames run at the
/// test's rate and time scale.
class ZombieTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        RegisterZombies();
        extraScene = [](engine::Scene&, engine::Object& managers) {
            auto& enemies = managers.AddComponent<game::EnemyManager>();
            for (int index = 0; index < 10; ++index)
                enemies.enemyTemplates.push_back({fmt::format("TestZombie_{}", index)});
            managers.AddComponent<game::EnemyFlowManager>();
        };
    }

    /// Boots the battle; `edit` changes the configuration after the fixture's own changes.
    void Start(const std::function<void(Json&)>& edit = {}) {
        Play([&edit](Json& json) {
            Json& data = json["game_data"];
            data["waves_plan"] = Json::object({{"1", Json::array({Json::array({0, "z1", 200})})},
                                               {"2", Json::array({Json::array({90, "z2", 3})})}});
            for (Json& level : data["map_v2"]) {
                level["waves_plan"] = Json::object();
                level["battle_gems_change"] = 0;
            }
            data["settings"]["new_reward"] = false;
            data["settings"]["blessing_after_wave"] = 99;
            if (edit) edit(json);
        });
        if (!Slot(0).built) Buy(0);  // a restarted save keeps its tower
    }

    game::EnemyManager& Enemies() { return *game::EnemyManager::Instance.get(); }
    game::EnemyFlowManager& Flow() { return *game::EnemyFlowManager::Instance.get(); }

    /// Game seconds at a frame rate and time scale.
    static void Run(float seconds, float scale = 1, int fps = 60) {
        engine::Time::SetTimeScale(scale);
        const int frames = static_cast<int>(std::ceil(seconds * static_cast<float>(fps) / scale));
        for (int i = 0; i < frames; ++i) engine::World::Get().Frame(1.0 / fps);
    }

    void KillAlive(int count) {
        for (int i = 0; i < count && !Enemies().enemies.empty(); ++i) {
            game::Enemy* enemy = Enemies().enemies.front();
            enemy->Hit(enemy->health + 1, false, false);
        }
    }

    /// A zombie of a kind put on the field at a point, as a queen's child would be.
    game::Enemy& Spawn(game::enemyTypes kind, glm::vec3 at) {
        Enemies().SpawnEnemyObject({.enemyType = kind, .position = at}, nullptr);
        return *Enemies().enemies.back();
    }

private:
    static void RegisterZombies() {
        engine::World& world = engine::World::Get();
        for (int index = 0; index < 10; ++index)
            world.RegisterTemplate(
                fmt::format("TestZombie_{}", index),
                [index](engine::Scene& scene, engine::Object* parent) -> engine::Object& {
                    return Build(scene, parent, index);
                });
    }

    static engine::Object& Build(engine::Scene& scene, engine::Object* parent, int index) {
        engine::Object& root = scene.CreateObject("Zombie", parent);
        root.AddComponent<engine::PathAgent>();
        game::Enemy* enemy = nullptr;
        if (index == 2)
            enemy = &root.AddComponent<game::EnemyBig>();
        else if (index == 3)
            enemy = &root.AddComponent<game::EnemyBoss>();
        else
            enemy = &root.AddComponent<game::EnemyNormal>();
        enemy->enemyType = static_cast<game::enemyTypes>(index == 9 ? 0 : index);
        engine::Object& coins = scene.CreateObject("Coins", &root);
        enemy->coinsImage = &coins.AddComponent<engine::Image>();
        enemy->coinsIcon = "icons/coins";
        enemy->textCoins = &scene.CreateObject("Text", &coins).AddComponent<engine::Text>();
        enemy->coins = &coins;
        root.SetActive(false);
        return root;
    }
};

}  // namespace zombietest
