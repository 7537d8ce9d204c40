#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/Sprites.h"

namespace {

using rendertest::RenderTest;
using rendertest::Scaled;

TEST(SvgRoot, ReadsSizeAndSliceFromTheRootElement) {
    struct Case {
        const char* document;
        glm::vec2 size;
        engine::Borders slice;
    };
    const Case cases[] = {
        {"<svg width=\"120\" height=\"80\" viewBox=\"0 0 120 80\" data-slice=\"10 20 30 40\">",
         {120, 80},
         {10, 20, 30, 40}},
        // Only a viewBox; commas and a leading declaration are fine.
        {"<?xml version=\"1.0\"?><!-- <svgs> --><svg viewBox='0,0,64,32'>", {64, 32}, {}},
        // Drawn twice as large as its user units: the slice scales with it.
        {"<svg width=\"200px\" height=\"100px\" viewBox=\"0 0 100 50\" data-slice=\"5 5 5 5\">",
         {200, 100},
         {10, 10, 10, 10}},
        // Percent sizes mean nothing here: the viewBox decides.
        {"<svg width=\"100%\" height=\"100%\" viewBox=\"0 0 30 40\">", {30, 40}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        const auto root = engine::ReadSvgRoot(c.document);
        ASSERT_TRUE(root);
        EXPECT_EQ(root->size, c.size);
        EXPECT_FLOAT_EQ(root->slice.left, c.slice.left);
        EXPECT_FLOAT_EQ(root->slice.top, c.slice.top);
        EXPECT_FLOAT_EQ(root->slice.right, c.slice.right);
        EXPECT_FLOAT_EQ(root->slice.bottom, c.slice.bottom);
    }
    for (const char* broken : {"", "<svg width=\"10\" height=\"", "<svg>", "<rect width=\"4\"/>",
                               "<svg width=\"0\" height=\"10\">"}) {
        EXPECT_FALSE(engine::ReadSvgRoot(broken)) << broken;
    }
}

TEST(ShrinkPicture, EachPixelIsTheAverageOfWhatItCovers) {
    // A 9x9 picture of random colours and alphas, some wholly clear, shrunk by whole and broken
    // ratios: each pixel made must match the average of the source over its square, worked out
    // by sampling that square finely, in premultiplied alpha.
    const glm::ivec2 from{9, 9};
    std::mt19937 random(5);
    std::vector<std::uint32_t> source(81);
    for (std::uint32_t& pixel : source) {
        pixel = static_cast<std::uint32_t>(random());
        if (random() % 4 == 0) pixel &= 0x00ffffffu;  // clear
    }
    const auto channel = [](std::uint32_t pixel, int c) {
        return static_cast<float>((pixel >> (8 * c)) & 0xff);
    };
    for (const float ratio : {1.0f, 1.5f, 2.0f, 2.25f, 4.5f}) {
        SCOPED_TRACE(ratio);
        const glm::ivec2 to{static_cast<int>(std::ceil(9 / ratio)),
                            static_cast<int>(std::ceil(9 / ratio))};
        const auto made = engine::ShrinkPicture(source, from, to, ratio);
        ASSERT_EQ(made.size(), static_cast<std::size_t>(to.x * to.y));
        constexpr int kSteps = 90;
        for (int y = 0; y < to.y; ++y)
            for (int x = 0; x < to.x; ++x) {
                float sum[4] = {0, 0, 0, 0};
                for (int sy = 0; sy < kSteps; ++sy)
                    for (int sx = 0; sx < kSteps; ++sx) {
                        const int px = static_cast<int>((x + (sx + 0.5f) / kSteps) * ratio);
                        const int py = static_cast<int>((y + (sy + 0.5f) / kSteps) * ratio);
                        if (px >= 9 || py >= 9) continue;
                        const int at = py * 9 + px;
                        const std::uint32_t pixel = source[static_cast<std::size_t>(at)];
                        const float alpha = channel(pixel, 3);
                        for (int c = 0; c < 3; ++c) sum[c] += channel(pixel, c) * alpha / 255;
                        sum[3] += alpha;
                    }
                const float alpha = sum[3] / (kSteps * kSteps);
                const int at = y * to.x + x;
                const std::uint32_t pixel = made[static_cast<std::size_t>(at)];
                EXPECT_NEAR(channel(pixel, 3), alpha, 2) << x << "," << y;
                // Colour is only defined where something shows, and coarse where little does.
                if (alpha < 16) continue;
                for (int c = 0; c < 3; ++c)
                    EXPECT_NEAR(channel(pixel, c), sum[c] / (kSteps * kSteps) * 255 / alpha, 3)
                        << x << "," << y << " channel " << c;
            }
    }
}

TEST_F(RenderTest, MissingAndBrokenPicturesWarnOnceAndDrawTheStandIn) {
    WriteArt("ui/broken", "<svg width=\"10\" height=\"");
    auto& sprites = graphics->Sprites();
    const engine::SpriteId missing = sprites.Find("zombies/none");
    const engine::SpriteId broken = sprites.Find("ui/broken");
    EXPECT_EQ(sprites.Find("zombies/none"), missing);
    EXPECT_FALSE(sprites.Info(missing).valid);
    EXPECT_FALSE(sprites.Info(broken).valid);
    for (int frame = 0; frame < 3; ++frame) {
        graphics->DrawSprite(missing, Scaled(1), engine::Color::White(), 0, 0);
        graphics->DrawSprite(broken, Scaled(2), engine::Color::White(), 0, 0);
    }
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("zombies/none"), std::string::npos);
    EXPECT_NE(warnings[1].find("ui/broken"), std::string::npos);
    // The stand-in keeps a picture's usual size, one world unit.
    EXPECT_EQ(sprites.Info(missing).size, glm::vec2(100, 100));
    EXPECT_EQ(&sprites.Region(missing, 1), &graphics->Pictures().StandIn());
    // No picture at all is a plain rectangle, not a fault.
    EXPECT_EQ(&sprites.Region(0, 1), &graphics->Pictures().White());
    graphics->Finish();
    EXPECT_EQ(graphics->Stats().quads, 6);
}

TEST_F(RenderTest, PicturesAreRasterisedForTheSizeTheyAreDrawnAt) {
    WriteArt("ui/box", Square(100, "#5fc94b", " data-slice=\"20 20 20 20\""));
    auto& sprites = graphics->Sprites();
    const engine::SpriteId box = sprites.Find("ui/box");
    EXPECT_TRUE(sprites.Info(box).valid);
    EXPECT_FLOAT_EQ(sprites.Info(box).slice.left, 20);
    const auto settle = [&] {
        for (int frame = 0; frame < 10; ++frame) graphics->BeginFrame();
    };

    EXPECT_EQ(sprites.Region(box, 0.75f).width, 75);
    // A little smaller reuses the copy; larger makes a sharper one, as a copy is never
    // stretched up for long. The copy it has stands in until the sharper one is read.
    settle();
    EXPECT_EQ(sprites.Region(box, 0.7f).width, 75);
    EXPECT_EQ(sprites.RasterCount(), 1);
    EXPECT_EQ(sprites.Region(box, 1.5f).width, 75);
    settle();
    EXPECT_EQ(sprites.Region(box, 1.5f).width, 150);
    EXPECT_EQ(sprites.Region(box, 1.2f).width, 150);
    EXPECT_EQ(sprites.RasterCount(), 2);
    // Through a draw: a 2x transform with the picture stretched to twice its width needs 4x.
    settle();
    graphics->DrawImage(box, {0, 0, 200, 100}, Scaled(2), engine::Color::White(), 0, 0);
    settle();
    EXPECT_EQ(sprites.RasterCount(), 3);
    EXPECT_EQ(sprites.Region(box, 4).width, 400);
    // 400 units at 0.3 are 120 pixels, not 121 with an empty column that shows between tiles.
    WriteArt("ground/tile", Square(400, "#79b356"));
    EXPECT_EQ(sprites.Region(sprites.Find("ground/tile"), 0.3f).width, 120);
}

TEST_F(RenderTest, APictureWhoseSizeMovesIsRasterisedAgainOnlyAsItSettles) {
    WriteArt("ui/popup", Square(200, "#f7ecd2"));
    auto& sprites = graphics->Sprites();
    const engine::SpriteId popup = sprites.Find("ui/popup");
    // A popup scales in from nothing over fifteen frames, overshoots and comes to rest.
    for (int frame = 0; frame <= 15; ++frame) {
        graphics->BeginFrame();
        sprites.Region(popup, 1.1f * static_cast<float>(frame) / 15);
    }
    for (int frame = 0; frame < 20; ++frame) {
        graphics->BeginFrame();
        sprites.Region(popup, 1);
    }
    EXPECT_LE(sprites.RasterCount(), 4);
    EXPECT_EQ(sprites.Region(popup, 1).width, 200);  // crisp at rest
    // A broken transform draws something without a copy a frame.
    const int before = sprites.RasterCount();
    for (int frame = 0; frame < 30; ++frame) {
        graphics->BeginFrame();
        sprites.Region(popup, std::nanf(""));
    }
    EXPECT_LE(sprites.RasterCount(), before + 1);
}

TEST_F(RenderTest, ACrowdDrawingOnePictureAtManySizesSettlesOnAFewCopies) {
    // Forty zombies of one kind, each a little larger than the last and all slowly growing, as
    // a horde walking towards the camera: a handful of copies serves them all, made early on.
    WriteArt("zombies/body", Square(300, "#9ccc65"));
    auto& sprites = graphics->Sprites();
    const engine::SpriteId body = sprites.Find("zombies/body");
    int madeLate = 0;
    for (int frame = 0; frame < 300; ++frame) {
        if (frame == 150) madeLate = -sprites.RasterCount();
        graphics->BeginFrame();
        for (int zombie = 0; zombie < 40; ++zombie) {
            const float size = 0.05f * (1 + 0.02f * static_cast<float>(zombie)) *
                               (1 + 0.001f * static_cast<float>(frame));
            const engine::AtlasRegion& region = sprites.Region(body, size);
            // Never stretched up once settled, never far larger than asked.
            if (frame >= 150) {
                EXPECT_GE(static_cast<float>(region.width), 300 * size - 1);
                EXPECT_LE(static_cast<float>(region.width), 300 * size * 1.3f + 1);
            }
        }
    }
    madeLate += sprites.RasterCount();
    EXPECT_LE(sprites.RasterCount(), 10);
    EXPECT_LE(madeLate, 2);
}

TEST_F(RenderTest, TheCopyDrawnLongestAgoMakesRoomAndTheRestAreStillFound) {
    // Twelve copies far enough apart that none stands in for another; all but the fifth are
    // drawn again, so a thirteenth size takes the fifth's place.
    WriteArt("zombies/arm", Square(10, "#8bc34a"));
    auto& sprites = graphics->Sprites();
    const engine::SpriteId arm = sprites.Find("zombies/arm");
    const auto settle = [&] {
        for (int frame = 0; frame < 10; ++frame) graphics->BeginFrame();
    };
    std::vector<float> densities;
    for (int i = 0; i < 12; ++i) {
        densities.push_back(0.5f * std::pow(1.5f, static_cast<float>(i)));
        settle();
        sprites.Region(arm, densities.back());
    }
    settle();
    ASSERT_EQ(sprites.RasterCount(), 12);
    graphics->BeginFrame();
    for (int i = 0; i < 12; ++i)
        if (i != 4) sprites.Region(arm, densities[static_cast<std::size_t>(i)]);
    settle();
    sprites.Region(arm, 100);
    settle();
    EXPECT_EQ(sprites.Region(arm, 100).width, 1000);
    EXPECT_EQ(sprites.RasterCount(), 13);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        if (i == 4) continue;
        const float density = densities[static_cast<std::size_t>(i)];
        EXPECT_EQ(sprites.Region(arm, density).width,
                  static_cast<int>(std::ceil(10 * density - 0.01f)));
    }
    EXPECT_EQ(sprites.RasterCount(), 13);
    settle();
    sprites.Region(arm, densities[4]);
    settle();
    EXPECT_EQ(sprites.RasterCount(), 14);
}

