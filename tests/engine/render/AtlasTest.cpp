#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "RenderFixture.h"

namespace {

using rendertest::RenderTest;

struct PixelRect {
    int page, x0, y0, x1, y1;
};

PixelRect InPixels(const engine::AtlasRegion& region) {
    const float side = static_cast<float>(region.width) / (region.uv.u1 - region.uv.u0);
    return {static_cast<int>(region.page), static_cast<int>(std::lround(region.uv.u0 * side)),
            static_cast<int>(std::lround(region.uv.v0 * side)),
            static_cast<int>(std::lround(region.uv.u1 * side)),
            static_cast<int>(std::lround(region.uv.v1 * side))};
}

// The atlas holds what has been drawn and little more: it starts with one page of a modest size,
// fills it before it adds the next, and never lets two pictures share pixels.
TEST_F(RenderTest, TheAtlasAddsPagesAsItFills) {
    engine::Atlas& atlas = graphics->Pictures();
    EXPECT_EQ(atlas.PageCount(), 1);
    const int w = 300, h = 250;
    const std::vector<std::uint32_t> block(static_cast<std::size_t>(w) * h, 0xff336699u);
    std::vector<PixelRect> placed;
    float side = 0;
    while (atlas.PageCount() < 3) {
        const auto region = atlas.Add(block.data(), w * 4, w, h);
        ASSERT_TRUE(region);
        EXPECT_EQ(region->width, w);
        EXPECT_EQ(region->height, h);
        side = static_cast<float>(w) / (region->uv.u1 - region->uv.u0);
        placed.push_back(InPixels(*region));
    }
    // A page the driver holds whole is no larger than a few screens' worth of pictures.
    EXPECT_LE(side, 2048.f);
    int onFirst = 0;
    for (const PixelRect& r : placed) {
        EXPECT_GE(r.x0, 0);
        EXPECT_GE(r.y0, 0);
        EXPECT_LE(r.x1, side);
        EXPECT_LE(r.y1, side);
        onFirst += r.page == 0;
    }
    EXPECT_GE(static_cast<float>(onFirst * w * h), 0.8f * side * side);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const PixelRect& a = placed[i];
            const PixelRect& b = placed[j];
            const bool apart =
                a.page != b.page || a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
    EXPECT_TRUE(warnings.empty());
}

}  // namespace
