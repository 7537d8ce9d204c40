#include "Driver.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/widgets/Text.h"
#include "game/buildings/BuildingSlot.h"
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
#include "game/services/AdsManager.h"
#include "game/wall/WallManager.h"
#include "game/waves/EnemyManager.h"
#include "game/world/GameManager.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace {

/// The whole game on a fresh save, with a few towers up, played by taps.
class RewardPopupsInTheGame : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::ResetErrorCount();
        app::Options options;
        options.dataDir = dir.Path().string();
        options.seed = 7;
        driver = std::make_unique<playtest::Driver>(options);
        driver->SkipTutorial();
        // The merge button from the first wave on.
        ASSERT_NE(game::DataManager::Instance->gm(), nullptr);
        game::DataManager::Instance->gm()->settings.autoMergeWave = 0;
        for (int i = 0; i < 600 && !Loaded(); ++i) driver->Advance(0.1);
        ASSERT_TRUE(Loaded());
        driver->Advance(1);
        game::DataManager::Instance->data.money = 1000;
        for (std::size_t i = 0; i < 5; ++i)
            game::GameManager::Instance->buildingSlots[i * 2]->BuyTower();
        driver->Advance(2);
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
    static std::string TextAt(const std::string& path) {
        const engine::Object* object = engine::World::Get().activeScene()->Find(path);
        const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "";
    }
    static game::PopupManager& Popups() { return *game::PopupManager::Instance.get(); }
    /// Taps the reachable item whose path ends so, as a finger would; false when none is.
    bool TapItem(const std::string& end) {
        const playtest::Driver::Json ui = driver->Ui();
        for (const auto& item : ui["items"]) {
            const std::string path = item["path"];
            if (path.ends_with(end)) {
                driver->Tap({item["x"].get<float>(), item["y"].get<float>()});
                return true;
            }
        }
        return false;
    }
    void StartWave() {
        ASSERT_TRUE(TapItem("ButtonStartWave"));
        driver->Advance(1);
        ASSERT_TRUE(game::EnemyManager::Instance->waveActive);
    }
    /// Plays on until the stand-in ad network has an ad ready, which takes a moment of real time.
    bool WaitForAnAd() {
        for (int i = 0; i < 100 && !game::AdsManager::Instance->IsAvailable(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            driver->Advance(0.1);
        }
        return game::AdsManager::Instance->IsAvailable();
    }
    /// Plays on until the item can be tapped, as a player waits for a button to come back, and
    /// taps it; false when it does not within the game time.
    bool TapWhenShown(const std::string& end, double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.2) {
            if (TapItem(end)) return true;
            driver->Advance(0.2);
        }
        return TapItem(end);
    }
    /// The stand-in ad card counts down on the wall clock; then its finish button pays.
    bool WatchTheAdToItsEnd() {
        std::this_thread::sleep_for(std::chrono::milliseconds(5200));
        driver->Advance(0.5);
        return TapItem("AdCard/Frame/ButtonFinish");
    }
    /// Plays until the popup opens; false when it does not within the time.
    bool PlayUntilOpen(const game::UIPopup* popup, double seconds) {
        for (double played = 0; played < seconds && !popup->IsOpen(); played += 0.5)
            driver->Advance(0.5);
        driver->Advance(0.5);  // the opening motion
        return popup->IsOpen();
    }

    testsupport::TempDir dir;
    std::unique_ptr<playtest::Driver> driver;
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

}  // namespace
