#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "RenderFixture.h"

namespace {

using rendertest::RenderTest;

// The atlas holds what has been drawn and little more: its one page starts small and doubles,
// keeping every picture where it was, until it is as large as a texture may be; only then does a
// second page come. No two pictures share pixels.
TEST_F(RenderTest, TheAtlasPageGrowsAsItFillsAndThenAnotherIsAdded) {
    engine::Atlas& atlas = graphics->Pictures();
    ASSERT_EQ(atlas.PageCount(), 1);
    const int first = atlas.PageSize(0);
    EXPECT_LE(first, 1024);
    const int w = 300, h = 250;
    const std::vector<std::uint32_t> block(static_cast<std::size_t>(w) * h, 0xff336699u);
    std::vector<engine::AtlasRegion> placed;
    std::vector<int> sizes{first};
    const engine::AtlasRegion early = *atlas.Add(block.data(), w * 4, w, h);
    const engine::UvRect earlyUv = atlas.Uv(early);
    while (atlas.PageCount() < 2) {
        const auto region = atlas.Add(block.data(), w * 4, w, h);
        ASSERT_TRUE(region);
        placed.push_back(*region);
        if (atlas.PageSize(0) != sizes.back()) sizes.push_back(atlas.PageSize(0));
    }
    EXPECT_EQ(sizes, (std::vector<int>{first, first * 2, first * 4}));
    // The early picture stayed where it was; its texture coordinates follow the page's size.
    EXPECT_FLOAT_EQ(atlas.Uv(early).u1 * 4, earlyUv.u1);
    EXPECT_FLOAT_EQ(atlas.Uv(early).v0 * 4, earlyUv.v0);
    placed.push_back(early);
    int onFirst = 0;
    for (const engine::AtlasRegion& r : placed) {
        const int side = atlas.PageSize(r.page);
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.x + r.width, side);
        EXPECT_LE(r.y + r.height, side);
        onFirst += r.page == 0;
    }
    // The first page was full before the second came.
    const float side = static_cast<float>(atlas.PageSize(0));
    EXPECT_GE(static_cast<float>(onFirst * w * h), 0.8f * side * side);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const engine::AtlasRegion& a = placed[i];
            const engine::AtlasRegion& b = placed[j];
            const bool apart = a.page != b.page || a.x + a.width <= b.x || b.x + b.width <= a.x ||
                               a.y + a.height <= b.y || b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
    EXPECT_TRUE(warnings.empty());
}

}  // namespace
