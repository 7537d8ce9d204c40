/*
 * Feeds mouse input by hand, steps the world, and checks which pointer calls reach a component on
 * a collider in the field, in what order, and that none do while the interface claims the pointer.
 */
#include "engine/input/FieldPointer.h"

#include "../scene/WorldFixture.h"
#include "engine/drawing/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"

namespace enginetest {
namespace {

// Keeps the calls in order, so comparing the whole list also catches an extra or repeated event.
class Pad : public engine::Component, public engine::PointerTarget {
public:
    std::vector<std::string> heard;
    void OnPointerDown(const engine::FieldPointerEvent&) override { heard.push_back("down"); }
    void OnDrag(const engine::FieldPointerEvent&) override { heard.push_back("drag"); }
    void OnPointerUp(const engine::FieldPointerEvent&) override { heard.push_back("up"); }
};

class FieldPointerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Input::Reset();
        engine::Camera::SetViewport({540, 960});
        scene().CreateObject("camera").AddComponent<engine::Camera>();
        engine::Object& pad = scene().CreateObject("pad");
        pad.AddComponent<engine::Collider2D>().SetBox({2, 2});
        this->pad = &pad.AddComponent<Pad>();
        // The lambda reads the flag at each call, so a test can set it after SetUp.
        engine::FieldPointer::Install([this](glm::vec2) { return overInterface; });
    }
    // Input fed before this call belongs to the step; BeginFrame must follow it, opening the next
    // frame's input.
    void Frame() {
        Step();
        engine::Input::BeginFrame();
    }

    Pad* pad = nullptr;
    bool overInterface = false;
    // Half of the 540 by 960 viewport.
    const glm::vec2 centre{270, 480};  // the camera looks at the pad
};

TEST_F(FieldPointerTest, AClickWithinOneFrameIsAPressAndARelease) {
    engine::Input::MouseMoved(centre);
    engine::Input::MouseButton(0, true);
    engine::Input::MouseButton(0, false);
    // Both button changes precede the only step, so the button is already up when it runs.
    Frame();
    EXPECT_EQ(pad->heard, (std::vector<std::string>{"down", "up"}));
}

TEST_F(FieldPointerTest, APressThatMovesDragsUntilReleased) {
    engine::Input::MouseMoved(centre);
    engine::Input::MouseButton(0, true);
    Frame();
    engine::Input::MouseMoved(centre + glm::vec2{30, 0});
    Frame();
    engine::Input::MouseButton(0, false);
    // The pointer has not moved since the last frame, so the release adds no second drag.
    Frame();
    EXPECT_EQ(pad->heard, (std::vector<std::string>{"down", "drag", "up"}));
}

TEST_F(FieldPointerTest, TheInterfaceKeepsPressesFromTheField) {
    overInterface = true;
    engine::Input::MouseMoved(centre);
    engine::Input::MouseButton(0, true);
    Frame();
    engine::Input::MouseButton(0, false);
    Frame();
    EXPECT_TRUE(pad->heard.empty());
}

}  // namespace
}  // namespace enginetest
