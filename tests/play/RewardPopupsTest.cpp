#include "PlayedGame.h"
#include "game/buildings/BuildingSlot.h"
#include "game/config/GameData.h"
#include "game/data/DataManager.h"
#include "game/hud/EnemyUIManager.h"
#include "game/menus/DeathModePopup.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UIPopupGameOver.h"
#include "game/menus/UIPopupNewEnemies.h"
#include "game/menus/UIPopupRewardMenu.h"
#include "game/menus/UIRewardCell.h"
#include "game/menus/UpgradePopup.h"
#include "game/powerups/GamePowerupManager.h"
#include "game/wall/WallManager.h"
#include "game/waves/EnemyManager.h"
#include "game/world/GameManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// The whole game on a fresh save, with a few towers up, played by taps.
class RewardPopupsInTheGame : public playing::PlayedGame {
protected:
    void SetUp() override {
        PlayedGame::SetUp();
        // The merge button from the first wave on.
        ASSERT_NO_FATAL_FAILURE(
            Boot(7, [](game::GameData& config) { config.settings.autoMergeWave = 0; }));
        driver->Advance(1);
        Save().money = 1000;
        for (std::size_t i = 0; i < 5; ++i) Game().buildingSlots[i * 2]->BuyTower();
        driver->Advance(2);
    }

    static game::PopupManager& Popups() { return *game::PopupManager::Instance.get(); }
    void StartWave() {
        ASSERT_TRUE(TapItem("ButtonStartWave"));
        driver->Advance(1);
        ASSERT_TRUE(game::EnemyManager::Instance->waveActive);
    }
    /// Plays until the popup opens; false when it does not within the time.
    bool PlayUntilOpen(const game::UIPopup* popup, double seconds) {
        for (double played = 0; played < seconds && !popup->IsOpen(); played += 0.5)
            driver->Advance(0.5);
        driver->Advance(0.5);  // the opening motion
        return popup->IsOpen();
    }
};

TEST_F(RewardPopupsInTheGame, AWonWaveOffersThreeRewardsAndTheTappedOneIsGiven) {
    StartWave();
    game::UIPopupRewardMenu* menu = game::EnemyUIManager::Instance->popupRewardMenu;
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(PlayUntilOpen(menu, 180)) << "the first wave was not won";

    // Every cell shows a reward; the gems are always among them.
    int gemsCell = -1;
    for (int i = 0; i < 3; ++i) {
        const std::string cell =
            "PopupRewardMenu/Frame/Content/RewardCell_" + std::to_string(i + 1);
        EXPECT_FALSE(TextAt("Canvas/" + cell + "/Title").empty()) << cell;
        EXPECT_FALSE(TextAt("Canvas/" + cell + "/Badge/Text").empty()) << cell;
        if (menu->rewardCells[i]->rewardItem.id == "gems") gemsCell = i;
    }
    ASSERT_GE(gemsCell, 0);
    const std::string chosen = "RewardCell_" + std::to_string(gemsCell + 1);
    ASSERT_TRUE(TapItem(chosen));
    EXPECT_EQ(menu->activeCell, menu->rewardCells[gemsCell]);
    EXPECT_TRUE(Shown("Canvas/PopupRewardMenu/Frame/Content/" + chosen + "/Check"));

    const float gems = game::DataManager::Instance->data.gems;
    const float amount = menu->rewardCells[gemsCell]->rewardItem.amount;
    ASSERT_TRUE(TapItem("PopupRewardMenu/Frame/Content/ButtonClaim"));
    driver->Advance(0.5);
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(game::EnemyManager::Instance->waveActive) << "the game is back between waves";

    // The reward popup shows the gems, already credited; claiming it closes it.
    ASSERT_TRUE(Popups().popupUpgrade->IsOpen());
    EXPECT_TRUE(Shown("Canvas/UpgradePopup/Frame/Content/StateGems"));
    EXPECT_FLOAT_EQ(game::DataManager::Instance->data.gems, gems + amount);
    ASSERT_TRUE(TapItem("UpgradePopup/Frame/Content/ButtonClaim"));
    driver->Advance(1);
    EXPECT_FALSE(Popups().popupUpgrade->IsOpen());
    EXPECT_FLOAT_EQ(game::DataManager::Instance->data.gems, gems + amount) << "credited once";
    EXPECT_TRUE(Shown("Canvas/ButtonStartContainer/ButtonStartWave"));
}

