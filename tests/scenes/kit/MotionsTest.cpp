/*
 * Steps popups and panels frame by frame and checks their scale and active state part-way through
 * a motion and after it. The fixture registers the kit's motions after the base set-up, and the
 * tests then drive them through the popup component or the animator's Close flag.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/widgets/WidgetFixture.h"
#include "game/common/AnimationHash.h"
#include "game/hud/PanelHelpers.h"
#include "game/menus/UIPopup.h"
#include "scenes/kit/Kit.h"

#include <gtest/gtest.h>

namespace widgettest {
namespace {

class MotionsTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        scenes::kit::RegisterMotions();
    }
};

// Popups overshoot in a quarter of a second and leave in 0.15 s.
TEST_F(MotionsTest, APopupFrameOpensAndClosesOnItsOwnMotion) {
    const scenes::kit::PopupFrame frame =
        scenes::kit::MakePopupFrame(*root, "Settings", "Settings", {600, 700});
    auto& popup = frame.root.AddComponent<game::UIPopup>();
    Step();
    popup.Show();
    // At 60 frames a second, 10 steps are about 0.17 s, inside the opening, and 8 more reach 0.3
    // s, past its end.
    engine::Application::SetTargetFrameRate(60);
    Step(10);
    EXPECT_GT(frame.frame.localScale().x, 1.05f) << "it overshoots on the way in";
    Step(8);
    EXPECT_FLOAT_EQ(frame.frame.localScale().x, 1.f);

    frame.close.onClick.push_back([&popup] { popup.Close(); });
    frame.close.Click();
    // Five frames (0.08 s) fall inside the closing motion, ten (0.17 s) beyond it.
    Step(5);
    EXPECT_TRUE(popup.IsOpen());
    Step(5);
    EXPECT_FALSE(popup.IsOpen());
}

TEST_F(MotionsTest, APanelClosesWhileItsFlagIsSetAndComesBackWhenCleared) {
    engine::Object& panel = scenes::kit::Animate(Box("LeftIdle", nullptr, {0, 0}, {100, 100}),
                                                 scenes::kit::kPanelMotion);
    panel.AddComponent<game::CloseAnimation>();
    auto& motion = *panel.GetComponent<engine::Animator>();
    Step(20);
    motion.SetBool(game::AnimationHash::Close, true);
    Step(4);
    // Cleared after only four frames, before the close has run out, so the panel must never switch
    // itself off.
    motion.SetBool(game::AnimationHash::Close, false);
    Step(20);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_FLOAT_EQ(panel.localScale().x, 1.f);

    motion.SetBool(game::AnimationHash::Close, true);
    Step(12);
    EXPECT_FALSE(panel.activeSelf());
    // The test does not clear the flag before showing the panel again.
    panel.SetActive(true);
    Step(20);
    EXPECT_FLOAT_EQ(panel.localScale().x, 1.f) << "shown again, it opens afresh";
}

}  // namespace
}  // namespace widgettest
