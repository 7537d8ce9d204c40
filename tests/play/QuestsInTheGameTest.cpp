#include "PlayedGame.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/Object.h"
#include "game/buildings/BuildingSlot.h"
#include "game/config/GameData.h"
#include "game/data/DataManager.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UIPopup.h"
#include "game/world/GameManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr float kFirstGoal = 50;  // coins: two towers

/// The whole game on a fresh save whose quests open at once and whose first spending goal is two
/// towers, played by taps.
class QuestsInTheGame : public playing::PlayedGame {
protected:
    void SetUp() override {
        PlayedGame::SetUp();
        ASSERT_NO_FATAL_FAILURE(Boot(9, [](game::GameData& config) {
            config.settings.questsShowAfterWave = 0;
            game::QuestData* spending = config.quests.Find("coins_spent");
            ASSERT_NE(spending, nullptr);
            spending->steps.front().goal = kFirstGoal;
        }));
        driver->Advance(1);
    }

    void TapSlot(int index) {
        const game::BuildingSlot& slot = *Game().buildingSlots.at(static_cast<std::size_t>(index));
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
