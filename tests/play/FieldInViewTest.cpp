#include "Driver.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Renderers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/widgets/RectTransform.h"
#include "game/data/DataManager.h"
#include "game/wall/WallManager.h"
#include "game/waves/EnemyManager.h"
#include "game/world/CameraController.h"
#include "game/world/GameManager.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace {

constexpr const char* kLevel = "Map/Levels/Level_0";
constexpr float kMargin = 0.3f;  // world units around a building's point

engine::Object& Get(const std::string& path) {
    engine::Object* found = engine::World::Get().activeScene()->Find(path);
    EXPECT_TRUE(found) << path;
    return found ? *found : *engine::World::Get().activeScene()->roots().front();
}

// Every picture of the level's buildings, shown or not, where it stands: the ground and the
// scenery are no buildings.
void EachBuildingPicture(const engine::Object& object,
                         const std::function<void(const engine::Object&)>& visit) {
    if (object.name() == "Background") return;
    if (object.GetComponent<engine::SpriteRenderer>()) visit(object);
    for (const engine::Object* child : object.children()) EachBuildingPicture(*child, visit);
}

// The first level between waves, as the camera first shows it, with the wall standing.
class FieldInView : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        app::Options options;
        options.dataDir = dir.Path().string();
        options.seed = 5;
        options.height = GetParam();
        driver.emplace(options);
        driver->SkipTutorial();
        driver->Advance(3);
        game::EnemyManager::Instance->wave = 4;
        game::WallManager::Instance->ShowWall();
        driver->Advance(1);
    }
    void TearDown() override { driver->Run("quit"); }

    testsupport::TempDir dir;
    std::optional<playtest::Driver> driver;
};

TEST_P(FieldInView, TheStartButtonCoversNoBuilding) {
    const auto corners = Get("Canvas/ButtonStartContainer")
                             .GetComponent<engine::RectTransform>()
                             ->ScreenCorners();  // top left, top right, bottom right, bottom left
    const engine::Camera& camera = *engine::Camera::main();
    const float unit =
        (camera.WorldToScreenPoint({0, 0, 0}) - camera.WorldToScreenPoint({0, 1, 0})).y;
    int buildings = 0;
    EachBuildingPicture(Get(kLevel), [&](const engine::Object& picture) {
        ++buildings;
        const glm::vec2 at = camera.WorldToScreenPoint(picture.position());
        const bool under = at.x > corners[0].x - kMargin * unit &&
                           at.x < corners[1].x + kMargin * unit &&
                           at.y > corners[0].y - kMargin * unit;
        EXPECT_FALSE(under) << picture.parent()->name() << "/" << picture.name() << " at "
                            << picture.position().x << ", " << picture.position().y;
    });
    EXPECT_GT(buildings, 50) << "the wall, its sections, the slots and the crafter";
}

// Zoomed out as far as the first wave takes the camera, the fort fills the view's width and
// stands between the top bar and the start button, as it does in the first view.
TEST_P(FieldInView, ZoomedOutTheFortFillsTheViewBetweenTheBars) {
    game::GameManager::Instance->panAndZoom->ShowZoomToUser();
    driver->Advance(6);
    const engine::Camera& camera = *engine::Camera::main();
    const glm::vec2 screen = engine::Camera::Viewport();
    const float top =
        Get("Canvas/TopBar").GetComponent<engine::RectTransform>()->ScreenCorners()[3].y;
    const float bottom = Get("Canvas/ButtonStartContainer")
                             .GetComponent<engine::RectTransform>()
                             ->ScreenCorners()[0]
                             .y;
    float left = screen.x;
    float right = 0;
    EachBuildingPicture(Get(std::string(kLevel) + "/Wall/Base"), [&](const engine::Object& piece) {
        const glm::vec2 at = camera.WorldToScreenPoint(piece.position());
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        EXPECT_GT(at.y, top) << piece.name();
        EXPECT_LT(at.y, bottom) << piece.name();
    });
    EXPECT_GT(left, 0);
    EXPECT_LT(right, screen.x);
    EXPECT_GT(right - left, 0.6f * screen.x);
}

// A bought section stands on the yard's earth, in whatever look the level has; one still for
// sale does not.
TEST_P(FieldInView, ABoughtSectionStandsOnTheYardsEarth) {
    const std::string section = std::string(kLevel) + "/Wall/Expansions/Expansion_2";
    const std::string earth =
        std::string(kLevel) + "/Background/Theme_default/Ground/SectionYard_2";
    const auto* picture = Get(earth).GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->enabled());

    game::DataManager::Instance->data.wallExtends.push_back(2);
    game::WallManager::Instance->ShowWall();
    driver->Advance(0.5);
    ASSERT_TRUE(Get(section).activeInHierarchy());
    EXPECT_TRUE(picture->enabled());
    EXPECT_FALSE(Get(std::string(kLevel) + "/Background/Theme_default/Ground/SectionYard_1")
                     .GetComponent<engine::SpriteRenderer>()
                     ->enabled());
    // Each post and stretch of the section's wall stands on it.
    const glm::vec2 middle{Get(earth).position()};
    const glm::vec2 half = Get(earth).localScale() * glm::vec2{8, 3.6f} / 2.0f;
    int pieces = 0;
    EachBuildingPicture(Get(section), [&](const engine::Object& piece) {
        if (piece.name() != "Stretch" && piece.name() != "Post") return;
        ++pieces;
        const glm::vec2 feet{piece.position()};
        EXPECT_LT(std::abs(feet.x - middle.x), half.x) << feet.x << ", " << feet.y;
        EXPECT_LT(std::abs(feet.y - middle.y), half.y) << feet.x << ", " << feet.y;
    });
    EXPECT_GT(pieces, 4);
}

INSTANTIATE_TEST_SUITE_P(Screens, FieldInView, testing::Values(960, 1260),
                         [](const auto& info) { return info.param == 960 ? "Tall" : "Taller"; });

}  // namespace
