#include <gtest/gtest.h>

#include <chrono>
#include <string>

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
    // No budget at all still moves one piece on in each frame.
    EXPECT_FALSE(warmUp.Run(std::chrono::microseconds(0)));
    EXPECT_EQ(warmUp.Left(), 3u + 2 * 10 - 1);
    for (int frame = 0; frame < 100 && warmUp.Left() > 0; ++frame) graphics->BeginFrame();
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

}  // namespace
