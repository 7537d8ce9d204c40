/*
 * Drives the quests menu through rows built from a registered template and compares the widgets
 * with the player's save. The fixture adds the menu to the reward scene and installs two quests,
 * then a test writes kills and reached steps into the save, opens the menu and presses a row's
 * claim button. The save has to be filled before opening, because the row is worked out from it
 * when the menu becomes active and again on a claim.
 */
#include "engine/scene/World.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/menus/QuestMenu.h"
#include "game/rewards/RewardFixture.h"

namespace {

using rewardtest::Json;

// Ties the template registered with the world to the menu's questTemplate; both must use the same
// name or the menu cannot create its rows.
constexpr const char* kRow = "TestQuestRow";

// A bare quest row: its texts, bar, badges and claim button.
engine::Object& BuildRow(engine::Scene& scene, engine::Object* parent) {
    engine::Object& row = scene.CreateObject("QuestRow", parent);
    auto& cell = row.AddComponent<game::QuestCell>();
    auto text = [&](const char* name) {
        return &scene.CreateObject(name, &row).AddComponent<engine::Text>();
    };
    cell.textDesc = text("Description");
    cell.progressText = text("Progress");
    cell.textReward = text("Reward");
    cell.progressFill = &scene.CreateObject("Fill", &row).AddComponent<engine::Image>();
    cell.imageReward = &scene.CreateObject("RewardIcon", &row).AddComponent<engine::Image>();
    cell.checkmark = &scene.CreateObject("Checkmark", &row);
    cell.badgeClaim = &scene.CreateObject("BadgeClaim", &row);
    cell.badgeReward = &scene.CreateObject("BadgeReward", &row);
    cell.buttonClaim = &scene.CreateObject("Claim", &row).AddComponent<engine::Button>();
    return row;
}

/// The reward fixture with the quests menu, and two quests: kills with goals 10, 50 and 100,
/// and waves with one goal.
class QuestMenuTest : public rewardtest::RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        engine::World::Get().RegisterTemplate(kRow, BuildRow);
        // The builder set by the base fixture is copied into the lambda before extraScene is
        // overwritten, so it still runs first. Capturing extraScene by reference would make the
        // lambda call itself.
        extraScene = [rewards = extraScene](engine::Scene& scene, engine::Object& managers) {
            rewards(scene, managers);
            engine::Object& root = scene.CreateObject("Quests", &managers);
            auto& menu = root.AddComponent<game::QuestMenu>();
            menu.questTemplate = kRow;
            menu.container = &scene.CreateObject("Rows", &root);
            // Starts hidden so that Open brings about a real activation, which is what fills the
            // rows.
            root.SetActive(false);
            managers.GetComponent<game::PopupManager>()->popupQuestMenu = &menu;
        };
        Start([](Json& json) {
            // A step is identified by its position in this list: for the kills, step 0 has goal
            // 10, step 1 goal 50 and step 2 goal 100. Only the middle step offers both gems and
            // gold.
            json["game_data"]["quests"] = {
                {"zombie_killed",
                 {{"description", ""},
                  {"steps",
                   {{{"goal", 10}, {"gems", 1}, {"gold", 0}},
                    {{"goal", 50}, {"gems", 2}, {"gold", 20}},
                    {{"goal", 100}, {"gems", 3}, {"gold", 0}}}}}},
                {"wave_reached",
                 {{"description", ""}, {"steps", {{{"goal", 1}, {"gems", 4}, {"gold", 0}}}}}}};
        });
    }

    game::QuestMenu& Menu() { return *dynamic_cast<game::QuestMenu*>(Popups().popupQuestMenu); }
    game::QuestCell& Row(std::size_t i) { return *Menu().cells.at(i); }
    // Activates the menu and runs one frame, so the rows exist and are filled before a test reads
    // them.
    void Open() {
        Menu().object().SetActive(true);
        Step(1);
    }
    // Appends a record, so the order of calls is the order of questData, which the tests index
    // directly. The step is zero-based.
    void Reached(const char* id, int step, bool claimed) {
        Save().questData.push_back({.questId = id, .step = step, .claimed = claimed});
    }
};

