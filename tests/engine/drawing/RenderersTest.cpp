#include "engine/drawing/Camera.h"
#include "engine/drawing/Renderers.h"

#include "../render/RenderFixture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <vector>

namespace {

using engine::Object;

// A field with a camera at the origin over the offscreen display, and a one-colour picture.
class FieldTest : public rendertest::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        engine::World::Reset();
        engine::World::Get().RegisterScene("Field", [](engine::Scene&) {});
        engine::World::Get().LoadSceneNow("Field");
        scene().CreateObject("camera").AddComponent<engine::Camera>();
        WriteArt("field/dot", Square(50, "#ffffff"));
    }
    void TearDown() override {
        engine::World::Reset();
        RenderTest::TearDown();
    }
    engine::Scene& scene() { return *engine::World::Get().activeScene(); }

    // A dot whose red channel tells it apart in the drawn order.
    Object& Dot(std::uint8_t tag, glm::vec2 at) {
        Object& dot = scene().CreateObject("dot");
        dot.SetLocalPosition({at.x, at.y, 0});
        auto& sprite = dot.AddComponent<engine::SpriteRenderer>();
        sprite.SetSprite("field/dot");
        sprite.color = {tag, 0, 0, 255};
        return dot;
    }
    std::vector<int> DrawnTags() {
        graphics->BeginFrame();
        engine::FieldRenderer::DrawAll(*graphics);
        graphics->Finish();
        std::vector<int> tags;
        const auto indices = graphics->List().Indices();
        for (std::size_t i = 0; i < indices.size(); i += 6)
            tags.push_back(
                graphics->List().Vertices()[static_cast<std::size_t>(indices[i])].color.r);
        return tags;
    }
};

TEST_F(FieldTest, RenderersDrawInTheOrderTheyWereEnabledAndOnlyWhereTheyShow) {
    Object& first = Dot(1, {0, 0});
    Object& second = Dot(2, {0, 0});
    Dot(3, {0, 0});
    Object& away = Dot(4, {500, 0});  // far beyond the edge of the view
    EXPECT_EQ(DrawnTags(), (std::vector<int>{1, 2, 3}));
    // Off and on again: it goes to the back of the order, behind later ones of equal depth.
    second.SetActive(false);
    EXPECT_EQ(DrawnTags(), (std::vector<int>{1, 3}));
    second.SetActive(true);
    first.SetActive(false);
    first.SetActive(true);
    EXPECT_EQ(DrawnTags(), (std::vector<int>{3, 2, 1}));
    // Walking into view, it is drawn; once destroyed, never again.
    away.SetLocalPosition({0.5f, 0, 0});
    EXPECT_EQ(DrawnTags(), (std::vector<int>{3, 4, 2, 1}));
    engine::World::Get().Destroy(second);
    engine::World::Get().Frame(1.0 / 60);
    EXPECT_EQ(DrawnTags(), (std::vector<int>{3, 4, 1}));
}

TEST_F(FieldTest, OtherRenderersKeepTheirPlaceAmongTheGatheredSprites) {
    // Sprites are drawn in runs; a line enabled between two of them, at the same depth, is drawn
    // between them, and hidden or faded sprites leave no gap in the order.
    Dot(1, {0, 0});
    Object& line = scene().CreateObject("line");
    auto& ring = line.AddComponent<engine::LineRenderer>();
    ring.points = {{0, 0}, {1, 0}};
    ring.color = {2, 0, 0, 255};
    Dot(3, {0, 0}).GetComponent<engine::SpriteRenderer>()->alpha = 0;
    Dot(4, {0, 0});
    Dot(5, {0, 0}).GetComponent<engine::SpriteRenderer>()->SetSprite("");
    Dot(6, {0, 0});
    EXPECT_EQ(DrawnTags(), (std::vector<int>{1, 2, 4, 6}));
}

// Pooled zombies are switched off and on again every wave. A game that draws nothing meanwhile
// (minimised, or played headless) must not keep a hole in the list for every time one went.
TEST_F(FieldTest, HolesOfRenderersSwitchedOffAreClosedWithoutDrawing) {
    std::vector<Object*> crowd;
    for (int tag = 1; tag <= 100; ++tag)
        crowd.push_back(&Dot(static_cast<std::uint8_t>(tag), {0, 0}));
    Object& wall = Dot(200, {0, 0});  // stays on throughout
    std::size_t longest = 0;
    for (int wave = 0; wave < 200; ++wave) {
        for (Object* zombie : crowd) zombie->SetActive(false);
        // Each wave sends them back in another order, all but the last one.
        for (std::size_t i = 0; i + 1 < crowd.size(); ++i)
            crowd[(i * 37 + static_cast<std::size_t>(wave)) % crowd.size()]->SetActive(true);
        longest = std::max(longest, engine::FieldRenderer::ListLength());
    }
    EXPECT_LE(longest, 2 * (crowd.size() + 1) + 64);
    // The renderers left on still draw, each once, the one kept on first and the rest in the
    // order the last wave switched them on.
    std::vector<int> expected{200};
    for (std::size_t i = 0; i + 1 < crowd.size(); ++i)
        expected.push_back(static_cast<int>((i * 37 + 199) % crowd.size()) + 1);
    EXPECT_EQ(DrawnTags(), expected);
    wall.SetActive(false);
    expected.erase(expected.begin());
    EXPECT_EQ(DrawnTags(), expected);
}

}  // namespace
