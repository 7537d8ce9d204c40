/*
 * Reports scores and achievements to the local game services, opens the leaderboard and
 * achievement screens through the HUD's social buttons, and compares their rows with the
 * configuration tables and translations. The fixture boots a new install and swaps the game's
 * scene for a small one holding the managers, a canvas and the screens. The test can press buttons
 * only once that scene is up, the data is loaded and the social services are active.
 */
#include "engine/scene/Object.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "game/data/DataFixture.h"
#include "game/hud/EnemyUIManager.h"
#include "game/hud/SocialHelper.h"
#include "game/menus/PopupManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/popups/GameServicesScreen.h"
#include "scenes/popups/RatingScene.h"

#include <algorithm>
#include <string>

namespace datatest {
namespace {

// The battle's interface with just what the rating and the game services need.
void BuildBattleInterface(engine::Scene& scene) {
    // The motions are registered before the screens of this scene are built.
    scenes::kit::RegisterMotions();
    scene.CreateObject("GameManager").AddComponent<FakeGameScene>();
    engine::Object& managers = scene.CreateObject("HudManagers");
    managers.AddComponent<game::EnemyUIManager>();
    managers.AddComponent<game::PopupManager>();
    engine::Object& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    scenes::BuildRatingAndServices(scene);
}

// Finds screens and rows by their object names, so renaming an object under the canvas breaks the
// lookups here.
class GameServicesTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        Boot(NewInstall("player"));
        // Registered under the game's own scene name, so that the start-up that follows the boot
        // arrives in this reduced scene.
        engine::World::Get().RegisterScene("Game", BuildBattleInterface);
        // The interface manager appears when the scene above is built, so its instance shows that
        // the scene has been reached. Only then is the data manager asked whether loading is done.
        ASSERT_TRUE(StepUntil([] {
            return game::EnemyUIManager::Instance && game::DataManager::Instance->dataLoaded;
        }));
        ASSERT_TRUE(Data().SocialActivated());
    }
    scenes::GameServicesScreen& Screen(const std::string& name) {
        return *engine::World::Get()
                    .activeScene()
                    ->Find("Canvas/" + name)
                    ->GetComponent<scenes::GameServicesScreen>();
    }
    std::string RowText(const scenes::GameServicesScreen& screen, std::size_t row,
                        const std::string& part) {
        return screen.rows->children().at(row)->Find(part)->GetComponent<engine::Text>()->text();
    }
    game::SocialHelper& Social() { return *game::EnemyUIManager::Instance->socialButtons; }
};

// The HUD's buttons open the desktop's own screens, which list what the local profile holds under
// the names the configuration gives, in the player's language.
TEST_F(GameServicesTest, TheButtonsOpenScreensOfWhatTheProfileHolds) {
    platform::GameServices& services = *current->gameServices;
    (void)services.ReportScore("scrapwall.total_zombies", 1234, {});
    (void)services.ReportScore("scrapwall.total_zombies", 99, {});  // the best is kept
    (void)services.ReportAchievement("scrapwall.merge_master.10", 100, {});
    (void)services.ReportAchievement("scrapwall.merge_master.100", 40, {});  // under way
    Step(2);

    Social().Show();
    EXPECT_TRUE(Social().object().activeSelf()) << "signed in, so shown";

    Social().ShowLeaderboardUI();
    scenes::GameServicesScreen& boards = Screen("ScreenLeaderboards");
    ASSERT_TRUE(boards.IsOpen());
    const auto& tables = *Data().gm();
    // Fatal on a mismatch, because the loop below uses the table's index as the row's index.
    ASSERT_EQ(boards.rows->children().size(), tables.leaderboard.size());
    for (std::size_t i = 0; i < tables.leaderboard.size(); ++i) {
        const std::string& id = tables.leaderboard[i].id;
        EXPECT_EQ(RowText(boards, i, "Title"), Data().translations.t("services." + id));
        // The comparison above would also hold if both sides fell back to the bare key; this one
        // rules that out.
        EXPECT_NE(RowText(boards, i, "Title"), "services." + id) << "translated";
        // Only one table was given a score, so the others show a dash.
        EXPECT_EQ(RowText(boards, i, "Value"), id == "total_zombies" ? "1234" : "-");
    }
    EXPECT_EQ(boards.textSummary->text(), Data().translations.t("services.signed_in", "player"));

    Social().OpenAchievementsUI();
    scenes::GameServicesScreen& unlocked = Screen("ScreenAchievements");
    ASSERT_TRUE(unlocked.IsOpen());
    const auto entries = unlocked.Entries();
    std::size_t goals = 0;
    // The screen has one entry per goal, not per achievement: goals of 10 and 100 make two rows.
    for (const auto& achievement : tables.achievements) goals += achievement.goals.size();
    ASSERT_EQ(entries.size(), goals);
    // The goal of 10 was reported at 100 percent and the goal of 100 at 40, so just one counts as
    // done.
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e.done; }),
              1);
    // Entries 0 and 1 are the goals of 10 and 100, which relies on this achievement coming first
    // in the configuration.
    EXPECT_TRUE(entries[0].done);
    EXPECT_EQ(entries[0].detail, Data().translations.t("services.merge_master.detail", 10));
    EXPECT_NE(entries[0].detail.find("10"), std::string::npos);
    EXPECT_TRUE(unlocked.rows->children()[0]->FindChild("Check")->activeSelf());
    EXPECT_FALSE(unlocked.rows->children()[1]->FindChild("Check")->activeSelf());
    EXPECT_EQ(unlocked.textSummary->text(), Data().translations.t("services.unlocked", 1, goals));

    // A second opening reads the profile afresh and keeps its rows.
    unlocked.Hide();
    (void)services.ReportAchievement("scrapwall.merge_master.100", 100, {});
    Step(2);
    Social().OpenAchievementsUI();
    // An unchanged count shows that reopening did not append a second set of rows.
    EXPECT_EQ(unlocked.rows->children().size(), goals);
    EXPECT_TRUE(unlocked.rows->children()[1]->FindChild("Check")->activeSelf());
}

}  // namespace
}  // namespace datatest
