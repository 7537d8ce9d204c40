#include "Driver.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/widgets/Text.h"
#include "game/buildings/BuildingSlot.h"
#include "game/data/DataManager.h"
#include "game/waves/EnemyManager.h"
#include "game/world/GameManager.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

/// The whole game on a fresh save, played by taps, drags and the wheel.
class HudInTheGame : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::ResetErrorCount();
        app::Options options;
        options.dataDir = dir.Path().string();
        options.seed = 5;
        driver = std::make_unique<playtest::Driver>(options);
        driver->SkipTutorial();
        for (int i = 0; i < 600 && !Loaded(); ++i) driver->Advance(0.1);
        ASSERT_TRUE(Loaded());
        driver->Advance(3);
    }
    void TearDown() override {
        driver.reset();
        EXPECT_EQ(engine::Log::ErrorCount(), 0);
    }

    static bool Loaded() {
        const game::GameManager* game = game::GameManager::Instance.get();
        return game && game->gameLoaded;
    }
    static bool Shown(const std::string& path) {
        const engine::Object* object = engine::World::Get().activeScene()->Find(path);
        return object && object->activeInHierarchy();
    }
    /// Taps the reachable item whose path ends so, as a finger would.
    void TapItem(const std::string& end) {
        const playtest::Driver::Json ui = driver->Ui();
        for (const auto& item : ui["items"]) {
            const std::string path = item["path"];
            if (path.ends_with(end)) {
                driver->Tap({item["x"].get<float>(), item["y"].get<float>()});
                return;
            }
        }
        ADD_FAILURE() << "nothing to tap at " << end;
    }
    static glm::vec2 CameraAt() {
        const glm::vec3 p = engine::Camera::main()->object().position();
        return {p.x, p.y};
    }

    testsupport::TempDir dir;
    std::unique_ptr<playtest::Driver> driver;
};

TEST_F(HudInTheGame, TheStartButtonTradesTheIdleLayoutForTheBattle) {
    EXPECT_TRUE(Shown("Canvas/ButtonStartContainer/StartWaveToolTip")) << "no tower yet";
    game::DataManager::Instance->data.money = 1000;
    game::DataManager::Instance->gm()->settings.showTimeModifiersAfterWave = 0;
    game::GameManager::Instance->buildingSlots.front()->BuyTower();
    driver->Advance(2);
    EXPECT_FALSE(Shown("Canvas/ButtonStartContainer/StartWaveToolTip"));

    TapItem("ButtonStartWave");
    driver->Advance(1);
    EXPECT_TRUE(game::EnemyManager::Instance->waveActive);
    for (const char* idle : {"Canvas/ButtonStartContainer", "Canvas/LeftIdle"})
        EXPECT_FALSE(Shown(idle)) << idle;
    for (const char* battle : {"Canvas/WaveIndicator", "Canvas/ButtonTime"})
        EXPECT_TRUE(Shown(battle)) << battle;
    EXPECT_EQ(engine::World::Get()
                  .activeScene()
                  ->Find("Canvas/WaveIndicator/Plate/Number")
                  ->GetComponent<engine::Text>()
                  ->text(),
              "1");

    // The speed button steps the game faster and remembers it.
    TapItem("ButtonTime");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    EXPECT_EQ(game::DataManager::Instance->data.timeIndex, 1);
}

TEST_F(HudInTheGame, TheFieldPansAndZoomsButNotFromTheInterface) {
    const glm::vec2 middle = engine::Camera::Viewport() / 2.f;
    const float size = engine::Camera::main()->orthographicSize;
    driver->Scroll(middle, 1);
    EXPECT_LT(engine::Camera::main()->orthographicSize, size);

    const glm::vec2 before = CameraAt();
    driver->Drag(middle, middle + glm::vec2{60, 40});
    EXPECT_NE(CameraAt(), before);

    const glm::vec2 after = CameraAt();
    const glm::vec2 coins{engine::Camera::Viewport().x * 0.2f,
                          engine::Camera::Viewport().y * 0.04f};
    driver->Drag(coins, coins + glm::vec2{60, 200});
    EXPECT_EQ(CameraAt(), after);
}

}  // namespace
