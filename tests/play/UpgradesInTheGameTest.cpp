#include "Driver.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/buildings/BuildingSlot.h"
#include "game/buildings/Node.h"
#include "game/buildings/Tower.h"
#include "game/data/DataManager.h"
#include "game/menus/PopupManager.h"
#include "game/menus/Powerups.h"
#include "game/menus/UIPopup.h"
#include "game/powerups/GamePowerupManager.h"
#include "game/upgrades/UpgradeHelper.h"
#include "game/waves/EnemyManager.h"
#include "game/world/GameManager.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

/// The whole game on a fresh save, made stronger by taps: upgrades, power-ups and blessings.
class UpgradesInTheGame : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::ResetErrorCount();
        app::Options options;
        options.dataDir = dir.Path().string();
        options.seed = 7;
        driver = std::make_unique<playtest::Driver>(options);
        driver->SkipTutorial();
        for (int i = 0; i < 600 && !Loaded(); ++i) driver->Advance(0.1);
        ASSERT_TRUE(Loaded());
        driver->Advance(3);
        Save().money = 100000;
        Save().gems = 1000;
        game::GameManager::Instance->buildingSlots.front()->BuyTower();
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
    static game::SaveData& Save() { return game::DataManager::Instance->data; }
    static game::Tower& FirstTower() {
        for (engine::Object* child : game::GameManager::Instance->buildingContainer->children())
            if (auto* tower = child->GetComponent<game::Tower>(); tower && child->activeSelf())
                return *tower;
        throw std::runtime_error("no tower");
    }
    static int LevelOf(const char* key) {
        return game::UpgradeHelper::GetLevel(Save().upgradeData, key);
    }
    static bool Open(game::UIPopup* game::PopupManager::*popup) {
        const game::UIPopup* shown = game::PopupManager::Instance.get()->*popup;
        return shown && shown->IsOpen();
    }
    /// The power-up bars show once their lesson is behind the player.
    static void PowerupLessonDone() {
        for (int step = 1; step <= 8; ++step) Save().doneTutorials.push_back(step);
    }
    /// Taps the reachable item whose path ends so (the n-th of them), as a finger would.
    void TapItem(const std::string& end, int nth = 0) {
        const playtest::Driver::Json ui = driver->Ui();
        for (const auto& item : ui["items"]) {
            const std::string path = item["path"];
            if (path.ends_with(end) && nth-- == 0) {
                driver->Tap({item["x"].get<float>(), item["y"].get<float>()});
                driver->Advance(0.5);
                return;
            }
        }
        ADD_FAILURE() << "nothing to tap at " << end;
    }
    void StartWave() {
        TapItem("ButtonStartWave");
        driver->Advance(1);
    }

    testsupport::TempDir dir;
    std::unique_ptr<playtest::Driver> driver;
};

TEST_F(UpgradesInTheGame, ATowerUpgradeBoughtInTheMenuReachesTheStandingTower) {
    const float range = FirstTower().range;
    TapItem("ButtonUpgradeTowers");
    ASSERT_TRUE(Open(&game::PopupManager::popupUpgradeMenu));
    TapItem("Rows/UpgradeRow/ButtonBuy");  // the first row: range
    EXPECT_EQ(LevelOf("tower_range"), 1);
    EXPECT_GT(FirstTower().range, range);
    ASSERT_TRUE(Open(&game::PopupManager::popupUpgrade));
    TapItem("ButtonClaim");
    TapItem("UpgradeMenu/Frame/ButtonClose");
    EXPECT_FALSE(Open(&game::PopupManager::popupUpgradeMenu));

    TapItem("ButtonUpgradeWall");
    const int wall = LevelOf("wall_hp");
    TapItem("UpgradeWall/Frame/Content/Rows/UpgradeRow/ButtonBuy");
    EXPECT_EQ(LevelOf("wall_hp"), wall + 1);
}

TEST_F(UpgradesInTheGame, DrumsTripleTheDamageForTheirTime) {
    PowerupLessonDone();
    Save().powerupUnlocked.emplace_back("battle_drums");
    game::GamePowerupManager::Instance->powerups->UpdateValues();
    StartWave();
    const float damage = FirstTower().damage;
    TapItem("PowerupsBattle/PowerupCell", 2);  // the third: the drums
    EXPECT_FLOAT_EQ(FirstTower().damage, 3 * damage);
    driver->Advance(9);
    EXPECT_FLOAT_EQ(FirstTower().damage, damage);
}

TEST_F(UpgradesInTheGame, ABlessingBoughtAtTheStartActsThroughTheWave) {
    game::DataManager::Instance->gm()->settings.blessingAfterWave = 0;
    game::DataManager::Instance->gm()->blessingCost = {40};
    for (auto& blessing : game::DataManager::Instance->gm()->blessings)
        blessing.chance = blessing.id == "double_coins" ? 1 : 0;
    StartWave();
    ASSERT_TRUE(Open(&game::PopupManager::popupBooster));
    EXPECT_TRUE(game::EnemyManager::Instance->blessingOption);
    const float money = Save().money;
    TapItem("UIBoosterSelect/Frame/Content/ButtonBuy");
    driver->Advance(1);
    EXPECT_FLOAT_EQ(Save().money, money - 40);
    EXPECT_FALSE(Open(&game::PopupManager::popupBooster));
    EXPECT_FALSE(game::EnemyManager::Instance->blessingOption);
    EXPECT_FLOAT_EQ(game::GamePowerupManager::Instance->blessingCoinsBonus, 2);
}

}  // namespace
