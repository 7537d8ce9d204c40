#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "RenderFixture.h"

namespace {

using rendertest::RenderTest;

// A page is held whole from the moment it is made, so the atlas makes none until the first
// picture comes: before it, the built-in blocks sit on a texture of a few pixels. Then one large
// page takes the pictures and the blocks, so that lines and pictures share a texture, and it is
// full before a second comes. No two pictures share pixels.
TEST_F(RenderTest, TheAtlasMakesItsLargePagesOnlyAsPicturesCome) {
    engine::Atlas& atlas = graphics->Pictures();
    ASSERT_EQ(atlas.PageCount(), 1);
    EXPECT_LE(atlas.PageSize(0), 32);
    EXPECT_EQ(atlas.White().page, 0);

    const int w = 300, h = 250;
    const std::vector<std::uint32_t> block(static_cast<std::size_t>(w) * h, 0xff336699u);
    std::vector<engine::AtlasRegion> placed;
    while (atlas.PageCount() < 3) {
        const auto region = atlas.Add(block.data(), w * 4, w, h);
        ASSERT_TRUE(region);
        EXPECT_NE(region->page, 0);
        placed.push_back(*region);
    }
    EXPECT_EQ(atlas.White().page, placed.front().page);
    EXPECT_EQ(atlas.StandIn().page, placed.front().page);
    const engine::UvRect uv = atlas.Uv(placed.front());
    const float side = static_cast<float>(atlas.PageSize(placed.front().page));
    EXPECT_FLOAT_EQ(uv.u1 - uv.u0, w / side);
    EXPECT_FLOAT_EQ(uv.v1 - uv.v0, h / side);
    int onFirst = 0;
    for (const engine::AtlasRegion& r : placed) {
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.x + r.width, atlas.PageSize(r.page));
        EXPECT_LE(r.y + r.height, atlas.PageSize(r.page));
        onFirst += r.page == placed.front().page;
    }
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

// The driver clears a page whole when it is made, in the frame that needs it: a page after the
// first is a small one, unless the picture that opens it needs a larger one.
TEST_F(RenderTest, PagesAfterTheFirstAreSmallUnlessAPictureNeedsMore) {
    engine::Atlas& atlas = graphics->Pictures();
    atlas.MakeFirstPage();
    ASSERT_EQ(atlas.PageCount(), 2);
    const int first = atlas.PageSize(1);
    const int side = 1000;
    const std::vector<std::uint32_t> block(static_cast<std::size_t>(side) * side, 0xff336699u);
    while (atlas.PageCount() == 2) ASSERT_TRUE(atlas.Add(block.data(), side * 4, side, side));
    EXPECT_LT(atlas.PageSize(2), first);
    EXPECT_GE(atlas.PageSize(2), side);

    const int wide = 1500;
    const std::vector<std::uint32_t> large(static_cast<std::size_t>(wide) * 10, 0xff336699u);
    const auto region = atlas.Add(large.data(), wide * 4, wide, 10);
    ASSERT_TRUE(region);
    EXPECT_GE(atlas.PageSize(region->page), wide);
    EXPECT_LE(atlas.PageSize(region->page), first);
    EXPECT_TRUE(warnings.empty());
}

}  // namespace
