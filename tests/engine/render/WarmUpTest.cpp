#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "RenderFixture.h"

namespace {

using rendertest::RenderTest;
using rendertest::Scaled;

// What the loading screen queues is done a little in each frame, and once it is done, drawing
// the screen it was queued for rasterises nothing: neither its pictures nor its text.
TEST_F(RenderTest, WarmingUpLeavesNothingToRasteriseOnTheFirstFrame) {
    WriteArt("ui/panel", Square(120, "#f7ecd2"));
    WriteArt("ui/icons/coin", Square(40, "#ffd23f"));
    WriteArt("field/wall", Square(200, "#8f5f3a"));
    WriteArt("other/unused", Square(50, "#000000"));
    const engine::FontId font = graphics->Fonts().Load("Roboto:style=Black");
    const float canvas = graphics->canvas.Scale();
    engine::WarmUp& warmUp = graphics->Prewarm();
    warmUp.Pictures("ui", canvas);
    warmUp.Pictures("field", 0.3f);
    warmUp.Glyphs("Wave 12: 你好", font, 24, 2);
    EXPECT_EQ(warmUp.Left(), 3u + 2 * 10);  // ten characters, plain and outlined
    // No budget at all still moves one piece on in each frame: the first picture, to the readers.
    engine::SpriteLibrary& sprites = graphics->Sprites();
    EXPECT_FALSE(warmUp.Run(std::chrono::microseconds(0)));
    EXPECT_EQ(sprites.QueuedCount() + static_cast<std::size_t>(sprites.RasterCount()), 1u);
    EXPECT_EQ(graphics->Fonts().RasterCount(), 0);
    for (int frame = 0; frame < 100 && warmUp.Left() > sprites.QueuedCount(); ++frame)
        graphics->BeginFrame();
    // The pictures are read on other threads and come in a later frame by themselves; waiting
    // for them here keeps the test from racing the readers.
    sprites.FinishQueued();
    EXPECT_EQ(warmUp.Left(), 0u);
    const int pictures = graphics->Sprites().RasterCount();
    const int glyphs = graphics->Fonts().RasterCount();
    EXPECT_EQ(pictures, 3);
    EXPECT_EQ(glyphs, 2 * 10);

    // The screen as it is drawn: the pictures at the densities warmed, and the text at the size.
    graphics->BeginFrame();
    const glm::mat3x2 ui = graphics->canvas.CanvasToScreenMatrix();
    graphics->DrawSprite(graphics->Sprites().Find("ui/panel"), ui, engine::Color::White(), 0, 0);
    graphics->DrawSprite(graphics->Sprites().Find("ui/icons/coin"), ui, engine::Color::White(), 0,
                         0);
    graphics->DrawSprite(graphics->Sprites().Find("field/wall"), Scaled(0.3f),
                         engine::Color::White(), 0, 0);
    engine::TextStyle style;
    style.font = font;
    style.size = 24;
    style.outline = 2;
    const engine::TextLayout text =
        engine::LayoutText(graphics->Fonts(), "Wave 12: 你好", style, {0, 0});
    graphics->DrawText(text, Scaled(1), 0, 1, 0);
    graphics->Finish();
    EXPECT_EQ(graphics->Sprites().RasterCount(), pictures);
    EXPECT_EQ(graphics->Fonts().RasterCount(), glyphs);
    EXPECT_TRUE(warnings.empty());
}

// A picture read ahead is read once: queued again meanwhile, it is not read twice, and drawn
// before it comes, the frame waits for it rather than reading it itself. A copy still being read
// when the atlas is packed afresh comes into the new one.
TEST_F(RenderTest, PicturesReadAheadAreReadOnceAndWaitedForWhenDrawnFirst) {
    WriteArt("ui/big", Square(200, "#f7ecd2"));
    WriteArt("ui/small", Square(20, "#ffd23f"));
    engine::SpriteLibrary& sprites = graphics->Sprites();
    const engine::SpriteId big = sprites.Find("ui/big"), small = sprites.Find("ui/small");
    sprites.Queue(big, 1);
    sprites.Queue(small, 1.5f);
    sprites.Queue(big, 1.1f);  // the copy on its way fits
    EXPECT_EQ(sprites.QueuedCount(), 2u);

    const engine::AtlasRegion& drawn = sprites.Region(big, 1);
    EXPECT_EQ(drawn.width, 200);
    EXPECT_EQ(sprites.RasterCount(), 1);
    sprites.FinishQueued();
    EXPECT_EQ(sprites.QueuedCount(), 0u);
    EXPECT_EQ(sprites.RasterCount(), 2);
    EXPECT_EQ(sprites.Region(small, 1.5f).width, 30);
    EXPECT_EQ(sprites.Region(big, 1.1f).width, 200);
    EXPECT_EQ(sprites.RasterCount(), 2);

    // Packed afresh while a copy is read: it comes into the new pages.
    sprites.Queue(big, 2);
    std::vector<std::uint32_t> filler(std::size_t{512} * 512, 0xffffffffu);
    while (graphics->Pictures().Add(filler.data(), 512 * 4, 512, 512)) {
    }
    graphics->BeginFrame();
    sprites.FinishQueued();
    ASSERT_EQ(warnings.size(), 1u);  // the atlas was full
    EXPECT_EQ(sprites.Region(big, 2).width, 400);
    EXPECT_EQ(sprites.RasterCount(), 3);
}

}  // namespace