TEST_F(RenderTest, APictureDrawnAtMoreSizesThanItKeepsReusesTheRoomOfTheCopiesItGivesUp) {
    // Fourteen sizes in turn, too far apart to stand in for each other: each one drawn finds its
    // copy given up for the size before, round after round. Made afresh each time, the copies
    // (2 million pixels a round) would fill the first large page in a few rounds and start more.
    WriteArt("ui/glow", Square(100, "#fff6c8"));
    auto& sprites = graphics->Sprites();
    const engine::SpriteId glow = sprites.Find("ui/glow");
    for (int round = 0; round < 10; ++round) {
        for (int i = 0; i < 14; ++i) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", size " << i);
            for (int frame = 0; frame < 10; ++frame) graphics->BeginFrame();
            const float density = 10 * std::pow(1.35f, static_cast<float>(i - 13));
            sprites.Region(glow, density);  // the sharper copy comes a few frames later
            for (int frame = 0; frame < 3; ++frame) graphics->BeginFrame();
            const engine::AtlasRegion& region = sprites.Region(glow, density);
            ASSERT_NE(&region, &graphics->Pictures().StandIn());
            EXPECT_EQ(region.width, static_cast<int>(std::ceil(100 * density - 0.01f)));
        }
    }
    EXPECT_EQ(sprites.RasterCount(), 140);           // every size made again each round
    EXPECT_EQ(graphics->Pictures().PageCount(), 2);  // the built-in blocks' and one large page
}

