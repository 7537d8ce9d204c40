#include "Driver.h"
#include "engine/core/Log.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/buildings/BuildingSlot.h"
#include "game/data/DataManager.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UIPopup.h"
#include "game/world/GameManager.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr float kFirstGoal = 50;  // coins: two towers

/// The whole game on a fresh save whose quests open at once and whose first spending goal is two
/// towers, played by taps.
class QuestsInTheGame : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::ResetErrorCount();
        app::Options options;
        options.dataDir = dir.Path().string();
        options.seed = 9;
        driver = std::make_unique<playtest::Driver>(options);
        driver->SkipTutorial();
        game::GameData& config = *game::DataManager::Instance->gm();
        config.settings.questsShowAfterWave = 0;
        game::QuestData* spending = config.quests.Find("coins_spent");
        ASSERT_NE(spending, nullptr);
        spending->steps.front().goal = kFirstGoal;
        for (int i = 0; i < 600 && !Loaded(); ++i) driver->Advance(0.1);
        ASSERT_TRUE(Loaded());
        driver->Advance(1);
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
    /// Taps the first reachable item whose path ends so and that takes presses; false when none.
    bool TapEnabled(const std::string& end) {
        const playtest::Driver::Json ui = driver->Ui();
        for (const auto& item : ui["items"]) {
            const std::string path = item["path"];
            if (path.ends_with(end) && item.value("enabled", false)) {
                driver->Tap({item["x"].get<float>(), item["y"].get<float>()});
                driver->Advance(0.5);
                return true;
            }
        }
        return false;
    }
    void TapSlot(int index) {
        const game::BuildingSlot& slot =
            *game::GameManager::Instance->buildingSlots.at(static_cast<std::size_t>(index));
        driver->Tap(engine::Camera::main()->WorldToScreenPoint(slot.object().position()));
        driver->Advance(0.5);
    }
    static std::size_t Steps(bool claimed) {
        return static_cast<std::size_t>(
            std::count_if(Save().questData.begin(), Save().questData.end(),
                          [&](const game::QuestSaveData& record) {
                              return record.questId && *record.questId == "coins_spent" &&
                                     record.claimed == claimed;
                          }));
    }

    testsupport::TempDir dir;
    std::unique_ptr<playtest::Driver> driver;
};

TEST_F(QuestsInTheGame, SpendingCoinsReachesAStepThatIsClaimedFromTheQuestsButton) {
    constexpr const char* kBadge = "Canvas/LeftIdle/ButtonQuests/Alert";
    ASSERT_TRUE(Shown("Canvas/LeftIdle/ButtonQuests")) << "the quests open from the first wave";
    EXPECT_FALSE(Shown(kBadge));
    const float spent = Save().spentCoins;

    TapSlot(0);
    EXPECT_EQ(Steps(false), 0u) << "one tower is not the goal yet";
    TapSlot(1);
    EXPECT_FLOAT_EQ(Save().spentCoins, spent + kFirstGoal);
    EXPECT_EQ(Steps(false), 1u);
    EXPECT_TRUE(Shown(kBadge));

    const float gems = Save().gems;
    ASSERT_TRUE(TapEnabled("LeftIdle/ButtonQuests"));
    ASSERT_TRUE(game::PopupManager::Instance->popupQuestMenu->IsOpen());
    EXPECT_FALSE(Shown(kBadge)) << "seen";
    ASSERT_TRUE(TapEnabled("QuestCell/ButtonClaim"));
    ASSERT_TRUE(TapEnabled("UpgradePopup/Frame/Content/ButtonClaim"));
    EXPECT_EQ(Steps(true), 1u);
    EXPECT_EQ(Steps(false), 0u);
    EXPECT_GT(Save().gems, gems);
    EXPECT_FALSE(TapEnabled("QuestCell/ButtonClaim")) << "nothing else to claim";
}

}  // namespace
