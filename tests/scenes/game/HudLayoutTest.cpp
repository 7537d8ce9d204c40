/*
 * Builds the battle HUD at phone-sized viewports and measures its boxes, to show that parts seen
 * together stay on the canvas and clear of each other. Build has to run first, since Get and BoxOf
 * search the scene it fills. BoxOf reduces an object's world corners to an axis-aligned box, and
 * ExpectApart compares those boxes in pairs. The last test only checks that certain paths can be
 * found.
 */
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetFixture.h"
#include "scenes/game/Hud.h"

#include <gtest/gtest.h>

#include <glm/common.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace widgettest {
namespace {

struct Extent {
    std::string path;
    glm::vec2 min, max;
};

class HudLayoutTest : public WidgetTest {
protected:
    void Build(glm::vec2 screen) {
        // The viewport is set before the HUD is built, so building and stepping both happen at the
        // size under test.
        engine::Camera::SetViewport(screen);
        scenes::BuildHud(scene());
        Step(30);  // the panels have played their opening motions
    }
    engine::Object& Get(const std::string& path) {
        engine::Object* found = scene().Find(path);
        if (!found) ADD_FAILURE() << "no " << path;
        // ADD_FAILURE records the miss without leaving the function, so the root object is
        // returned to let the test run on.
        return found ? *found : *root;
    }
    Extent BoxOf(const std::string& path) {
        const auto corners = Get(path).GetComponent<engine::RectTransform>()->WorldCorners();
        // Both ends start at a real corner, not at zero; otherwise a box from x = 300 to 400 would
        // come out as 0 to 400.
        Extent box{path, corners[0], corners[0]};
        for (const glm::vec2 corner : corners) {
            box.min = glm::min(box.min, corner);
            box.max = glm::max(box.max, corner);
        }
        return box;
    }
    // Every box lies on the canvas, and no two of them share a pixel.
    void ExpectApart(const std::vector<std::string>& paths, const std::string& layout) {
        const glm::vec2 canvasSize = engine::Canvas::View().Size();
        std::vector<Extent> boxes;
        boxes.reserve(paths.size());
        for (const std::string& path : paths) boxes.push_back(BoxOf(path));
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const Extent& a = boxes[i];
            EXPECT_TRUE(a.min.x >= 0 && a.min.y >= 0 && a.max.x <= canvasSize.x &&
                        a.max.y <= canvasSize.y)
                << layout << ": " << a.path << " leaves the screen";
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const Extent& b = boxes[j];
                // A gap on one axis is enough, and touching edges count as apart: a box ending at
                // x = 100 passes beside one starting at x = 100.
                const bool apart = a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y ||
                                   b.max.y <= a.min.y;
                EXPECT_TRUE(apart) << layout << ": " << a.path << " overlaps " << b.path;
            }
        }
    }
};

const std::vector<std::string> kTopBar{"Canvas/TopBar/Coins", "Canvas/TopBar/Gems",
                                       "Canvas/TopBar/Ammo", "Canvas/TopBar/ButtonSettings"};

// A phone from 9:16 to 9:21, in pixels.
class HudShapeTest : public HudLayoutTest, public ::testing::WithParamInterface<glm::vec2> {};

TEST_P(HudShapeTest, NothingOverlapsAndEverythingIsOnScreen) {
    Build(GetParam());
    std::vector<std::string> idle = kTopBar;
    for (const char* path :
         {"Canvas/LeftIdle", "Canvas/ButtonStartContainer",
          "Canvas/ButtonStartContainer/StartWaveToolTip", "Canvas/WallHealth", "Canvas/LeftMenu"})
        idle.push_back(path);
    // The tooltip is a child of the start container, yet both are in the list, so it has to lie
    // outside its parent's box.
    Get("Canvas/ButtonStartContainer/StartWaveToolTip").SetActive(true);
    ExpectApart(idle, "idle");

    std::vector<std::string> battle = kTopBar;
    for (const char* path : {"Canvas/WaveIndicator", "Canvas/ButtonTime", "Canvas/AmmoRefill",
                             "Canvas/WallHealth", "Canvas/Footer"}) {
        Get(path).SetActive(true);
        battle.push_back(path);
    }
    // The idle parts are not switched off; they are just left out of this list, so overlaps with
    // them go unreported.
    Step(30);
    ExpectApart(battle, "battle");
}

INSTANTIATE_TEST_SUITE_P(Phones, HudShapeTest,
                         ::testing::Values(glm::vec2{720, 1280}, glm::vec2{720, 1680}),
                         [](const auto& info) {
                             // Test names may not contain dots, and to_string on a float would
                             // give "720.000000"; the casts give "720x1280".
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

// The tutorial's arrows find these by name.
TEST_F(HudLayoutTest, TheTutorialsTargetsAreThere) {
    Build({720, 1280});
    for (const char* path :
         {"Canvas/ButtonStartContainer", "Canvas/LeftMenu/ButtonUpgradeWorkers/Target",
          "Canvas/WallHealth/TutorialTarget"})
        EXPECT_NE(scene().Find(path), nullptr) << path;
}

}  // namespace
}  // namespace widgettest
