#include "PlayedGame.h"
#include "engine/core/Assets.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Renderers.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Object.h"
#include "game/buildings/BuildingSlot.h"
#include "game/buildings/Node.h"
#include "game/buildings/Tower.h"
#include "game/data/DataManager.h"
#include "game/world/GameManager.h"
#include "game/world/MapManager.h"

#include <gtest/gtest.h>

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// Where a picture lies on the field, from its declared size, its pivot and its object.
struct Box {
    glm::vec2 min{0}, max{0};
};
Box PictureOnField(const engine::SpriteRenderer& picture) {
    const std::optional<std::string> text =
        engine::Assets::ReadText("art/" + picture.sprite() + ".svg");
    const std::optional<engine::SvgRoot> root = text ? engine::ReadSvgRoot(*text) : std::nullopt;
    EXPECT_TRUE(root) << picture.sprite();
    const glm::vec2 size = root ? root->size : glm::vec2{0};
    const glm::vec2 pivot = picture.pivot.x < 0 ? size / 2.0f : picture.pivot;
    const glm::vec2 low =
        picture.object().TransformPoint({-pivot.x / 100, -(size.y - pivot.y) / 100});
    const glm::vec2 high =
        picture.object().TransformPoint({(size.x - pivot.x) / 100, pivot.y / 100});
    return {glm::min(low, high), glm::max(low, high)};
}
float Overlap(const Box& a, const Box& b) {
    const glm::vec2 side = glm::max(glm::min(a.max, b.max) - glm::max(a.min, b.min), glm::vec2{0});
    return side.x * side.y;
}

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
    /// Two first-level towers bought by taps, on the second and third slots.
    std::pair<game::Node*, game::Node*> BuyTwo() {
        game::DataManager::Instance->data.money = 1000;
        driver->Tap(OnScreen(Slot(1).object()));
        driver->Tap(OnScreen(Slot(2).object()));
        driver->Advance(1);
        return {TowerOn(Slot(1)), TowerOn(Slot(2))};
    }
};

TEST_F(TowersInTheGame, TappedTowersMergeByDragAndComeBackAfterARestart) {
    const auto [dragged, kept] = BuyTwo();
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

// The plate of level badge and bar under a tower is part of it: a drag from the plate merges.
TEST_F(TowersInTheGame, ADragFromTheBadgeUnderATowerMovesTheTower) {
    const auto [dragged, kept] = BuyTwo();
    ASSERT_TRUE(dragged && kept);
    const engine::Object* badge = dragged->object().FindChild("Badge");
    ASSERT_NE(badge, nullptr);
    driver->Drag(OnScreen(*badge), OnScreen(kept->object()));
    driver->Advance(0.5);
    EXPECT_EQ(kept->nodeLevel, 2);
    EXPECT_FALSE(dragged->object().activeSelf());
}

// With a tower on every slot of a level, no tower's body covers another's: a corner may touch.
TEST_F(TowersInTheGame, TowersOnNeighbouringSlotsStandClearOfEachOther) {
    constexpr float kTouch = 0.05f;  // square world units
    for (const int level : {1, 2, 3, 4}) {
        game::DataManager::Instance->data.unlockedMapLevel = level;
        game::MapManager::Instance->SelectLevel(level);
        driver->Advance(0.5);
        game::DataManager::Instance->data.money = 100000;
        for (game::BuildingSlot* slot : Game().buildingSlots) slot->BuyTower();
        driver->Advance(3);
        struct Body {
            int slot;
            std::vector<Box> parts;
        };
        std::vector<Body> bodies;
        for (game::BuildingSlot* slot : Game().buildingSlots) {
            game::Node* tower = TowerOn(*slot);
            ASSERT_NE(tower, nullptr) << "level " << level << ", slot " << slot->index;
            Body body{slot->index, {}};
            for (const char* part : {"Sprites/Level_1/Base", "Sprites/Level_1/Base/Head"}) {
                const engine::Object* piece = tower->object().Find(part);
                ASSERT_NE(piece, nullptr) << part;
                body.parts.push_back(
                    PictureOnField(*piece->GetComponent<engine::SpriteRenderer>()));
            }
            bodies.push_back(body);
        }
        for (std::size_t i = 0; i < bodies.size(); ++i)
            for (std::size_t j = i + 1; j < bodies.size(); ++j) {
                float covered = 0;
                for (const Box& a : bodies[i].parts)
                    for (const Box& b : bodies[j].parts) covered += Overlap(a, b);
                EXPECT_LT(covered, kTouch) << "level " << level << ": slots " << bodies[i].slot
                                           << " and " << bodies[j].slot;
            }
    }
}

// Each level with a yard outside the wall supplies a tower there through its gates, between the
// slots that flank them.
TEST_F(TowersInTheGame, OuterSlotsAreSuppliedAcrossTheLinks) {
    struct Yarded {
        int level;
        std::size_t links;
        std::size_t slots;
    };
    for (const Yarded expected : {Yarded{2, 2, 12}, Yarded{3, 1, 14}, Yarded{4, 2, 12}}) {
        SCOPED_TRACE(expected.level);
        game::DataManager::Instance->data.unlockedMapLevel = expected.level;
        game::MapManager::Instance->SelectLevel(expected.level);
        driver->Advance(0.5);
        const game::MapLevelRuntimeData* level = game::MapManager::Instance->CurrentLevelData();
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->level, expected.level);
        EXPECT_EQ(level->workerLinks.size(), expected.links);
        ASSERT_EQ(Game().buildingSlots.size(), expected.slots);
        // The wall stands from the fourth wave on and closes the yard: only the links lead out.
        ASSERT_NO_FATAL_FAILURE(RaiseTheWall());

        // The outer slots stand beyond the wall's oval, to the side.
        game::BuildingSlot* outer = nullptr;
        for (game::BuildingSlot* slot : Game().buildingSlots)
            if (std::abs(slot->object().position().x) > 8 && !TowerOn(*slot)) outer = slot;
        ASSERT_NE(outer, nullptr);
        game::DataManager::Instance->data.money = 1000;
        outer->BuyTower();
        driver->Advance(1);
        game::Node* tower = TowerOn(*outer);
        ASSERT_NE(tower, nullptr);
        for (int i = 0; i < 600 && tower->tower->bullets <= 0; ++i) driver->Advance(0.1);
        EXPECT_GT(tower->tower->bullets, 0);
    }
}

}  // namespace
