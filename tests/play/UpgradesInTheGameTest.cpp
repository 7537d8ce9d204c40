#include "PlayedGame.h"
#include "engine/scene/Object.h"
#include "game/buildings/BuildingSlot.h"
#include "game/buildings/Tower.h"
#include "game/config/GameData.h"
#include "game/data/DataManager.h"
#include "game/menus/PopupManager.h"
#include "game/menus/Powerups.h"
#include "game/menus/PowerupsIdle.h"
#include "game/menus/UIPopup.h"
#include "game/menus/UpgradePowerup.h"
#include "game/powerups/GamePowerupManager.h"
#include "game/upgrades/UpgradeHelper.h"
#include "game/waves/EnemyManager.h"
#include "game/world/GameManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

/// The whole game on a fresh save, made stronger by taps: upgrades, power-ups and blessings.
class UpgradesInTheGame : public playing::PlayedGame {
protected:
    void SetUp() override {
        PlayedGame::SetUp();
        ASSERT_NO_FATAL_FAILURE(Boot(7));
        driver->Advance(3);
        Save().money = 100000;
        Save().gems = 1000;
        Game().buildingSlots.front()->BuyTower();
        driver->Advance(3);
    }

    static game::Tower& FirstTower() {
        for (engine::Object* child : Game().buildingContainer->children())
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
    void StartWave() {
        Tap("ButtonStartWave");
        driver->Advance(1);
    }
};

TEST_F(UpgradesInTheGame, ATowerUpgradeBoughtInTheMenuReachesTheStandingTower) {
    const float range = FirstTower().range;
    Tap("ButtonUpgradeTowers");
    ASSERT_TRUE(Open(&game::PopupManager::popupUpgradeMenu));
    Tap("Rows/UpgradeRow/ButtonBuy");  // the first row: range
    EXPECT_EQ(LevelOf("tower_range"), 1);
    EXPECT_GT(FirstTower().range, range);
    ASSERT_TRUE(Open(&game::PopupManager::popupUpgrade));
    // The popup names the level just reached, the row the level it stands at counted from one:
    // bought from the start, the popup reads 1 and the row 2.
    EXPECT_EQ(TextAt("Canvas/UpgradePopup/Frame/Content/StateUpgrade/Tile/LevelBadge/Text"),
              "Level 1");
    EXPECT_EQ(TextAt("Canvas/UpgradeMenu/Frame/Content/Rows/UpgradeRow/Tile/Level/Text"),
              "Level 2");
    Tap("ButtonClaim");
    Tap("UpgradeMenu/Frame/ButtonClose");
    EXPECT_FALSE(Open(&game::PopupManager::popupUpgradeMenu));

    Tap("ButtonUpgradeWall");
    const int wall = LevelOf("wall_hp");
    Tap("UpgradeWall/Frame/Content/Rows/UpgradeRow/ButtonBuy");
    EXPECT_EQ(LevelOf("wall_hp"), wall + 1);
}

// The wall's button carries a badge while its next upgrade can be paid, and the wall's bar shows
// its level, one more for every five purchases.
TEST_F(UpgradesInTheGame, TheWallButtonAndBarShowWhatTheWallUpgradeCanDo) {
    const auto badge = [] { return Shown("Canvas/LeftMenu/ButtonUpgradeWall/Alert"); };
    Game().UpdateMoney();
    EXPECT_TRUE(badge());
    Save().money = 0;
    Game().UpdateMoney();
    EXPECT_FALSE(badge());

    EXPECT_EQ(TextAt("Canvas/WallHealth/Level/Text"), "1");
    Save().money = 100000;
    Tap("ButtonUpgradeWall");
    // Each purchase shows what it brought, and the fifth the wall's gift for its new level.
    for (int i = 0; i < 10 && LevelOf("wall_hp") < 5; ++i) {
        Tap("UpgradeWall/Frame/Content/Rows/UpgradeRow/ButtonBuy");
        while (TapItem("Frame/Content/ButtonClaim")) {
        }
    }
    EXPECT_EQ(LevelOf("wall_hp"), 5);
    EXPECT_EQ(TextAt("Canvas/WallHealth/Level/Text"), "2");
}

TEST_F(UpgradesInTheGame, DrumsTripleTheDamageForTheirTime) {
    PowerupLessonDone();
    Save().powerupUnlocked.emplace_back("battle_drums");
    game::GamePowerupManager::Instance->powerups->UpdateValues();
    StartWave();
    const float damage = FirstTower().damage;
    Tap("PowerupsBattle/PowerupCell", 2);  // the third: the drums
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
    Tap("UIBoosterSelect/Frame/Content/ButtonBuy");
    driver->Advance(1);
    EXPECT_FLOAT_EQ(Save().money, money - 40);
    EXPECT_FALSE(Open(&game::PopupManager::popupBooster));
    EXPECT_FALSE(game::EnemyManager::Instance->blessingOption);
    EXPECT_FLOAT_EQ(game::GamePowerupManager::Instance->blessingCoinsBonus, 2);
}

// The information button of an unlocked power-up's upgrades folds its description out and back,
// and the popup opens folded again.
TEST_F(UpgradesInTheGame, ThePowerupInformationFoldsOutAndIsFoldedAtTheNextOpening) {
    PowerupLessonDone();
    game::PowerupsIdle& list = *game::GamePowerupManager::Instance->powerupsIdle;
    for (const game::PowerupIdle* entry : list.powerups)
        Save().powerupUnlocked.push_back(entry->id);
    list.UpdateValues();
    driver->Advance(0.5);  // the unlocked looks take their places
    constexpr const char* kInfo = "Canvas/UpgradePowerup/Frame/Content/InfoDesc";
    const auto OpenIt = [this] {
        ASSERT_TRUE(Tap("PowerupsIdle/PowerupIdle"));
        ASSERT_TRUE(Open(&game::PopupManager::popupUpgradePowerup));
    };
    ASSERT_NO_FATAL_FAILURE(OpenIt());
    EXPECT_FALSE(Shown(kInfo));
    ASSERT_TRUE(Tap("UpgradePowerup/Frame/Content/ButtonInfo"));
    EXPECT_TRUE(Shown(kInfo));
    const auto& popup = dynamic_cast<const game::UpgradePowerup&>(
        *game::PopupManager::Instance->popupUpgradePowerup);
    EXPECT_EQ(TextAt(std::string(kInfo) + "/Text"),
              Data().translations.t("powerup.item." + popup.id + ".description"));
    ASSERT_TRUE(Tap("UpgradePowerup/Frame/Content/ButtonInfo"));
    EXPECT_FALSE(Shown(kInfo));

    ASSERT_TRUE(Tap("UpgradePowerup/Frame/Content/ButtonInfo"));
    ASSERT_TRUE(Tap("UpgradePowerup/Frame/ButtonClose"));
    EXPECT_FALSE(Open(&game::PopupManager::popupUpgradePowerup));
    ASSERT_NO_FATAL_FAILURE(OpenIt());
    EXPECT_FALSE(Shown(kInfo)) << "folded again";
}

}  // namespace
