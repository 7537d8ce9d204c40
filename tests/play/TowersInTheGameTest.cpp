#include "PlayedGame.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/Object.h"
#include "game/buildings/BuildingSlot.h"
#include "game/buildings/Node.h"
#include "game/buildings/Tower.h"
#include "game/data/DataManager.h"
#include "game/world/GameManager.h"
#include "game/world/MapManager.h"

#include <gtest/gtest.h>

namespace {

/// The whole game in its real scene, played through the pointer as a player would.
class TowersInTheGame : public playing::PlayedGame {
protected:
    void SetUp() override {
        PlayedGame::SetUp();
        ASSERT_NO_FATAL_FAILURE(Boot(5));
        driver->Advance(0.5);
    }
    /// The player quits and comes back.
    void Restart() {
        ASSERT_NO_FATAL_FAILURE(PlayedGame::Restart());
        driver->Advance(0.5);
    }

    static glm::vec2 OnScreen(const engine::Object& object) {
        return engine::Camera::main()->WorldToScreenPoint(object.position());
    }
    static game::Node* TowerOn(const game::BuildingSlot& slot) {
        for (engine::Object* child : Game().buildingContainer->children())
            if (auto* node = child->GetComponent<game::Node>();
                node && child->activeSelf() && node->buildingSlot == &slot)
                return node;
        return nullptr;
    }
    game::BuildingSlot& Slot(int i) {
        return *Game().buildingSlots.at(static_cast<std::size_t>(i));
    }
};

TEST_F(TowersInTheGame, TappedTowersMergeByDragAndComeBackAfterARestart) {
    game::DataManager::Instance->data.money = 1000;
    driver->Tap(OnScreen(Slot(1).object()));
    driver->Tap(OnScreen(Slot(2).object()));
    driver->Advance(1);
    game::Node* dragged = TowerOn(Slot(1));
    game::Node* kept = TowerOn(Slot(2));
    ASSERT_NE(dragged, nullptr);
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(Slot(1).object().activeSelf());

    driver->Drag(OnScreen(dragged->object()), OnScreen(kept->object()));
    driver->Advance(0.5);
    EXPECT_EQ(kept->nodeLevel, 2);
    EXPECT_FALSE(dragged->object().activeSelf());
    EXPECT_TRUE(Slot(1).object().activeSelf());  // free again
    const float coins = game::DataManager::Instance->data.money;

    Restart();
    EXPECT_EQ(TowerOn(Slot(1)), nullptr);
    game::Node* restored = TowerOn(Slot(2));
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->nodeLevel, 2);
    EXPECT_TRUE(restored->tower->IsActive());
    EXPECT_EQ(game::DataManager::Instance->data.money, coins);
}

TEST_F(TowersInTheGame, TheSecondLevelsOuterSlotsAreSuppliedAcrossItsLinks) {
    game::DataManager::Instance->data.unlockedMapLevel = 2;
    game::MapManager::Instance->SelectLevel(2);
    driver->Advance(0.5);
    const game::MapLevelRuntimeData* level = game::MapManager::Instance->CurrentLevelData();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->level, 2);
    EXPECT_EQ(level->workerLinks.size(), 2u);
    ASSERT_EQ(Game().buildingSlots.size(), 12u);
    // The wall stands from the fourth wave on and closes the yard: only the links lead out.
    ASSERT_NO_FATAL_FAILURE(RaiseTheWall());

    // The outer slots stand beyond the wall's oval, to either side.
    game::BuildingSlot* outer = nullptr;
    for (game::BuildingSlot* slot : Game().buildingSlots)
        if (slot->object().position().x > 8) outer = slot;
    ASSERT_NE(outer, nullptr);
    game::DataManager::Instance->data.money = 1000;
    outer->BuyTower();
    driver->Advance(1);
    game::Node* tower = TowerOn(*outer);
    ASSERT_NE(tower, nullptr);
    for (int i = 0; i < 600 && tower->tower->bullets <= 0; ++i) driver->Advance(0.1);
    EXPECT_GT(tower->tower->bullets, 0);
}

}  // namespace
