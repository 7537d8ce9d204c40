#include "Driver.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/data/DataManager.h"
#include "game/services/AdsManager.h"
#include "game/world/GameManager.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace {

/// The whole game on a fresh save, with the desktop's stand-in ads on the real clock, played by
/// taps.
class AdsInTheGame : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::ResetErrorCount();
        app::Options options;
        options.dataDir = dir.Path().string();
        options.seed = 7;
        driver = std::make_unique<playtest::Driver>(options);
        driver->SkipTutorial();
        // The boost menu from the first wave on.
        ASSERT_NE(game::DataManager::Instance->gm(), nullptr);
        game::DataManager::Instance->gm()->settings.boostWave = 0;
        for (int i = 0; i < 600 && !Loaded(); ++i) driver->Advance(0.1);
        ASSERT_TRUE(Loaded());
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
    static game::SaveData& Save() { return game::DataManager::Instance->data; }
    static bool Shown(const std::string& path) {
        const engine::Object* object = engine::World::Get().activeScene()->Find(path);
        return object && object->activeInHierarchy();
    }
    static bool CardShown() {
        const engine::Object* card = game::AdsManager::Instance->object().FindChild("AdCard");
        return card && card->activeInHierarchy();
    }
    /// Whether a finger can reach an item whose path ends so.
    bool Reachable(const std::string& end) const {
        const playtest::Driver::Json ui = driver->Ui();
        for (const auto& item : ui["items"])
            if (item["path"].get<std::string>().ends_with(end)) return true;
        return false;
    }
    void TapItem(const std::string& end) {
        const playtest::Driver::Json ui = driver->Ui();
        for (const auto& item : ui["items"])
            if (item["path"].get<std::string>().ends_with(end)) {
                driver->Tap({item["x"].get<float>(), item["y"].get<float>()});
                driver->Advance(0.5);
                return;
            }
        ADD_FAILURE() << "nothing to tap at " << end << " in " << ui["items"].dump();
    }
    /// The stand-in network loads and counts down on the wall clock.
    void WaitReal(std::chrono::milliseconds time) {
        const auto end = std::chrono::steady_clock::now() + time;
        while (std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            driver->Advance(0.05);
        }
    }
    void WaitForAd() {
        for (int i = 0; i < 60 && !game::AdsManager::Instance->IsAvailable(); ++i)
            WaitReal(std::chrono::milliseconds(100));
        ASSERT_TRUE(game::AdsManager::Instance->IsAvailable());
        driver->Advance(1.1);  // the ad buttons look for an ad once a second
    }

    testsupport::TempDir dir;
    std::unique_ptr<playtest::Driver> driver;
};

TEST_F(AdsInTheGame, ABoostIsBoughtAndABoostAdWatchedOnTheCardByTaps) {
    TapItem("LeftIdle/ButtonBoost");
    ASSERT_TRUE(Shown("Canvas/PopupBoost"));
    TapItem("PopupBoost/Frame/Content/ButtonBuy");
    EXPECT_TRUE(Save().boostFreeClaimed);
    EXPECT_GT(Save().boostTimer, 0);
    TapItem("UpgradePopup/Frame/Content/ButtonClaim");
    const int marks = Save().boostBonusCount;

    // The first ad is closed before its end: nothing is paid, and the game goes on.
    WaitForAd();
    TapItem("PopupBoost/Frame/Content/ButtonWatch");
    ASSERT_TRUE(CardShown());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(Reachable("LeftIdle/ButtonBoost")) << "the card covers the interface";
    TapItem("AdCard/Frame/ButtonClose");
    EXPECT_FALSE(CardShown());
    EXPECT_GT(engine::Time::timeScale(), 0);
    EXPECT_EQ(Save().boostBonusCount, marks);

    // The second is watched to its end.
    WaitForAd();
    TapItem("PopupBoost/Frame/Content/ButtonWatch");
    ASSERT_TRUE(CardShown());
    EXPECT_FALSE(Reachable("AdCard/Frame/ButtonFinish")) << "not before the countdown";
    WaitReal(std::chrono::milliseconds(5200));
    TapItem("AdCard/Frame/ButtonFinish");
    EXPECT_FALSE(CardShown());
    EXPECT_EQ(Save().boostBonusCount, marks + 1);
}

}  // namespace
