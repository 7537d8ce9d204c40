#include "engine/animation/Animator.h"
#include "engine/animation/Controller.h"
#include "engine/core/Application.h"
#include "game/data/DataFixture.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UIPopup.h"

#include <memory>

namespace datatest {
namespace {

constexpr int kPlayersFrameRate = 30;  // what a performance setting other than 60 gives

// Opens in 0.25 s and calls Shown; "Close" plays a 0.15 s motion that ends by calling Hide.
std::shared_ptr<const engine::Controller> PopupMotion() {
    auto rig = std::make_shared<engine::Controller>();
    rig->name = "test_popup";
    engine::Clip open{"open", 0.25f, false, {}, {{0.25f, "Shown"}}};
    engine::Clip close{"close", 0.15f, false, {}, {{0.15f, "Hide"}}};
    rig->clips = {{"open", open}, {"close", close}};
    rig->parameters["Close"] = engine::ParameterKind::Trigger;
    rig->states = {{"open", "open", ""}, {"close", "close", ""}};
    rig->defaultState = "open";
    rig->transitions.push_back({"*", "close", {{"Close"}}});
    rig->Index();
    return rig;
}

// A popup that refuses to close, as the daily reward does while it waits to be claimed.
class StubbornPopup final : public game::UIPopup {
public:
    void Close() override {}
};

class PopupTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        Boot(NewInstall("player"));
        ASSERT_TRUE(Loaded());
        Data().data.performance = 0;
    }

    game::UIPopup& Popup(const std::string& name, bool animated) {
        // Kept across loads: the data manager moves on to the battle scene a second after start.
        engine::Object& object = engine::World::Get().activeScene()->CreateObject(name);
        engine::World::Get().KeepAcrossLoads(object);
        if (animated) object.AddComponent<engine::Animator>().SetController(PopupMotion());
        auto& popup = object.AddComponent<game::UIPopup>();
        object.SetActive(false);
        return popup;
    }
};

TEST_F(PopupTest, OpeningHoldsSixtyFramesUntilTheMotionEnds) {
    game::UIPopup& popup = Popup("Shop", true);
    popup.Show();
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    Step(30);
    EXPECT_EQ(engine::Application::targetFrameRate(), kPlayersFrameRate);
    EXPECT_TRUE(popup.IsOpen());
}

TEST_F(PopupTest, ClosingPlaysTheMotionAndItsEndHides) {
    game::UIPopup& popup = Popup("Shop", true);
    popup.Show();
    Step(30);
    popup.Close();
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    Step(3);
    EXPECT_TRUE(popup.IsOpen()) << "hidden before its motion ended";
    Step(10);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_EQ(engine::Application::targetFrameRate(), kPlayersFrameRate);

    // A close sent to the hidden popup does not shut it at its next opening.
    popup.Close();
    popup.Show();
    Step(20);
    EXPECT_TRUE(popup.IsOpen());
}

TEST_F(PopupTest, WithoutAnimatorClosingHidesAtOnce) {
    game::UIPopup& popup = Popup("Settings", false);
    popup.Show();
    popup.Close();
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_EQ(engine::Application::targetFrameRate(), kPlayersFrameRate);
}

TEST_F(PopupTest, AnOverrideThatRefusesLeavesTheFrameRateAlone) {
    engine::Object& object = engine::World::Get().activeScene()->CreateObject("Daily");
    auto& popup = object.AddComponent<StubbornPopup>();
    Step();
    engine::Application::SetTargetFrameRate(kPlayersFrameRate);
    static_cast<game::UIPopup&>(popup).Close();
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_EQ(engine::Application::targetFrameRate(), kPlayersFrameRate);
}

TEST_F(PopupTest, AnyOpenLooksOnlyAtTheTrackedPopups) {
    engine::Object& holder = engine::World::Get().activeScene()->CreateObject("Popups");
    auto& popups = holder.AddComponent<game::PopupManager>();
    popups.popupRate = &Popup("Rate", false);
    popups.popupExpandBarricade = &Popup("ExpandBarricade", false);
    popups.popupMap = &Popup("Map", false);
    Step();
    popups.popupRate->Show();
    popups.popupExpandBarricade->Show();
    EXPECT_FALSE(popups.AnyOpen());

    // Open is the popup's own flag, whatever its parents are.
    engine::Object& parent = engine::World::Get().activeScene()->CreateObject("Hidden");
    popups.popupMap->object().SetParent(&parent);
    popups.popupMap->Show();
    parent.SetActive(false);
    EXPECT_TRUE(popups.AnyOpen());
}

}  // namespace
}  // namespace datatest
