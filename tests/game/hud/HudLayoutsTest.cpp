/*
 * Drives the HUD through its events and checks which panels, menus and buttons are on screen. The
 * scene hook builds idle panels that start visible and battle panels that start hidden, then
 * ui->Setup readies the HUD. A test changes a manager's field or the save, fires an event or calls
 * the HUD directly, and steps frames until closing motions are over. HudInTutorialTest reuses the
 * whole build and adds a tutorial manager through MoreScene.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Controller.h"
#include "engine/core/Time.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/common/EventManager.h"
#include "game/hud/ButtonTime.h"
#include "game/hud/EnemyUIManager.h"
#include "game/hud/PanelHelpers.h"
#include "game/hud/SocialHelper.h"
#include "game/tutorial/TutorialManager.h"
#include "game/waves/EnemyManager.h"
#include "game/world/BattleFixture.h"

#include <memory>

namespace battletest {
namespace {

// A HUD panel's motion: "Close" set plays a short close whose end hides the panel.
std::shared_ptr<const engine::Controller> PanelMotion() {
    auto rig = std::make_shared<engine::Controller>();
    rig->name = "test_panel";
    rig->clips = {{"shown", engine::Clip{"shown", 1, true, {}, {}}},
                  {"close", engine::Clip{"close", 0.15f, false, {}, {{0.15f, "Close"}}}}};
    rig->parameters["Close"] = engine::ParameterKind::Bool;
    rig->states = {{"shown", "shown", ""}, {"close", "close", ""}};
    rig->defaultState = "shown";
    // Setting Close leaves whatever state is playing; clearing it leads from close back to shown,
    // so a panel hidden by one wave can be shown again after it.
    rig->transitions.push_back({"*", "close", {{"Close"}}});
    rig->transitions.push_back({"close", "shown", {{"Close", engine::Condition::Test::Clear}}});
    rig->Index();
    return rig;
}

class HudLayoutsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Only stored here: it runs while Play builds the scene, so ui and leftMenu are null
        // before that. MoreScene is called virtually, which lets a derived fixture add objects
        // before the HUD is set up.
        extraScene = [this](engine::Scene& scene, engine::Object& managers) {
            managers.AddComponent<game::EnemyManager>();
            engine::Object& holder = scene.CreateObject("Hud");
            ui = &holder.AddComponent<game::EnemyUIManager>();
            ui->buttonSpawn = &Panel(scene, "ButtonStartContainer");
            ui->buttonStartWave = &scene.CreateObject("ButtonStartWave", ui->buttonSpawn)
                                       .AddComponent<engine::Button>();
            ui->startWaveToolTip = &scene.CreateObject("StartWaveToolTip", ui->buttonSpawn);
            ui->leftIdle = &Panel(scene, "LeftIdle");
            ui->footer = &Hidden(Panel(scene, "Footer"));
            ui->waveIndicator = &Hidden(Panel(scene, "WaveIndicator"));
            ui->waveStart = &Hidden(scene.CreateObject("WaveStart"));
            engine::Object& speed = Hidden(scene.CreateObject("ButtonTime"));
            ui->buttonTime = &speed.AddComponent<game::ButtonTime>();
            ui->textEnemyKilled = &scene.CreateObject("Kills").AddComponent<engine::Text>();
            ui->socialButtons =
                &Hidden(scene.CreateObject("SocialButtons")).AddComponent<game::SocialHelper>();
            leftMenu = &scene.CreateObject("LeftMenu");
            MoreScene(scene);
        };
        Play([](Json& json) {
            json["game_data"]["settings"]["time_modifiers"] = Json::array({1, 2});
            json["game_data"]["settings"]["time_modifiers_show_after_wave"] = 0;
        });
        Save().doneTutorials = {7};
        Game().leftMenu = leftMenu;
        // Comes last, when the configuration, the save and the menu reference are in place.
        ui->Setup();
    }
    virtual void MoreScene(engine::Scene& /*scene*/) {}

    static engine::Object& Hidden(engine::Object& object) {
        object.SetActive(false);
        return object;
    }
    static engine::Object& Panel(engine::Scene& scene, const std::string& name) {
        engine::Object& panel = scene.CreateObject(name);
        panel.AddComponent<engine::Animator>().SetController(PanelMotion());
        panel.AddComponent<game::CloseAnimation>();
        return panel;
    }
    game::EnemyManager& Waves() { return *game::EnemyManager::Instance.get(); }
    // The event carries no value, so the flag is set first and the layout follows it. A close
    // takes 0.15 seconds, about 9 frames at 60 a second, well inside the 20 stepped.
    void State(bool waveActive) {
        Waves().waveActive = waveActive;
        game::EventManager::ExecuteEvent(game::EventManagerEnum::GAME_STATE);
        Step(20);  // every closing motion has ended
    }
    bool Shown(const engine::Object* object) const { return object->activeSelf(); }

    game::EnemyUIManager* ui = nullptr;
    engine::Object* leftMenu = nullptr;
};

// The same HUD with the tutorial on the scene.
class HudInTutorialTest : public HudLayoutsTest {
protected:
    void MoreScene(engine::Scene& scene) override {
        scene.CreateObject("Tutorial").AddComponent<game::TutorialManager>();
    }
    game::TutorialManager& Tutorial() { return *game::TutorialManager::Instance.get(); }
};

