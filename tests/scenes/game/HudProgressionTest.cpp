/*
 * Runs the progression manager against the real HUD and checks which badges, captions and timer
 * text it shows. BuildHudWithProgression is registered as the "Game" scene, and the test steps
 * until the manager's instance exists and the data is loaded. It then changes the saved data
 * directly and calls the refresh methods by hand.
 */
#include "engine/scene/Object.h"
#include "engine/widgets/Text.h"
#include "game/data/DataFixture.h"
#include "game/progression/GameProgressionManager.h"
#include "scenes/game/Hud.h"

#include <string>

namespace datatest {
namespace {

// The battle's HUD with the progression that keeps its badges and the boost timer.
void BuildHudWithProgression(engine::Scene& scene) {
    scene.CreateObject("GameManager").AddComponent<FakeGameScene>();
    scenes::BuildHud(scene);
    // The manager is attached to an object that BuildHud creates, and binding comes last because
    // it needs both the HUD and the manager.
    scene.Find("HudManagers")->AddComponent<game::GameProgressionManager>();
    scenes::BindProgressionToHud(scene);
}

TEST_F(DataTest, TheBoostButtonCountsDownAndTheShopButtonCarriesTheBadge) {
    Boot(NewInstall("player"));
    engine::World::Get().RegisterScene("Game", BuildHudWithProgression);
    ASSERT_TRUE(StepUntil([] { return game::GameProgressionManager::Instance.get() != nullptr; }));
    ASSERT_TRUE(Loaded());
    game::GameProgressionManager& progression = *game::GameProgressionManager::Instance.get();
    engine::Scene& scene = *engine::World::Get().activeScene();
    const auto shown = [&scene](const std::string& path) {
        return scene.Find("Canvas/" + path)->activeSelf();
    };

    // 125 seconds are two full minutes and 5 left over, and the seconds are padded to two digits:
    // "2:05".
    Data().data.boostTimer = 125;
    progression.RefreshBoostButton();
    progression.UpdateBoostTime();
    EXPECT_TRUE(shown("LeftIdle/ButtonBoost/Timer"));
    EXPECT_FALSE(shown("LeftIdle/ButtonBoost/Label"));
    EXPECT_EQ(
        scene.Find("Canvas/LeftIdle/ButtonBoost/Timer/Text")->GetComponent<engine::Text>()->text(),
        "2:05");

    // No boost left and the free one not taken: the caption returns with a badge.
    Data().data.boostTimer = 0;
    Data().data.boostFreeClaimed = false;
    progression.RefreshBoostButton();
    EXPECT_FALSE(shown("LeftIdle/ButtonBoost/Timer"));
    EXPECT_TRUE(shown("LeftIdle/ButtonBoost/Label"));
    EXPECT_TRUE(shown("LeftIdle/ButtonBoost/Alert"));

    // Confirms that the binding picked the badge on the gems button before the test switches it on
    // and has it hidden.
    ASSERT_EQ(progression.shopNotification, scene.Find("Canvas/TopBar/Gems/Alert"));
    progression.shopNotification->SetActive(true);
    progression.HideShopNotification();
    EXPECT_FALSE(shown("TopBar/Gems/Alert"));
}

}  // namespace
}  // namespace datatest
