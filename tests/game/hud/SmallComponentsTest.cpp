/*
 * Covers small interface components one at a time: an icon lookup by name, a panel that closes
 * with or without a motion, the tutorial's reaction to a closed menu, and a progress bar. Each
 * test builds its own objects in the widget fixture's scene and steps frames where time matters.
 * The fixture also collects logged warnings, which the icon test compares with the exact texts
 * expected.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Controller.h"
#include "engine/core/Log.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetFixture.h"
#include "game/hud/ClosePopup.h"
#include "game/hud/IconManager.h"
#include "game/hud/InfoBuildingProgressBar.h"
#include "game/tutorial/TutorialManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace widgettest {
namespace {

class SmallComponentsTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The sink holds this fixture's address, so TearDown replaces it with an empty one before
        // the fixture goes away. Only warnings are kept.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view message) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(message);
        });
    }
    void TearDown() override {
        engine::Log::SetSink({});
        WidgetTest::TearDown();
    }

    std::vector<std::string> warnings;
};

TEST_F(SmallComponentsTest, IconsAreFoundByTheirExactNameAndTheFirstOfANameWins) {
    engine::Object& holder = scene().CreateObject("Icons");
    auto& icons = holder.AddComponent<game::IconManager>();
    // Four entries, one warning: the second nukes is dropped as a duplicate, while the nameless
    // entry and the one without a picture cause no message here. On lookup a name that is not
    // found is logged, but an empty one is not.
    icons.icons = {
        {"nukes", "icons/nukes"}, {"nukes", "icons/zombie_nuke"}, {"", "icons/gems"}, {"gems", ""}};
    icons.RebuildLookup();
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"Duplicate icon name found in IconManager: nukes"}));
    ASSERT_NE(icons.GetIcon("nukes"), nullptr);
    EXPECT_EQ(*icons.GetIcon("nukes"), "icons/nukes");

    warnings.clear();
    EXPECT_EQ(icons.GetIcon(""), nullptr);
    EXPECT_TRUE(warnings.empty()) << "no name is no mistake";
    EXPECT_EQ(icons.GetIcon("Nukes"), nullptr);
    EXPECT_EQ(icons.GetIcon("gems"), nullptr) << "an entry without a picture is left out";
    EXPECT_EQ(warnings, (std::vector<std::string>{"Missing icon in IconManager: Nukes",
                                                  "Missing icon in IconManager: gems"}));
}

TEST_F(SmallComponentsTest, APanelWithoutMotionClosesAtOnce) {
    engine::Object& panel = scene().CreateObject("Info");
    auto& close = panel.AddComponent<game::ClosePopup>();
    Step();
    close.Close();
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(SmallComponentsTest, APanelWithMotionIsHiddenAfterItsWait) {
    auto rig = std::make_shared<engine::Controller>();
    rig->clips = {{"shown", engine::Clip{"shown", 1, true, {}, {}}}};
    // No transition answers the Close trigger and no clip carries an event, so timeToWait decides
    // when the panel goes. Half a second is 30 frames at 60 a second: after 25 the panel is still
    // up, after 35 it is gone.
    rig->parameters["Close"] = engine::ParameterKind::Trigger;
    rig->states = {{"shown", "shown", ""}};
    rig->defaultState = "shown";
    engine::Object& panel = scene().CreateObject("SideMenu");
    panel.AddComponent<engine::Animator>().SetController(rig);
    auto& close = panel.AddComponent<game::ClosePopup>();
    close.timeToWait = 0.5f;
    Step();
    close.Close();
    Step(25);
    EXPECT_TRUE(panel.activeSelf());
    Step(10);
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(SmallComponentsTest, ClosingTheUpgradeMenuMovesTheTutorialOn) {
    auto rig = std::make_shared<engine::Controller>();
    rig->clips = {{"shown", engine::Clip{"shown", 1, true, {}, {}}}};
    rig->parameters["Close"] = engine::ParameterKind::Trigger;
    rig->states = {{"shown", "shown", ""}};
    rig->defaultState = "shown";
    auto& tutorial = scene().CreateObject("Tutorial").AddComponent<game::TutorialManager>();
    // Both panels are built alike and differ only in the object's name, so the name is what ties a
    // close to the tutorial.
    auto panel = [&](const std::string& name) -> game::ClosePopup& {
        engine::Object& object = scene().CreateObject(name);
        object.AddComponent<engine::Animator>().SetController(rig);
        return object.AddComponent<game::ClosePopup>();
    };
    game::ClosePopup& other = panel("QuestMenu");
    game::ClosePopup& menu = panel("UpgradeMenu");
    Step();

    other.Close();
    EXPECT_EQ(tutorial.pendingStep, 0) << "only the upgrade menu is a lesson";
    // No frame is stepped between this close and the checks, so the request cannot come from the
    // end of the wait.
    menu.Close();
    EXPECT_EQ(tutorial.pendingStep, 1) << "asked at once, before the panel's wait";
    EXPECT_TRUE(menu.object().activeSelf());
}

TEST_F(SmallComponentsTest, AProgressBarShowsItsShareAndCount) {
    engine::Object& bar = Box("Bar", nullptr, {0, 0}, {200, 30});
    auto& progress = bar.AddComponent<game::InfoBuildingProgressBar>();
    progress.fill = &bar.AddComponent<engine::Image>();
    progress.fillValue = &Box("Value", &bar, {0, 0}, {200, 30}).AddComponent<engine::Text>();
    // The share and the two counts are separate arguments: 0.25 goes to the fill, 2.5 and 10 to
    // the text, where 10 is written without decimals.
    progress.Set(0.25f, 2.5f, 10);
    EXPECT_FLOAT_EQ(progress.fill->fillAmount, 0.25f);
    EXPECT_EQ(progress.fillValue->text(), "2.5/10");
}

}  // namespace
}  // namespace widgettest
