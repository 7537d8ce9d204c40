/*
 * Drives a three-cell reward menu through set-up, a single claim and a give-all, then reads the
 * outcome from the queued rewards, the save and the cells' visibility. The fixture adds the menu
 * by extending extraScene, which has to happen before Start, and the tests reach it afterwards
 * through the EnemyUIManager singleton. A test that needs a known reward table replaces it in the
 * callback it passes to Start.
 */
#include "game/hud/EnemyUIManager.h"
#include "game/menus/UIPopupMap.h"
#include "game/menus/UIPopupRewardMenu.h"
#include "game/menus/UIRewardCell.h"
#include "game/rewards/RewardFixture.h"

namespace {

using rewardtest::Json;
using rewardtest::RewardTest;

/// The victory menu with three bare cells, over the reward fixture.
class VictoryMenuTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        // The init-capture copies the old hook before the assignment replaces it. Captured by
        // reference, the new hook would call itself without end.
        extraScene = [scene = extraScene](engine::Scene& s, engine::Object& managers) {
            scene(s, managers);
            auto& hud = managers.AddComponent<game::EnemyUIManager>();
            engine::Object& root = s.CreateObject("Victory", &managers);
            auto& menu = root.AddComponent<game::UIPopupRewardMenu>();
            for (int i = 0; i < 3; ++i)
                menu.rewardCells.push_back(&s.CreateObject(fmt::format("Cell_{}", i), &root)
                                                .AddComponent<game::UIRewardCell>());
            root.SetActive(false);
            hud.popupRewardMenu = &menu;
        };
    }
    game::UIPopupRewardMenu& Menu() { return *game::EnemyUIManager::Instance->popupRewardMenu; }
    static Json Reward(const std::string& id, float amount, float chance, bool isDefault) {
        return {{"id", id},          {"amount", amount}, {"title", "main.gems"},
                {"badge", "+{0}"},   {"chance", chance}, {"default", isDefault},
                {"duplicate", false}};
    }
};

TEST_F(VictoryMenuTest, AClaimGivesTheSelectedRewardOnceAndAnAdGivesEveryOne) {
    Start();
    // A baseline, so the last check holds whatever balance the save starts with.
    const float gems = Save().gems;
    Menu().Setup();
    ASSERT_TRUE(Menu().IsOpen());
    ASSERT_NE(Menu().activeCell, nullptr);
    EXPECT_EQ(Menu().activeCell->rewardItem.id, "gems") << "the table's default";

    // The player picks the last cell and claims it twice.
    game::UIRewardCell& picked = *Menu().rewardCells.back();
    picked.Activate();
    EXPECT_EQ(Menu().activeCell, &picked);
    Menu().Claim();
    // A second grant would make the queue size below 2.
    Menu().Claim();
    EXPECT_FALSE(Menu().IsOpen());
    ASSERT_EQ(Popups().rewards.size(), 1U);
    EXPECT_EQ(Popups().rewards[0].id, picked.rewardItem.id);
    EXPECT_TRUE(Popups().rewards[0].rewarded);

    // Another win, then the ad: all three rewards, in cell order.
    while (RewardPopup().IsOpen()) CloseRewardPopup();
    // The loop above has emptied the queue, so the count of 3 below belongs to this win alone.
    Menu().Setup();
    Menu().GiveRewards(false);
    ASSERT_EQ(Popups().rewards.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Popups().rewards[i].id, Menu().rewardCells[i]->rewardItem.id);
    while (RewardPopup().IsOpen()) CloseRewardPopup();
    EXPECT_FALSE(Popups().HasPendingRewards());
    // Just a lower bound, since the amounts depend on what the table put in the cells.
    EXPECT_GE(Save().gems, gems + 1);
}

// A table that cannot fill three cells offers what it has, hides the rest, and checks the first.
TEST_F(VictoryMenuTest, AShortTableLeavesCellsEmptyAndSelectsTheFirst) {
    Start([](Json& json) {
        // The one entry has its default flag off, so the selection has to fall back to cell 0.
        json["game_data"]["victory"] = {{"rewards", Json::array({Reward("gems", 2, 0.5f, false)})}};
    });
    Menu().Setup();
    EXPECT_TRUE(Menu().rewardCells[0]->object().activeSelf());
    EXPECT_FALSE(Menu().rewardCells[1]->object().activeSelf());
    EXPECT_FALSE(Menu().rewardCells[2]->object().activeSelf());
    EXPECT_EQ(Menu().activeCell, Menu().rewardCells[0]);

    const float gems = Save().gems;
    Menu().Claim();
    EXPECT_EQ(Save().gems, gems + 2);
}

// A completed level's map waits for the victory menu, and comes when it closes even though the
// claimed reward showed nothing.
TEST_F(VictoryMenuTest, TheMapWantedAfterTheRewardsOpensWhenTheMenuCloses) {
    // Wraps the hook that SetUp already wrapped. The base runs first because the PopupManager must
    // be on managers before its popupMap can be set.
    extraScene = [base = extraScene](engine::Scene& s, engine::Object& managers) {
        base(s, managers);
        engine::Object& root = s.CreateObject("Map", &managers);
        managers.GetComponent<game::PopupManager>()->popupMap =
            &root.AddComponent<game::UIPopupMap>();
        root.SetActive(false);
    };
    Start([](Json& json) {
        // Claiming this id opens no reward popup, so closing one can't be what brings up the map.
        json["game_data"]["victory"] = {
            {"rewards", Json::array({Reward("mystery", 1, 0.5f, true)})}};
    });
    Menu().Setup();
    // Set before the claim, because closing the menu uses the request up: the flag is false again
    // at the end.
    Popups().showMapAfterRewards = true;
    Menu().Claim();
    EXPECT_FALSE(Menu().IsOpen());
    EXPECT_FALSE(RewardPopup().IsOpen());
    EXPECT_TRUE(Popups().popupMap->IsOpen());
    EXPECT_FALSE(Popups().showMapAfterRewards);
}

}  // namespace
