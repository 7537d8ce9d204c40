#include "engine/scene/Object.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/data/DataFixture.h"
#include "game/menus/IntroController.h"
#include "game/menus/UIPopupLegal.h"
#include "scenes/intro/IntroScene.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace datatest {
namespace {

// The battle scene's stand-in, counting how often it is built.
int battlesBuilt = 0;

void BuildCountedBattle(engine::Scene& scene) {
    ++battlesBuilt;
    scene.CreateObject("GameManager").AddComponent<FakeGameScene>();
}

class IntroTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        battlesBuilt = 0;
    }

    /// Starts the game in the intro, as `--scene Intro` does, or on the loading screen.
    void BootInto(const std::string& first) {
        // A cloud folder of its own: another player's longer game would come down from it.
        const std::string name = "player" + std::to_string(boots++);
        installs.push_back(std::make_unique<Install>(dir / name, dir / (name + "-cloud"), ""));
        Install& install = *installs.back();
        if (first == "LoadingScreen") {
            Boot(install);
        } else {
            End();
            game::Platform::Set(&install.services);
            current = &install;
            engine::World& world = engine::World::Get();
            world.AddSystem(engine::World::Phase::Input, [&install] { install.services.Poll(); });
            world.RegisterScene("Intro", scenes::BuildIntroScene);
            world.LoadSceneNow("Intro");
        }
        engine::World::Get().RegisterScene("Game", BuildCountedBattle);
    }
    engine::Button& ButtonAt(const std::string& path) {
        return *engine::World::Get().activeScene()->Find(path)->GetComponent<engine::Button>();
    }
    std::string SceneName() { return engine::World::Get().activeScene()->name(); }
    int IntroEvents() {
        const auto& events = current->attribution->events;
        return static_cast<int>(std::count(events.begin(), events.end(), "intro:skip"));
    }

    int boots = 0;
};

// However the battle is asked for, and however often, it is loaded once and its level set up
// once, also when it is entered before the data has arrived.
TEST_F(IntroTest, TheBattleIsEnteredOnceWhicheverWayLeadsThere) {
    using Press = std::function<void()>;
    const Press skip = [this] { ButtonAt("Canvas/ButtonSkip").Click(); };
    const Press accept = [this] {
        ButtonAt("Canvas/ButtonTerms").Click();
        ButtonAt("Canvas/PopupLegal/Frame/Content/ButtonAccept").Click();
    };
    const Press watch = [this] { Step(11 * 60); };  // the story ends by itself
    const Press none = [] {};
    struct Case {
        const char* name;
        const char* first;
        Press beforeData;
        std::vector<Press> afterData;
        int skips;
        bool agreed;
        bool introSkipped;  // the intro itself led on: skipped or watched
    };
    const Press startLoading = [this] { Data().StartLoadingGameScene(); };
    const std::vector<Case> cases{
        {"skip at once", "Intro", skip, {}, 1, false, true},
        {"skip", "Intro", none, {skip}, 1, false, true},
        {"accept", "Intro", none, {accept}, 0, true, false},
        {"accept, then skip", "Intro", none, {accept, skip}, 1, true, true},
        {"skip, then accept", "Intro", none, {skip, accept}, 1, true, true},
        {"watch to the end", "Intro", none, {watch}, 0, false, true},
        {"accept at once, watch", "Intro", accept, {watch}, 0, true, false},
        {"loading screen, asked again", "LoadingScreen", none, {startLoading}, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battlesBuilt = 0;
        FakeGameScene::setups = 0;
        BootInto(c.first);
        c.beforeData();
        ASSERT_TRUE(Loaded());
        for (const Press& press : c.afterData)
            if (SceneName() != "Game") press();
        ASSERT_TRUE(
            StepUntil([this] { return SceneName() == "Game" && FakeGameScene::setups > 0; }));
        Step(3 * 60);  // whatever else was asked for has had its time
        EXPECT_EQ(battlesBuilt, 1);
        EXPECT_EQ(FakeGameScene::setups, 1);
        EXPECT_EQ(IntroEvents(), c.skips);
        EXPECT_EQ(Data().data.agreed, c.agreed);
        EXPECT_EQ(Data().data.introSkipped, c.introSkipped);
        End();
    }
}

// The intro shows before the configuration is in: its words are the scene's own until the
// translations arrive, then they follow the player's language.
TEST_F(IntroTest, TheIntroSpeaksThePlayersLanguageOnceTheDataIsIn) {
    const std::string name = "player-de";
    installs.push_back(std::make_unique<Install>(dir / name, dir / (name + "-cloud"), ""));
    Install& install = *installs.back();
    install.services.app.language = "de";
    install.services.app.region = "DE";
    game::Platform::Set(&install.services);
    current = &install;
    engine::World& world = engine::World::Get();
    world.AddSystem(engine::World::Phase::Input, [&install] { install.services.Poll(); });
    world.RegisterScene("Intro", scenes::BuildIntroScene);
    world.RegisterScene("Game", BuildCountedBattle);
    world.LoadSceneNow("Intro");
    const auto label = [] {
        return engine::World::Get()
            .activeScene()
            ->Find("Canvas/ButtonSkip/Label")
            ->GetComponent<engine::Text>()
            ->text();
    };
    EXPECT_EQ(label(), "Skip");
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(Data().data.currentLanguage, "de-DE");
    EXPECT_EQ(label(), "Überspringen");
}

}  // namespace
}  // namespace datatest