TEST_F(RewardPopupsInTheGame, TheFallenWallOffersRetryAndTheBonusesGoOnToTheSpecialButton) {
    StartWave();
    game::UIPopupGameOver* screen = game::EnemyUIManager::Instance->levelEnd;
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(WaitForAnAd());
    game::WallManager::Instance->DamageWall(game::WallManager::Instance->maxWallHealth * 2);
    ASSERT_TRUE(PlayUntilOpen(screen, 5));
    EXPECT_TRUE(Shown("Canvas/PopupGameOver/Frame/Content/ButtonRetry"));
    EXPECT_FALSE(Shown("Canvas/PopupGameOver/Frame/Content/ButtonContinue"));
    EXPECT_FALSE(Shown("Canvas/PopupGameOver/Frame/ButtonClose")) << "no way out but the buttons";
    EXPECT_TRUE(Shown("Canvas/PopupGameOver/Frame/Content/ButtonBonus"));
    EXPECT_FALSE(Shown("Canvas/PopupGameOver/Frame/Content/NoAds"));
    EXPECT_EQ(TextAt("Canvas/PopupGameOver/Frame/Content/Bonus/RewardCell_1/Title"), "Repair");

    // Three ads watched to their end from the bonus button: the repair, the refill and the fire
    // rain; then only the special button.
    for (int ad = 0; ad < 3; ++ad) {
        ASSERT_TRUE(WaitForAnAd()) << ad;
        ASSERT_TRUE(TapWhenShown("PopupGameOver/Frame/Content/ButtonBonus", 3)) << ad;
        ASSERT_TRUE(WatchTheAdToItsEnd()) << ad;
        driver->Advance(0.5);
        EXPECT_EQ(Shown("Canvas/PopupGameOver/Frame/Content/ButtonContinue"), ad < 2) << ad;
    }
    EXPECT_EQ(TextAt("Canvas/PopupGameOver/Frame/Content/Bonus/Step/Text"), "3/3");
    EXPECT_FALSE(Shown("Canvas/PopupGameOver/Frame/Content/ButtonRetry"));
    EXPECT_TRUE(Shown("Canvas/PopupGameOver/Frame/Content/Special"));
    ASSERT_TRUE(TapItem("PopupGameOver/Frame/Content/ButtonSpecial"));
    driver->Advance(0.5);
    EXPECT_FALSE(screen->IsOpen());
    EXPECT_FALSE(game::GameManager::Instance->gameOver) << "the wave goes on";
    EXPECT_FALSE(game::GameManager::Instance->preventAttack);
    const game::GamePowerupManager* powerups = game::GamePowerupManager::Instance.get();
    ASSERT_TRUE(powerups && powerups->fireRain);
    EXPECT_TRUE(powerups->fireRain->activeInHierarchy()) << "the earned fire rain falls";
}

TEST_F(RewardPopupsInTheGame, RetryingLosesTheWave) {
    StartWave();
    game::UIPopupGameOver* screen = game::EnemyUIManager::Instance->levelEnd;
    game::WallManager::Instance->DamageWall(game::WallManager::Instance->maxWallHealth * 2);
    ASSERT_TRUE(PlayUntilOpen(screen, 5));
    EXPECT_NE(Shown("Canvas/PopupGameOver/Frame/Content/Bonus"),
              Shown("Canvas/PopupGameOver/Frame/Content/NoAds"))
        << "the bonuses, or a word that no ad is ready";
    ASSERT_TRUE(TapItem("PopupGameOver/Frame/Content/ButtonRetry"));
    driver->Advance(3);
    EXPECT_FALSE(screen->IsOpen());
    EXPECT_FALSE(game::EnemyManager::Instance->waveActive);
}