TEST_F(RenderTest, AFullAtlasShowsStandInsForAFrameAndThenPacksAfresh) {
    // Pictures as long as the largest raster each take a texture of their own, so a few of them
    // use up every page.
    std::vector<engine::SpriteId> strips;
    for (int i = 0; i < 12; ++i) {
        const std::string name = "map/strip" + std::to_string(i);
        WriteArt(name,
                 "<svg width=\"1000\" height=\"4\"><rect width=\"1000\" height=\"4\"/></svg>");
        strips.push_back(graphics->Sprites().Find(name));
    }
    int standIns = 0;
    for (const engine::SpriteId strip : strips) {
        const engine::AtlasRegion& region = graphics->Sprites().Region(strip, 4.096f);
        if (&region == &graphics->Pictures().StandIn()) ++standIns;
    }
    EXPECT_GT(standIns, 0);
    EXPECT_TRUE(warnings.empty());
    graphics->BeginFrame();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("atlas"), std::string::npos);
    // Packed again from scratch: what the new frame draws fits.
    const engine::AtlasRegion& again = graphics->Sprites().Region(strips.back(), 4.096f);
    EXPECT_NE(&again, &graphics->Pictures().StandIn());
    EXPECT_EQ(again.width, 4096);
}

TEST_F(RenderTest, PreloadRasterisesAWholeFolder) {
    WriteArt("ui/a", Square(50, "#ff0000"));
    WriteArt("ui/deep/b", Square(50, "#00ff00"));
    WriteArt("icons/c", Square(50, "#0000ff"));
    graphics->Sprites().Preload("ui", 1);
    EXPECT_EQ(graphics->Sprites().RasterCount(), 2);
    EXPECT_TRUE(graphics->Sprites().Info(graphics->Sprites().Find("ui/deep/b")).valid);
    EXPECT_EQ(graphics->Sprites().RasterCount(), 2);
    graphics->Sprites().Preload("nothing", 1);
    EXPECT_EQ(warnings.size(), 1u);  // the missing folder, by name
}

}  // namespace
