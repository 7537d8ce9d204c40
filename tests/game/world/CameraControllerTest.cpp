/*
 * Feeds simulated mouse, wheel and touch input to the pan and zoom controller and checks where the
 * camera ends up and how large its view is. Input is given in screen pixels, with y growing
 * downwards, while the camera moves in world units with y growing upwards. Every test starts with
 * the camera at the origin and a ground of 60 by 80 units; Ground, Scroll and Gesture vary that.
 * Input takes effect when a frame is stepped, so the helpers step as they go.
 */
#include "engine/drawing/Camera.h"
#include "engine/drawing/Renderers.h"
#include "engine/widgets/WidgetFixture.h"
#include "game/world/CameraController.h"

#include <gtest/gtest.h>

namespace widgettest {
namespace {

// A 720x1280 screen at the default zoom of 16: 40 pixels a world unit.
class CameraControlTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        engine::Object& holder = scene().CreateObject("Main Camera");
        camera = &holder.AddComponent<engine::Camera>();
        pan = &holder.AddComponent<game::PanAndZoom>();
        pan->cam = camera;
        pan->onTap.push_back([this](glm::vec2) { ++taps; });
        Ground({60, 80});
        Step();
    }

    // Centres the ground on the origin: {60, 80} gives x from -30 to 30 and y from -40 to 40.
    void Ground(glm::vec2 size) {
        pan->boundMinX = -size.x / 2;
        pan->boundMaxX = size.x / 2;
        pan->boundMinY = -size.y / 2;
        pan->boundMaxY = size.y / 2;
    }
    // Positive notches zoom in, negative ones out, each in a frame of its own. The pointer rests
    // on the middle of the 720x1280 screen, so that zooming about it does not shift the camera.
    void Scroll(float notches, int times = 1) {
        for (int i = 0; i < times; ++i) {
            engine::Input::MouseMoved({360, 640});
            engine::Input::Scrolled({0, notches});
            Step();
        }
    }
    // A press at `from` held for `seconds`, released at `to`.
    void Gesture(glm::vec2 from, glm::vec2 to, float seconds) {
        PressAt(from);
        // Two frames are set aside for the press and the release: 0.5 s is 30 frames, of which 28
        // move the pointer. With two frames or fewer in total the loop is skipped, and so is its
        // division.
        const int frames = static_cast<int>(seconds * 60) - 2;
        for (int i = 1; i <= frames; ++i) PointerTo(from + (to - from) * (float(i) / frames));
        ReleaseAt(to);
    }
    glm::vec2 CameraAt() const {
        return {camera->object().position().x, camera->object().position().y};
    }

    engine::Camera* camera = nullptr;
    game::PanAndZoom* pan = nullptr;
    int taps = 0;
};

TEST_F(CameraControlTest, TheLargestZoomKeepsTheViewInsideTheGround) {
    struct Case {
        glm::vec2 ground;
        float largest;
    };
    // A tall ground is limited by its height, a narrow one by its width on a portrait screen.
    for (const Case c : {Case{{60, 80}, 39.5f}, Case{{20, 80}, 1280.f * 20 / 1440 - 0.5f}}) {
        // On the tall ground half the height less a margin of 0.5 gives 39.5. On the narrow one
        // half the width, 10, allows 10 * 1280 / 720 = 17.78, less the margin 17.28. The second
        // case begins with the view still at 39.5 and has to come down.
        Ground(c.ground);
        EXPECT_NEAR(pan->GetMaxOrthographicSize(), c.largest, 1e-3f) << c.ground.x;
        Scroll(-1, 12);
        EXPECT_NEAR(camera->orthographicSize, c.largest, 1e-3f);
        const glm::vec2 half = camera->View().HalfExtents();
        EXPECT_GE(CameraAt().x - half.x, pan->boundMinX - 1e-3f);
        EXPECT_LE(CameraAt().x + half.x, pan->boundMaxX + 1e-3f);
        EXPECT_GE(CameraAt().y - half.y, pan->boundMinY - 1e-3f);
        EXPECT_LE(CameraAt().y + half.y, pan->boundMaxY + 1e-3f);
    }
}