TEST_F(RewardPopupsInTheGame, TheDeathModeOfferAnswersOnceAndShowsTheNewFactor) {
    auto* offer = dynamic_cast<game::DeathModePopup*>(Popups().popupDeathMode);
    ASSERT_NE(offer, nullptr);
    offer->Setup();
    driver->Advance(0.5);
    EXPECT_EQ(TextAt("Canvas/PopupDeathMode/Frame/Content/Info/Text"), "x2 zombie health");
    ASSERT_TRUE(TapItem("PopupDeathMode/Frame/Content/ButtonAccept"));
    driver->Advance(0.5);
    EXPECT_FALSE(offer->IsOpen());
    EXPECT_FLOAT_EQ(game::DataManager::Instance->data.currentDeathModifier, 2);
    ASSERT_TRUE(Popups().popupUpgrade->IsOpen());
    EXPECT_TRUE(Shown("Canvas/UpgradePopup/Frame/Content/StateDeathMode"));

    // Closing the next offer declines it: the factor stays.
    ASSERT_TRUE(TapItem("UpgradePopup/Frame/ButtonClose"));
    driver->Advance(0.5);
    offer->Setup();
    driver->Advance(0.5);
    ASSERT_TRUE(TapItem("PopupDeathMode/Frame/ButtonClose"));
    driver->Advance(0.5);
    EXPECT_FALSE(offer->IsOpen());
    EXPECT_FLOAT_EQ(game::DataManager::Instance->data.currentDeathModifier, 2);
}

TEST_F(RewardPopupsInTheGame, TheNewZombieNoticeShowsOnlyThatKind) {
    auto* notice = dynamic_cast<game::UIPopupNewEnemies*>(Popups().popupNewEnemies);
    ASSERT_NE(notice, nullptr);
    notice->Setup("z3");
    driver->Advance(0.5);
    EXPECT_TRUE(Shown("Canvas/PopupNewEnemies/Frame/Content/Enemy_z3"));
    EXPECT_FALSE(Shown("Canvas/PopupNewEnemies/Frame/Content/Enemy_z2"));
    EXPECT_FALSE(TextAt("Canvas/PopupNewEnemies/Frame/Content/Name").empty());
    ASSERT_TRUE(TapItem("PopupNewEnemies/Frame/Content/ButtonOk"));
    driver->Advance(0.5);
    EXPECT_FALSE(notice->IsOpen());
}

TEST_F(RewardPopupsInTheGame, AutoMergesBoughtWithGemsFromTheMergeButton) {
    game::DataManager::Instance->data.autoMerges = 0;
    const float gems = game::DataManager::Instance->data.gems;
    ASSERT_TRUE(TapItem("ButtonAutoMerge"));
    driver->Advance(0.5);
    ASSERT_TRUE(Popups().popupAutoMerge->IsOpen());
    const game::Settings& settings = game::DataManager::Instance->gm()->settings;
    ASSERT_GE(gems, settings.autoMergeCostGem);
    ASSERT_TRUE(TapItem("PopupAutoMerge/Frame/Content/ButtonBuy"));
    driver->Advance(0.5);
    EXPECT_FALSE(Popups().popupAutoMerge->IsOpen());
    EXPECT_EQ(game::DataManager::Instance->data.autoMerges, settings.rewardAutoMerges);
    EXPECT_FLOAT_EQ(game::DataManager::Instance->data.gems, gems - settings.autoMergeCostGem);
    ASSERT_TRUE(Popups().popupUpgrade->IsOpen());
    EXPECT_TRUE(Shown("Canvas/UpgradePopup/Frame/Content/StateAutoMerge"));
}

// Out of merges and of gems, the player watches an ad from the merge button's offer: the merges
// arrive, and the merge button spends them on the field.
TEST_F(RewardPopupsInTheGame, AutoMergesWonByAnAdFromTheMergeButton) {
    Save().autoMerges = 0;
    Save().gems = 0;
    ASSERT_TRUE(TapItem("ButtonAutoMerge"));
    ASSERT_TRUE(Popups().popupAutoMerge->IsOpen());
    EXPECT_FALSE(TapEnabled("PopupAutoMerge/Frame/Content/ButtonBuy")) << "no gems to pay with";
    ASSERT_TRUE(WaitForAdButtons());
    ASSERT_TRUE(TapEnabled("PopupAutoMerge/Frame/Content/ButtonAd"));
    ASSERT_TRUE(AdCardShown());
    ASSERT_TRUE(WatchTheAdToItsEnd());
    driver->Advance(0.5);

    const int merges = Data().gm()->settings.rewardAutoMerges;
    EXPECT_EQ(Save().autoMerges, merges);
    EXPECT_FLOAT_EQ(Save().gems, 0);
    EXPECT_FALSE(Popups().popupAutoMerge->IsOpen());
    ASSERT_TRUE(Popups().popupUpgrade->IsOpen());
    EXPECT_TRUE(Shown("Canvas/UpgradePopup/Frame/Content/StateAutoMerge"));
    ASSERT_TRUE(TapItem("UpgradePopup/Frame/Content/ButtonClaim"));
    driver->Advance(1);

    ASSERT_TRUE(TapItem("ButtonAutoMerge"));
    EXPECT_FALSE(Popups().popupAutoMerge->IsOpen()) << "merges are left";
    EXPECT_EQ(Save().autoMerges, merges - 1) << "one spent on a pair";
}