TEST_F(QuestMenuTest, AWaitingStepShowsItsGoalFullUntilClaimedThenTheNextStep) {
    // 60 kills pass the goals 10 and 50 but not 100. Step 0 is already claimed and step 1 waits,
    // so the row must stay at 50/50 instead of running ahead to 60/100.
    Save().killedZombies = 60;
    Reached("zombie_killed", 0, true);
    Reached("zombie_killed", 1, false);
    Open();
    ASSERT_EQ(Menu().cells.size(), 2u);
    game::QuestCell& kills = Row(0);
    EXPECT_EQ(kills.progressText->text(), "50/50");
    EXPECT_FLOAT_EQ(kills.progressFill->fillAmount, 1);
    EXPECT_EQ(kills.textReward->text(), "20");  // coins before gems
    EXPECT_TRUE(kills.badgeClaim->activeSelf());
    EXPECT_FALSE(kills.badgeReward->activeSelf());
    EXPECT_TRUE(kills.buttonClaim->interactable);

    const float money = Save().money;
    const float gems = Save().gems;
    // Claiming step 1 moves the row to step 2 in the same call, without another frame: 60 of 100
    // gives a fill of 0.6, and the reward is 3 gems because that step has no gold.
    kills.Claim();
    EXPECT_FLOAT_EQ(Save().money, money + 20);
    EXPECT_FLOAT_EQ(Save().gems, gems);  // a step with both pays only the coins
    EXPECT_TRUE(Save().questData[1].claimed);
    EXPECT_EQ(kills.progressText->text(), "60/100");
    EXPECT_FLOAT_EQ(kills.progressFill->fillAmount, 0.6f);
    EXPECT_EQ(kills.textReward->text(), "3");
    EXPECT_FALSE(kills.buttonClaim->interactable);
    EXPECT_TRUE(kills.badgeReward->activeSelf());
}

TEST_F(QuestMenuTest, StepsReachedTogetherAreClaimedOldestFirstOnePerPress) {
    Save().killedZombies = 120;
    for (int step = 0; step < 3; ++step) Reached("zombie_killed", step, false);
    Open();
    game::QuestCell& kills = Row(0);
    const float gems = Save().gems;
    for (int press = 0; press < 3; ++press) {
        kills.Claim();
        // Closes the reward popup and lets two frames pass, so the next press does not start with
        // the previous reward still open.
        RewardPopup().Hide();
        Step(2);
    }
    // The steps pay 1 gem, 20 coins and 3 gems. The 2 gems of the middle step are left out because
    // its coins take precedence, so the gems rise by 4.
    EXPECT_FLOAT_EQ(Save().gems, gems + 1 + 3);
    for (const auto& record : Save().questData) EXPECT_TRUE(record.claimed);
    // Everything reached and claimed: the check mark and a full bar at the last goal.
    EXPECT_TRUE(kills.checkmark->activeSelf());
    EXPECT_FALSE(kills.buttonClaim->object().activeSelf());
    EXPECT_EQ(kills.progressText->text(), "100/100");
    // Nothing left to claim: a press only refreshes the row.
    const float after = Save().gems;
    kills.Claim();
    EXPECT_FLOAT_EQ(Save().gems, after);
}

TEST_F(QuestMenuTest, RowsFollowTheConfiguredQuestsAndAreReused) {
    Open();
    ASSERT_EQ(Menu().cells.size(), 2u);
    EXPECT_EQ(Row(1).id, "wave_reached");
    EXPECT_EQ(Row(1).progressText->text(), "0/1");
    // The address is kept, not the id, because a row destroyed and rebuilt would carry the same id
    // and only the address would tell them apart.
    game::QuestCell* first = &Row(0);
    Menu().object().SetActive(false);
    Open();
    EXPECT_EQ(Menu().cells.size(), 2u);
    EXPECT_EQ(&Row(0), first);
}

}  // namespace