TEST_F(CameraControlTest, ZoomingInStopsAtTen) {
    Scroll(1, 6);
    EXPECT_FLOAT_EQ(camera->orthographicSize, game::PanAndZoom::kMinOrthographicSize);
}

TEST_F(CameraControlTest, AWheelStepKeepsThePointUnderThePointer) {
    // Keeping the point fixed takes room. The pointer is 340 pixels above the middle, 8.5 units at
    // size 16 but 17 at size 32, so the camera must sink by 8.5. A ground 80 high would allow a
    // view of that size only 8.
    Ground({200, 200});
    const glm::vec2 pointer{500, 300};
    const glm::vec3 before = camera->ScreenToWorldPoint(pointer);
    engine::Input::MouseMoved(pointer);
    engine::Input::Scrolled({0, -1});
    Step();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 32);
    const glm::vec3 after = camera->ScreenToWorldPoint(pointer);
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    EXPECT_NEAR(after.y, before.y, 1e-3f);
}

TEST_F(CameraControlTest, TheGroundFollowsTheFinger) {
    // The camera moves against the finger, hence the negative results.
    Gesture({360, 640}, {440, 600}, 0.5f);
    // 80 pixels right and 40 up at 40 pixels a unit.
    EXPECT_NEAR(CameraAt().x, -2, 1e-3f);
    EXPECT_NEAR(CameraAt().y, -1, 1e-3f);
    EXPECT_FALSE(pan->isTouching);
}

// The desktop has a mouse, but fingers on a touch screen go their own way: one drags the
// ground, two pinch the zoom about the point between them.
TEST_F(CameraControlTest, FingersDragAndPinchBesideTheMouse) {
    Ground({200, 200});
    using engine::TouchPhase;
    const auto fingers = [&](std::vector<std::pair<glm::vec2, glm::vec2>> paths) {
        for (std::size_t f = 0; f < paths.size(); ++f)
            engine::Input::TouchChanged(static_cast<int>(f), paths[f].first, TouchPhase::Began);
        Step();
        constexpr int kFrames = 20;
        for (int i = 1; i <= kFrames; ++i) {
            // All fingers are moved before the frame is stepped; a step in between would show the
            // controller a half-finished pinch.
            for (std::size_t f = 0; f < paths.size(); ++f) {
                const auto [from, to] = paths[f];
                // The divisor equals kFrames, so at i = 20 each finger is at its end point and
                // lifting it adds no movement.
                engine::Input::TouchChanged(static_cast<int>(f), from + (to - from) * (i / 20.f),
                                            TouchPhase::Moved);
            }
            Step();
        }
        for (std::size_t f = 0; f < paths.size(); ++f)
            engine::Input::TouchChanged(static_cast<int>(f), paths[f].second, TouchPhase::Ended);
        Step(2);
    };
    fingers({{{360, 640}, {440, 600}}});
    EXPECT_NEAR(CameraAt().x, -2, 1e-3f);
    EXPECT_NEAR(CameraAt().y, -1, 1e-3f);
    EXPECT_FALSE(pan->isTouching);

    // Both fingers travel 30 pixels towards x = 360, so the point between them stands still while
    // the halved distance doubles the size from 16 to 32.
    const float size = camera->orthographicSize;
    fingers({{{300, 640}, {330, 640}}, {{420, 640}, {390, 640}}});  // from 120 pixels apart to 60
    EXPECT_NEAR(camera->orthographicSize, size * 2, 0.2f);
}

