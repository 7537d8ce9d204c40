/*
 * Checks the interface of a running game through real input: taps on buttons, a turn of the wheel
 * and drags over the screen. One test follows the change from the idle layout to the battle layout
 * and on to the speed button; the other compares the camera before and after each gesture. Game
 * time is advanced after a change so that the interface can catch up before it is read.
 */
#include "PlayedGame.h"
#include "engine/core/Time.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/Object.h"
#include "game/buildings/BuildingSlot.h"
#include "game/config/GameData.h"
#include "game/data/DataManager.h"
#include "game/waves/EnemyManager.h"
#include "game/world/GameManager.h"

#include <gtest/gtest.h>

namespace {

/// The whole game on a fresh save, played by taps, drags and the wheel.
class HudInTheGame : public playing::PlayedGame {
protected:
    void SetUp() override {
        PlayedGame::SetUp();
        ASSERT_NO_FATAL_FAILURE(Boot(5));
        driver->Advance(3);
    }

    static glm::vec2 CameraAt() {
        const glm::vec3 p = engine::Camera::main()->object().position();
        return {p.x, p.y};
    }
};

TEST_F(HudInTheGame, TheStartButtonTradesTheIdleLayoutForTheBattle) {
    EXPECT_TRUE(Shown("Canvas/ButtonStartContainer/StartWaveToolTip")) << "no tower yet";
    game::DataManager::Instance->data.money = 1000;
    // Set before the wave starts, so that the speed button is already offered in the first one.
    game::DataManager::Instance->gm()->settings.showTimeModifiersAfterWave = 0;
    game::GameManager::Instance->buildingSlots.front()->BuyTower();
    driver->Advance(2);
    EXPECT_FALSE(Shown("Canvas/ButtonStartContainer/StartWaveToolTip"));

    Tap("ButtonStartWave");
    driver->Advance(1);
    EXPECT_TRUE(game::EnemyManager::Instance->waveActive);
    for (const char* idle : {"Canvas/ButtonStartContainer", "Canvas/LeftIdle"})
        EXPECT_FALSE(Shown(idle)) << idle;
    for (const char* battle : {"Canvas/WaveIndicator", "Canvas/ButtonTime"})
        EXPECT_TRUE(Shown(battle)) << battle;
    EXPECT_EQ(TextAt("Canvas/WaveIndicator/Plate/Number"), "1");

    // The speed button steps the game faster and remembers it.
    Tap("ButtonTime");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    // The index is kept in the player's data, where the choice outlasts the tap; index 1 goes with
    // the scale of 1.5.
    EXPECT_EQ(game::DataManager::Instance->data.timeIndex, 1);
}

TEST_F(HudInTheGame, TheFieldPansAndZoomsButNotFromTheInterface) {
    const glm::vec2 middle = engine::Camera::Viewport() / 2.f;
    const float size = engine::Camera::main()->orthographicSize;
    driver->Scroll(middle, 1);
    // A smaller orthographic size shows less of the field, so the view has moved closer.
    EXPECT_LT(engine::Camera::main()->orthographicSize, size);

    // Taken after the scroll, so that a shift caused by zooming is not mistaken for the pan.
    const glm::vec2 before = CameraAt();
    driver->Drag(middle, middle + glm::vec2{60, 40});
    EXPECT_NE(CameraAt(), before);

    const glm::vec2 after = CameraAt();
    // A point on the top bar, given as shares of the view: 500 by 1000 would give 100, 40. The
    // drag ends 200 lower, so it is where the finger lands that must keep the camera still.
    const glm::vec2 coins{engine::Camera::Viewport().x * 0.2f,
                          engine::Camera::Viewport().y * 0.04f};
    driver->Drag(coins, coins + glm::vec2{60, 200});
    EXPECT_EQ(CameraAt(), after);
}

}  // namespace