TEST_F(HudLayoutsTest, TheStartButtonWaitsForTheFirstTower) {
    EXPECT_TRUE(Shown(ui->buttonSpawn));
    EXPECT_FALSE(ui->buttonStartWave->interactable);
    EXPECT_TRUE(Shown(ui->startWaveToolTip));
    Buy(0);
    ui->RefreshSpawnButton();
    EXPECT_TRUE(ui->buttonStartWave->interactable);
    EXPECT_FALSE(Shown(ui->startWaveToolTip));
}

TEST_F(HudLayoutsTest, AWaveSwapsTheIdleLayoutForTheBattleAndBack) {
    Buy(0);
    State(true);
    EXPECT_FALSE(Shown(ui->buttonSpawn));
    EXPECT_FALSE(Shown(ui->leftIdle));
    for (const engine::Object* battle :
         {ui->waveIndicator, ui->footer, ui->waveStart, &ui->buttonTime->object()})
        EXPECT_TRUE(Shown(battle)) << battle->name();

    // The tower bought at the start still stands, so the start button comes back usable at once.
    State(false);
    EXPECT_TRUE(Shown(ui->buttonSpawn));
    EXPECT_TRUE(ui->buttonStartWave->interactable);
    EXPECT_TRUE(Shown(ui->leftIdle));
    for (const engine::Object* battle : {ui->waveIndicator, ui->footer, &ui->buttonTime->object()})
        EXPECT_FALSE(Shown(battle)) << battle->name();
}

TEST_F(HudLayoutsTest, TheSocialButtonsShowBetweenWavesForASignedInPlayer) {
    ASSERT_TRUE(Data().SocialActivated());
    State(false);
    EXPECT_TRUE(Shown(&ui->socialButtons->object()));
    EXPECT_TRUE(Shown(leftMenu));
}

TEST_F(HudInTutorialTest, TheFirstLessonsKeepTheIdleSidePanelsAway) {
    // Lesson 3 keeps all three away and lesson 6 brings back the left menu but not the idle panel.
    // With tutorialMode off, the idle panel and social buttons return even though curStep is still
    // 6.
    Tutorial().tutorialMode = true;
    Tutorial().curStep = 3;
    State(false);
    EXPECT_FALSE(Shown(leftMenu)) << "before the sixth lesson";
    EXPECT_FALSE(Shown(ui->leftIdle));
    EXPECT_FALSE(Shown(&ui->socialButtons->object()));

    Tutorial().curStep = 6;
    State(false);
    EXPECT_TRUE(Shown(leftMenu));
    EXPECT_FALSE(Shown(ui->leftIdle)) << "the tutorial still runs";

    Tutorial().tutorialMode = false;
    State(false);
    EXPECT_TRUE(Shown(ui->leftIdle));
    EXPECT_TRUE(Shown(&ui->socialButtons->object()));
}

TEST_F(HudLayoutsTest, APendingBlessingHoldsTheBattleLayoutBack) {
    // While blessingOption is set, the wave's start leaves the indicator hidden. ShowBattle is the
    // way on: it clears the flag and brings up the layout that was held back.
    Waves().blessingOption = true;
    State(true);
    EXPECT_FALSE(Shown(ui->waveIndicator));
    ui->ShowBattle();
    EXPECT_FALSE(Waves().blessingOption) << "the spawner goes on";
    EXPECT_TRUE(Shown(ui->waveIndicator));
}

TEST_F(HudLayoutsTest, ASingleSpeedShowsNoSpeedButton) {
    // The list is replaced after Setup, so it has to be read when the wave starts. One entry
    // leaves nothing to switch to.
    Data().gm()->settings.timeModifiers = {1};
    State(true);
    EXPECT_FALSE(Shown(&ui->buttonTime->object()));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(HudLayoutsTest, TheWallsFallResetsTheSpeed) {
    // Position 1 in the list 1, 2 is the modifier 2, which plays at 1.5. The fall puts the scale
    // back to 1 but leaves the position for the next battle.
    Save().timeIndex = 1;
    State(true);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    game::EventManager::ExecuteEvent(game::EventManagerEnum::BASE_DESTROYED);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(Save().timeIndex, 1);
}

TEST_F(HudLayoutsTest, TheKillCounterShowsTheWavesTotal) {
    Waves().enemyKilled = 7;
    // The 99 sent with the event must not reach the text; the counter reads enemyKilled from the
    // manager.
    game::EventManager::ExecuteEvent(game::EventManagerEnum::ENEMY_KILLED, 99);
    EXPECT_EQ(ui->textEnemyKilled->text(), "7");
}

TEST_F(HudLayoutsTest, DeathSmokeIsRationedOverThreeSeconds) {
    // All slots are taken at the same moment, so none frees up early. At 60 frames a second, 170
    // frames are about 2.83 seconds, still inside the three, and 185 are about 3.08, just past
    // them.
    for (int i = 0; i < ui->maxEffects; ++i) {
        ASSERT_TRUE(ui->CanShowEffect()) << i;
        ui->AddActiveEffect();
    }
    EXPECT_FALSE(ui->CanShowEffect());
    Step(170);
    EXPECT_FALSE(ui->CanShowEffect());
    Step(15);
    EXPECT_TRUE(ui->CanShowEffect());
}

}  // namespace
}  // namespace battletest