TEST_F(CameraControlTest, OnlyAShortSmallPressIsATap) {
    struct Case {
        float seconds;
        float moved;
        bool tap;
    };
    // Each refused case breaks one rule only: the second is held too long without moving, the
    // third is short but moves too far.
    for (const Case c : {Case{0.3f, 30, true}, Case{0.5f, 0, false}, Case{0.2f, 50, false}}) {
        taps = 0;
        Gesture({360, 640}, {360 + c.moved, 640}, c.seconds);
        EXPECT_EQ(taps, c.tap ? 1 : 0) << c.seconds << " s, " << c.moved << " px";
    }
}

TEST_F(CameraControlTest, APressThatStartsOnTheInterfaceNeitherDragsNorTaps) {
    Box("Button", nullptr, {300, 600}, {120, 80}).AddComponent<engine::Image>();
    Step();  // laid out
    // The press lands in the middle of the button. On open ground, 20 pixels in 0.2 s would be
    // short and small enough for a tap.
    Gesture({360, 640}, {380, 640}, 0.2f);
    EXPECT_EQ(CameraAt(), glm::vec2(0, 0));
    EXPECT_EQ(taps, 0);
}

TEST_F(CameraControlTest, SwitchedOffItIgnoresEveryGesture) {
    pan->dragEnabled = false;
    Scroll(1);
    Gesture({360, 640}, {440, 640}, 0.5f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 16);
    EXPECT_EQ(CameraAt(), glm::vec2(0, 0));
}

// The view's height is the window's, also after the window was made taller.
TEST_F(CameraControlTest, TheLimitsFollowAResizedWindow) {
    Ground({20, 80});
    engine::Camera::SetViewport({720, 1680});
    Step();
    EXPECT_FLOAT_EQ(pan->height, 1680);
    Scroll(-1, 8);
    // The taller window gives 23.33 - 0.5 = 22.83, where a height of 1280 would give 17.28. Half
    // the view's width is then 22.83 * 720 / 1680 = 9.79, just inside the ground's 10.
    EXPECT_NEAR(camera->orthographicSize, 1680.f * 20 / 1440 - 0.5f, 1e-3f);
    EXPECT_LT(camera->View().HalfExtents().x, 10);
}

TEST_F(CameraControlTest, TheFirstWaveZoomOutStopsAfterThreeSecondsAndBecomesTheDefault) {
    pan->ShowZoomToUser();
    // 85 frames are about 1.42 s, just short of the wait; the 240 that follow pass the wait and
    // the three seconds of zooming, 4.5 s together.
    Step(85);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 16) << "it waits a second and a half";
    Step(60 * 4);
    const float reached = camera->orthographicSize;
    EXPECT_GT(reached, 30);
    // Staying below the limit shows that time ended the zoom, not the edge of the ground.
    EXPECT_LT(reached, pan->GetMaxOrthographicSize());
    EXPECT_FLOAT_EQ(pan->defaultOrthographicSize, reached);
    EXPECT_FALSE(pan->autoZoomRoutine.IsRunning());
}

TEST_F(CameraControlTest, TheLimitsComeFromThePicturesOfTheBackground) {
    engine::Object& background = scene().CreateObject("Background");
    engine::Object& tile = scene().CreateObject("Tile", &background);
    tile.SetLocalScale({250, 250});  // a 16 unit picture four times over
    tile.SetLocalPosition({10, 0, 0});
    tile.AddComponent<engine::SpriteRenderer>().SetSprite("ui/dim");
    // A switched-off tile must still count towards the limits.
    tile.SetActive(false);
    pan->background = &background;
    pan->RecalculateBounds();
    // The scaled picture reaches 20 units each way from the tile's position, not from the origin:
    // 10 - 20 = -10 and 10 + 20 = 30.
    EXPECT_FLOAT_EQ(pan->boundMinX, -10);
    EXPECT_FLOAT_EQ(pan->boundMaxX, 30);
    EXPECT_FLOAT_EQ(pan->boundMinY, -20);
    EXPECT_FLOAT_EQ(pan->boundMaxY, 20);
}

}  // namespace
}  // namespace widgettest
