#include "engine/drawing/Camera.h"
#include "engine/drawing/Renderers.h"

#include "../render/RenderFixture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <vector>

namespace {

using engine::FieldRenderer;
using engine::Object;

class RendererListTest : public rendertest::RenderTest {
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
    Object& Dot(int tag) {
        Object& dot = scene().CreateObject("dot");
        auto& sprite = dot.AddComponent<engine::SpriteRenderer>();
        sprite.SetSprite("field/dot");
        sprite.color = {static_cast<std::uint8_t>(tag), 0, 0, 255};
        return dot;
    }
    std::vector<int> DrawnTags() {
        graphics->BeginFrame();
        FieldRenderer::DrawAll(*graphics);
        graphics->Finish();
        std::vector<int> tags;
        const auto indices = graphics->List().Indices();
        for (std::size_t i = 0; i < indices.size(); i += 6)
            tags.push_back(
                graphics->List().Vertices()[static_cast<std::size_t>(indices[i])].color.r);
        return tags;
    }
};

// Pooled zombies are switched off and on again every wave. A game that draws nothing meanwhile
// (minimised, or played headless) must not keep a hole in the list for every time one went.
TEST_F(RendererListTest, HolesOfRenderersSwitchedOffAreClosedWithoutDrawing) {
    std::vector<Object*> crowd;
    for (int tag = 1; tag <= 100; ++tag) crowd.push_back(&Dot(tag));
    Object& wall = Dot(200);  // stays on throughout
    std::size_t longest = 0;
    for (int wave = 0; wave < 200; ++wave) {
        for (Object* zombie : crowd) zombie->SetActive(false);
        // Each wave sends them back in another order, all but the last one.
        for (std::size_t i = 0; i + 1 < crowd.size(); ++i)
            crowd[(i * 37 + static_cast<std::size_t>(wave)) % crowd.size()]->SetActive(true);
        longest = std::max(longest, FieldRenderer::ListLength());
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