// A cell chosen by the menu itself, not by a finger on the cell, carries the only check mark,
// and the claim hands over that cell's reward alone.
TEST_F(RewardPopupsInTheGame, TheCellTheMenuSelectsIsTheOneClaimed) {
    // A preselected small purse beside two large ones.
    Data().gm()->victory.rewards = {{"gems", 5, "main.gems", "+{0}", 1, true, false},
                                    {"gems", 40, "main.gems", "+{0}", 1, false, true}};
    StartWave();
    game::UIPopupRewardMenu* menu = game::EnemyUIManager::Instance->popupRewardMenu;
    ASSERT_TRUE(PlayUntilOpen(menu, 180)) << "the first wave was not won";
    ASSERT_NE(menu->activeCell, nullptr);
    ASSERT_FLOAT_EQ(menu->activeCell->rewardItem.amount, 5);

    int chosen = -1;
    for (int i = 0; i < 3 && chosen < 0; ++i)
        if (menu->rewardCells[i] != menu->activeCell) chosen = i;
    menu->ToggleCheckmark(menu->rewardCells[chosen]);
    driver->Advance(0.5);
    EXPECT_EQ(menu->activeCell, menu->rewardCells[chosen]);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Shown("Canvas/PopupRewardMenu/Frame/Content/RewardCell_" + std::to_string(i + 1) +
                        "/Check"),
                  i == chosen)
            << "cell " << i + 1;

    const float gems = Save().gems;
    ASSERT_TRUE(TapItem("PopupRewardMenu/Frame/Content/ButtonClaim"));
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FLOAT_EQ(Save().gems, gems + 40);
}

// A won wave that opens the next level before this one is done only marks the map button: the
// map waits for the player, and opening it clears the mark.
TEST_F(RewardPopupsInTheGame, AWinThatOpensTheNextLevelEarlyMarksTheMapButton) {
    Data().curLevel->unlockNext = 1;
    ASSERT_GT(Data().curLevel->wavesPlan.size(), 1u) << "the level goes on after its first wave";
    EXPECT_FALSE(Shown("Canvas/LeftIdle/ButtonMap")) << "one level open: no map yet";
    StartWave();
    game::UIPopupRewardMenu* menu = game::EnemyUIManager::Instance->popupRewardMenu;
    ASSERT_TRUE(PlayUntilOpen(menu, 180)) << "the first wave was not won";
    ASSERT_TRUE(TapItem("PopupRewardMenu/Frame/Content/ButtonClaim"));
    ASSERT_TRUE(TapItem("UpgradePopup/Frame/Content/ButtonClaim"));
    driver->Advance(2);

    EXPECT_EQ(Save().unlockedMapLevel, 2);
    EXPECT_FALSE(Data().IsLevelCompleted(&*Data().curLevel));
    EXPECT_FALSE(Popups().popupMap->IsOpen()) << "the map waits for the player";
    EXPECT_TRUE(Shown("Canvas/LeftIdle/ButtonMap/Alert"));
    ASSERT_TRUE(TapItem("LeftIdle/ButtonMap"));
    EXPECT_TRUE(Popups().popupMap->IsOpen());
    EXPECT_TRUE(Shown("Canvas/PopupMap/Frame/ButtonClose")) << "opened by the player";
    EXPECT_FALSE(Shown("Canvas/LeftIdle/ButtonMap/Alert"));
}

}  // namespace
