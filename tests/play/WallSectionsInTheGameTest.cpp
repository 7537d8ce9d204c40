/*
 * Plays the growth of the fort through taps: a wall section and a barricade are each bought from a
 * sign on the field and paid for in gems. The fixture boots the game and raises the wall, and the
 * tests then judge the outcome by which objects under the level are active. In the section test
 * each stage rests on the one before: the purchase opens a slot, the slot takes a tower, and the
 * tower meets a wave. The barricade test looks at the same objects again after a restart.
 */
#include "PlayedGame.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/buildings/BuildingSlot.h"
#include "game/buildings/Node.h"
#include "game/buildings/Tower.h"
#include "game/config/GameData.h"
#include "game/data/DataManager.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UIPopup.h"
#include "game/wall/WallManager.h"
#include "game/waves/EnemyManager.h"
#include "game/world/GameManager.h"
#include "game/zombies/Enemy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr const char* kLevel = "Map/Levels/Level_0/";

/// The whole game on a save of its own with the wall standing, the wall's growth on offer from
/// the first wave and gems to pay for it, played by taps.
class WallSectionsInTheGame : public playing::PlayedGame {
protected:
    void SetUp() override {
        PlayedGame::SetUp();
        // A fatal assertion leaves only the function it stands in, so without this wrapper the
        // set-up would go on with a game that never booted.
        ASSERT_NO_FATAL_FAILURE(
            Boot(13, [](game::GameData& config) { config.expansions.baseExpansionMinWave = 0; }));
        ASSERT_NO_FATAL_FAILURE(RaiseTheWall());
        driver->Advance(2);
    }
    void Restart() {
        ASSERT_NO_FATAL_FAILURE(PlayedGame::Restart());
        ASSERT_NO_FATAL_FAILURE(RaiseTheWall());
        driver->Advance(2);
    }
    /// The object at the path in the level.
    static engine::Object& Get(const std::string& path) {
        engine::Object* found = Find(kLevel + path);
        EXPECT_NE(found, nullptr) << path;
        // A reference has to name something, so the scene's first root stands in for a missing
        // object and the test runs on. Later results for that path then speak of the root; the
        // first failure message is the one to read.
        return found ? *found : *engine::World::Get().activeScene()->roots().front();
    }
    // A path that does not exist is a failure, not merely false: expecting false here still needs
    // the object to be there, switched off.
    static bool OnField(const std::string& path) { return Get(path).activeInHierarchy(); }
    static glm::vec2 OnScreen(glm::vec3 world) {
        return engine::Camera::main()->WorldToScreenPoint(world);
    }
    /// A finger on the board of a sign on the field.
    void TapSign(const std::string& path) {
        driver->Tap(OnScreen(Get(path).position() + glm::vec3{0, 0.7f, 0}));
        driver->Advance(0.5);
    }
    // Finds the tower through the node that points back at the slot. Null means that no active
    // node does, or that the node has no tower.
    static game::Tower* TowerOn(const game::BuildingSlot& slot) {
        for (engine::Object* child : Game().buildingContainer->children())
            if (auto* node = child->GetComponent<game::Node>();
                node && child->activeSelf() && node->buildingSlot == &slot)
                return node->tower;
        return nullptr;
    }
    /// Between the fort's oval and the far side of the north section.
    static bool InsideTheNorthSection(glm::vec3 at) {
        // The oval's edge gives 1, and asking for more than 1.1 leaves out points right at it. At
        // (0, 5.6) the value is about 1.04, not inside the section; at (0, 7) it is about 1.62,
        // inside.
        const float oval = (at.x / 6.5f) * (at.x / 6.5f) + (at.y / 5.5f) * (at.y / 5.5f);
        return std::fabs(at.x) < 3.0f && at.y > 0 && at.y < 8.7f && oval > 1.1f;
    }
};

