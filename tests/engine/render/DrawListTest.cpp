#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/render/DrawList.h"

namespace {

using engine::DrawList;

// Adds one quad whose first vertex carries a tag in its x, so the drawn order can be read back.
void AddTagged(DrawList& list, float tag, int layer, float depth, engine::TextureId texture = 0) {
    engine::Vertex* quad = list.AddQuads(texture, layer, depth, 1);
    for (int i = 0; i < 4; ++i) quad[i] = {{tag, 0}, engine::Color::White(), {0, 0}};
}

std::vector<float> DrawnOrder(const DrawList& list) {
    std::vector<float> tags;
    const auto indices = list.Indices();
    for (std::size_t i = 0; i < indices.size(); i += 6) {
        tags.push_back(list.Vertices()[static_cast<std::size_t>(indices[i])].position.x);
    }
    return tags;
}

TEST(DrawList, OrdersByLayerThenHighestDepthFirstThenSubmission) {
    DrawList list;
    AddTagged(list, 1, 1, 0);      // front layer
    AddTagged(list, 2, 0, 2.0f);   // back layer, far up the field
    AddTagged(list, 3, 0, -1.0f);  // back layer, near the bottom: in front of tag 2
    AddTagged(list, 4, 0, 2.0f);   // same layer and depth as tag 2: after it
    AddTagged(list, 5, -3, 100);   // the furthest back layer
    AddTagged(list, 6, 0, -0.0f);  // negative zero sorts with zero
    AddTagged(list, 7, 0, 0.0f);
    list.Finish();
    EXPECT_EQ(DrawnOrder(list), (std::vector<float>{5, 2, 4, 6, 7, 3, 1}));
}

TEST(DrawList, ACrowdedFrameSortsAsAStableSortByLayerAndDepthWould) {
    // Thousands of primitives over layers below and above zero, one holding thousands (a
    // battle's bodies), some hundreds and some nearly empty, and depths of both signs, many
    // equal, some not a number: the order must be exactly that of a stable comparison sort.
    struct Drawn {
        int layer;
        float depth;
        float tag;
    };
    std::mt19937 random(7);
    std::vector<Drawn> drawn;
    DrawList list;
    for (int i = 0; i < 5000; ++i) {
        // Layer 0 holds about half, the others hundreds; a few far in front a handful each.
        const int layer = i % 400 == 0   ? 20 + i % 3
                          : random() % 2 ? 0
                                         : static_cast<int>(random() % 7) - 3;
        float depth = static_cast<float>(static_cast<int>(random() % 2001) - 1000) / 7.0f;
        if (i % 97 == 0) depth = std::nanf("");
        if (i % 89 == 0) depth = -0.0f;
        if (i % 13 == 0) depth = 1e30f * (i % 2 ? 1.0f : -1.0f);
        drawn.push_back({layer, depth, static_cast<float>(i)});
        AddTagged(list, static_cast<float>(i), layer, depth);
    }
    list.Finish();
    // NaN depths sort as zero.
    const auto back = [](const Drawn& d) { return std::isnan(d.depth) ? 0.0f : -d.depth + 0.0f; };
    std::stable_sort(drawn.begin(), drawn.end(), [&](const Drawn& a, const Drawn& b) {
        return a.layer != b.layer ? a.layer < b.layer : back(a) < back(b);
    });
    std::vector<float> expected;
    expected.reserve(drawn.size());
    for (const Drawn& d : drawn) expected.push_back(d.tag);
    EXPECT_EQ(DrawnOrder(list), expected);
}

TEST(DrawList, BatchesFollowTexturesAndClipsInDrawnOrder) {
    DrawList list;
    // A field of two pictures from one page with glyphs of another page in a front layer: the
    // sort groups them, so three textures changes give three batches, not one per quad.
    for (int i = 0; i < 100; ++i) AddTagged(list, 0, 0, static_cast<float>(i % 7), 0);
    for (int i = 0; i < 30; ++i) AddTagged(list, 0, 5, 0, 1);
    for (int i = 0; i < 10; ++i) AddTagged(list, 0, 9, 0, 0);
    list.Finish();
    ASSERT_EQ(list.DrawCallCount(), 3);
    EXPECT_EQ(list.Batches()[0].indexCount, 600u);
    EXPECT_EQ(list.Batches()[1].texture, 1);
    EXPECT_EQ(list.QuadCount(), 140);

    // A clip splits the run it cuts, though the texture is the same.
    list.Clear();
    AddTagged(list, 0, 0, 0);
    list.PushClip({10, 10, 100, 100});
    AddTagged(list, 0, 0, 0);
    list.PushClip({50, 0, 100, 40});
    AddTagged(list, 0, 0, 0);
    list.PopClip();
    list.PopClip();
    AddTagged(list, 0, 0, 0);
    list.Finish();
    ASSERT_EQ(list.DrawCallCount(), 4);
    EXPECT_EQ(list.Batches()[1].clip, 0);
    EXPECT_EQ(list.Clips()[1], (engine::ClipRect{50, 10, 60, 30}));  // inside the outer clip
    EXPECT_EQ(list.Batches()[3].clip, -1);
}

TEST(DrawList, TrimGivesBackUnusedQuadsAndClearKeepsNothing) {
    DrawList list;
    AddTagged(list, 1, 0, 0);
    list.AddQuads(0, 0, 0, 9);
    list.TrimLast(9);
    engine::Vertex* quads = list.AddQuads(0, 2, 0, 3);
    for (int i = 0; i < 12; ++i) quads[i] = {{2, 0}, engine::Color::White(), {0, 0}};
    list.TrimLast(1);
    list.Finish();
    EXPECT_EQ(list.QuadCount(), 3);
    EXPECT_EQ(DrawnOrder(list), (std::vector<float>{1, 2, 2}));
    list.Clear();
    list.Finish();
    EXPECT_EQ(list.QuadCount(), 0);
    EXPECT_EQ(list.DrawCallCount(), 0);
}

}  // namespace