TEST_F(WallSectionsInTheGame, ABoughtSectionsSlotsTakeATowerAndItsWallHoldsTheZombies) {
    Save().gems = 1000;
    Save().money = 1000;
    ASSERT_TRUE(OnField("ExpansionSigns/SectionSign_1"));
    EXPECT_TRUE(OnField("Wall/Expansions/Locked_1"));
    EXPECT_FALSE(OnField("Wall/Expansions/Expansion_1"));
    const std::size_t walls = Wall().activeWallColliders.size();

    TapSign("ExpansionSigns/SectionSign_1");
    ASSERT_TRUE(game::PopupManager::Instance->popupExpandTowers->IsOpen());
    ASSERT_TRUE(TapEnabled("ExpandTowers/Frame/Content/ButtonBuy"));
    EXPECT_FLOAT_EQ(Save().gems, 1000 - game::DataManager::Instance->gm()->expansions.baseCosts[0]);
    EXPECT_EQ(Save().wallExtends, std::vector<std::int32_t>{1});
    EXPECT_TRUE(OnField("Wall/Expansions/Expansion_1"));
    EXPECT_FALSE(OnField("Wall/Expansions/Locked_1"));
    EXPECT_FALSE(OnField("ExpansionSigns/SectionSign_1"));
    driver->Advance(2);
    EXPECT_GT(Wall().activeWallColliders.size(), walls) << "its wall counts once it has settled";

    // A tower on the section's slot, supplied by the workers through the gate.
    game::BuildingSlot* slot =
        Get("Wall/Expansions/Expansion_1/Slot_12").GetComponent<game::BuildingSlot>();
    ASSERT_NE(slot, nullptr);
    driver->Tap(OnScreen(slot->object().position()));
    driver->Advance(1);
    game::Tower* tower = TowerOn(*slot);
    ASSERT_NE(tower, nullptr);
    // Waits at most 600 steps of 0.1, a minute of game time, and stops early once the tower is
    // full. A partly filled tower is enough for the check below.
    for (int i = 0; i < 600 && tower->bullets < tower->maxBullets; ++i) driver->Advance(0.1);
    EXPECT_GT(tower->bullets, 0);

    // Zombies from the north meet the section's wall and never get in.
    game::DataManager::Instance->curLevel->wavesPlan.Insert(
        Enemies().wave + 1, {{90, "z1", 4}, {80, "z2", 3}, {100, "z3", 2}});
    ASSERT_TRUE(TapEnabled("ButtonStartWave"));
    ASSERT_TRUE(Enemies().waveActive);
    const float ammo = Save().spentAmmo;
    const float fullWall = Wall().wallHealth;
    bool inside = false, hit = false;
    // Goes frame by frame so that even a short visit inside the section is noticed. It ends with
    // the wave, or after 2700 frames, which is 45 seconds.
    for (int frame = 0; frame < 45 * 60 && Enemies().waveActive; ++frame) {
        engine::World::Get().Frame(1.0 / 60);
        for (const game::Enemy* enemy : Enemies().enemies)
            if (enemy->IsActive() && InsideTheNorthSection(enemy->object().position()))
                inside = true;
        // Noted before the repair below, which could otherwise wipe out the only sign of a hit.
        hit = hit || Wall().wallHealth < fullWall;
        if (Wall().wallHealth < fullWall * 0.5f) Wall().DamageWall(-fullWall);
    }
    EXPECT_FALSE(inside);
    EXPECT_TRUE(hit) << "the zombies reach a wall";
    EXPECT_GT(Save().spentAmmo, ammo);
}

TEST_F(WallSectionsInTheGame, ABoughtBarricadeStandsOnTheFieldAfterARestart) {
    Save().gems = 150;
    ASSERT_TRUE(OnField("ExpansionSigns/BarricadeSign_2"));
    EXPECT_FALSE(OnField("Barricades/Barricade_2"));
    TapSign("ExpansionSigns/BarricadeSign_2");
    ASSERT_TRUE(game::PopupManager::Instance->popupExpandBarricade->IsOpen());
    ASSERT_TRUE(TapEnabled("ExpandBarricade/Frame/Content/ButtonBuy"));
    // The price is fixed at 100 here, 150 less 50, whereas the section test reads its price from
    // the config.
    EXPECT_FLOAT_EQ(Save().gems, 50);
    EXPECT_TRUE(OnField("Barricades/Barricade_2"));
    EXPECT_FALSE(OnField("ExpansionSigns/BarricadeSign_2"));
    EXPECT_TRUE(OnField("ExpansionSigns/BarricadeSign_1")) << "the other one is still on offer";

    Restart();
    EXPECT_TRUE(OnField("Barricades/Barricade_2"));
    EXPECT_FALSE(OnField("ExpansionSigns/BarricadeSign_2"));
    // Never bought, so the restart must not bring it out along with the other.
    EXPECT_FALSE(OnField("Barricades/Barricade_1"));
}

}  // namespace
