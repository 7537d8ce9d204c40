#include <gtest/gtest.h>

#include <string>

#include "RenderFixture.h"
#include "engine/render/TextLayout.h"

namespace {

using engine::TextLayout;
using engine::TextStyle;

// Text needs the game's fonts; each test loads the ones it uses.
class TextTest : public rendertest::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        latin = graphics->Fonts().Load("Roboto:style=Black");
        chinese = graphics->Fonts().Load("Noto Sans CJK SC:style=Bold");
        ASSERT_TRUE(warnings.empty()) << warnings.front();
        style.font = latin;
        style.size = 20;
    }
    TextLayout Layout(std::string_view text, glm::vec2 box) {
        return engine::LayoutText(graphics->Fonts(), text, style, box);
    }
    // The text of each line, rebuilt from the glyphs by their baselines (spaces have none).
    static std::vector<std::u32string> Lines(const TextLayout& layout) {
        std::vector<std::u32string> lines;
        float baseline = -1e9f;
        for (const engine::PlacedGlyph& glyph : layout.glyphs) {
            if (glyph.pen.y > baseline + 0.5f) lines.emplace_back();
            baseline = glyph.pen.y;
            lines.back() += glyph.code;
        }
        return lines;
    }

    engine::FontId latin = 0, chinese = 0;
    TextStyle style;
};

TEST_F(TextTest, WrapsAtSpacesAndCutsWordsLongerThanTheLine) {
    const auto width = [&](const char* text) {
        return engine::MeasureText(graphics->Fonts(), text, style).x;
    };
    const float box = std::max(width("Zombies"), width("at the")) + 1;
    ASSERT_GT(width("Zombies at"), box);
    ASSERT_GT(width("at the wall"), box);
    const TextLayout layout = Layout("Zombies at the wall", {box, 0});
    EXPECT_EQ(Lines(layout), (std::vector<std::u32string>{U"Zombies", U"atthe", U"wall"}));
    EXPECT_EQ(layout.lines, 3);
    EXPECT_LE(layout.extent.x, box);
    // A forced break, and a word wider than the box cut where it must.
    const float cutWidth = engine::MeasureText(graphics->Fonts(), "Headshot", style).x + 1;
    const TextLayout cut = Layout("Headshot\nWWWWWWWWWWWWWWWWWWWW", {cutWidth, 0});
    const auto cutLines = Lines(cut);
    ASSERT_GE(cutLines.size(), 3u);
    EXPECT_EQ(cutLines.front(), U"Headshot");
    std::size_t letters = 0;
    for (std::size_t i = 1; i < cutLines.size(); ++i) letters += cutLines[i].size();
    EXPECT_EQ(letters, 20u);
    for (const engine::PlacedGlyph& glyph : cut.glyphs) EXPECT_LT(glyph.pen.x, cutWidth);
    // Without wrapping, one line however narrow the box.
    style.wrap = false;
    EXPECT_EQ(Layout("Zombies at the wall", {10, 0}).lines, 1);
}

TEST_F(TextTest, ChineseWrapsWithoutSpacesButNotBeforeClosingPunctuationAndKoreanAtSpaces) {
    style.font = chinese;
    const float glyph = engine::MeasureText(graphics->Fonts(), "爆", style).x;
    // Four characters to a line; the comma that would start line two stays on line one with the
    // character before it.
    const TextLayout layout = Layout("僵尸来了守，住围墙", {glyph * 4.2f, 0});
    const auto lines = Lines(layout);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], U"僵尸来了");
    EXPECT_EQ(lines[1].substr(0, 2), U"守，");
    // Korean spaces its words and breaks only between them.
    const float korean = engine::MeasureText(graphics->Fonts(), "좀비가 온", style).x + 1;
    EXPECT_EQ(Lines(Layout("좀비가 온다", {korean, 0})),
              (std::vector<std::u32string>{U"좀비가", U"온다"}));
    // Chinese in a Latin text is drawn by the CJK font, Latin by its own.
    style.font = latin;
    const TextLayout mixed = Layout("A爆", {0, 0});
    ASSERT_EQ(mixed.glyphs.size(), 2u);
    EXPECT_EQ(mixed.glyphs[0].face, latin);
    EXPECT_EQ(mixed.glyphs[1].face, chinese);
}

TEST_F(TextTest, ShrinksToFitTheBoxAndSaysWhenEvenTheSmallestSizeOverflows) {
    style.size = 40;
    style.wrap = false;
    style.shrinkToFit = true;
    style.minSize = 10;
    const float natural = engine::MeasureText(graphics->Fonts(), "Watch the video", style).x;
    const TextLayout shrunk = Layout("Watch the video", {natural / 2, 60});
    EXPECT_TRUE(shrunk.fits);
    EXPECT_LT(shrunk.size, 20.5f);
    EXPECT_GT(shrunk.size, 18);
    EXPECT_LE(shrunk.extent.x, natural / 2 * 1.01f + 0.01f);
    // A text that fits keeps its size; one that cannot fit stops at the smallest.
    EXPECT_FLOAT_EQ(Layout("Buy", {400, 60}).size, 40);
    const TextLayout overflow = Layout("Watch the video", {natural / 10, 60});
    EXPECT_FALSE(overflow.fits);
    EXPECT_FLOAT_EQ(overflow.size, 10);
    // Height counts too: wrapped onto lines that do not fit in the height.
    style.wrap = true;
    const TextLayout tall = Layout("one two three four five six", {natural / 3, 50});
    EXPECT_TRUE(tall.fits);
    EXPECT_LE(tall.extent.y, 50.6f);
}

TEST_F(TextTest, RichTextColoursSizesLinksAndMotion) {
    const TextLayout layout = Layout(
        "a<color=#ffd23f>b<size=200%>c</size></color><link=\"terms\">de</link><b>f</b>"
        "<bounce>gh</bounce><shake>i</shake><nope>",
        {0, 0});
    const auto& g = layout.glyphs;
    ASSERT_EQ(Lines(layout), (std::vector<std::u32string>{U"abcdefghi<nope>"}));
    EXPECT_EQ(g[0].color, engine::Color::White());
    EXPECT_EQ(g[1].color, engine::Color::Rgb(0xffd23f));
    EXPECT_FLOAT_EQ(g[2].size, 40);
    EXPECT_EQ(g[2].color, engine::Color::Rgb(0xffd23f));
    EXPECT_EQ(g[3].color, engine::Color::White());
    EXPECT_FALSE(g[4].bold);
    EXPECT_TRUE(g[5].bold);
    EXPECT_EQ(g[6].motion, engine::TextMotion::Bounce);
    EXPECT_EQ(g[7].motionIndex, 1);
    EXPECT_EQ(g[8].motion, engine::TextMotion::Shake);
    EXPECT_EQ(g[9].motion, engine::TextMotion::None);

    ASSERT_EQ(layout.links.size(), 1u);
    const engine::Rect link = layout.links[0].rect;
    EXPECT_EQ(layout.LinkAt({link.x + 1, link.y + link.h / 2}), "terms");
    EXPECT_EQ(layout.LinkAt({g[2].pen.x + 1, link.y + link.h / 2}), "");
    EXPECT_EQ(layout.LinkAt({link.x + 1, link.y + link.h + 1}), "");

    // An empty text takes no room.
    const TextLayout empty = Layout("", {200, 100});
    EXPECT_EQ(empty.lines, 0);
    EXPECT_EQ(empty.extent, glm::vec2(0, 0));
    EXPECT_EQ(empty.bounds.w, 0);

    // Plain text shows tags as written.
    style.richText = false;
    EXPECT_EQ(Lines(Layout("<b>x</b>", {0, 0})), (std::vector<std::u32string>{U"<b>x</b>"}));
}

TEST_F(TextTest, ALinkBrokenOverTwoLinesCanBeHitOnBoth) {
    const float wordWidth = engine::MeasureText(graphics->Fonts(), "Terms of", style).x;
    const TextLayout layout = Layout("<link=tos>Terms of Service</link>", {wordWidth * 1.1f, 0});
    ASSERT_EQ(layout.links.size(), 2u);
    for (const engine::LinkArea& area : layout.links) {
        EXPECT_EQ(layout.LinkAt({area.rect.x + area.rect.w / 2, area.rect.y + area.rect.h / 2}),
                  "tos");
    }
    EXPECT_GT(layout.links[1].rect.y, layout.links[0].rect.y);
}

TEST_F(TextTest, AlignsInTheBox) {
    style.align = engine::TextAlign::Right;
    style.verticalAlign = engine::TextVerticalAlign::Bottom;
    const TextLayout right = Layout("Wave 3", {300, 100});
    EXPECT_NEAR(right.bounds.x + right.bounds.w, 300, 0.01);
    EXPECT_NEAR(right.bounds.y + right.bounds.h, 100, 0.01);
    style.align = engine::TextAlign::Center;
    style.verticalAlign = engine::TextVerticalAlign::Middle;
    const TextLayout centre = Layout("Wave 3", {300, 100});
    EXPECT_NEAR(centre.bounds.x * 2 + centre.bounds.w, 300, 0.01);
    EXPECT_NEAR(centre.bounds.y * 2 + centre.bounds.h, 100, 0.01);
}

TEST_F(TextTest, DrawingRasterisesAtTheRealPixelSizeWithOutlinesUnderFills) {
    style.outline = 2;
    const TextLayout layout = Layout("Hi 爆", {0, 0});
    ASSERT_EQ(layout.glyphs.size(), 3u);
    graphics->DrawText(layout, rendertest::Scaled(1.5f), 0, 0, 0);
    graphics->Finish();
    // Three outlines, then three fills, as one batch from the atlas.
    EXPECT_EQ(graphics->Stats().quads, 6);
    EXPECT_EQ(graphics->Stats().drawCalls, 1);
    const auto vertices = graphics->List().Vertices();
    const float outlineWidth = vertices[1].position.x - vertices[0].position.x;
    const float fillWidth = vertices[13].position.x - vertices[12].position.x;
    EXPECT_NEAR(outlineWidth - fillWidth, 2 * 3, 1.01);  // 2 units at 1.5 px a unit, each side
    const engine::GlyphImage& glyph = graphics->Fonts().Glyph(latin, U'H', 30, false, 0);
    EXPECT_NEAR(fillWidth, glyph.region.width, 0.01);
    EXPECT_EQ(vertices[12].color, engine::Color::White());
    EXPECT_EQ(vertices[0].color, engine::Color::Rgb(0x2a2033));
}

TEST_F(TextTest, ATextScalingEveryFrameRasterisesABoundedNumberOfGlyphs) {
    auto& fonts = graphics->Fonts();
    // A glyph growing by a few pixels a frame, as in a popup scaling in: sizes close to one made
    // borrow it, scaled, so only a few are made.
    int exact = 0;
    for (int size = 10; size < 400; ++size) {
        if (size % 4 == 0) graphics->BeginFrame();
        const engine::GlyphImage& glyph = fonts.Glyph(latin, U'W', size, false, 0);
        if (glyph.pixelSize == size) ++exact;
        EXPECT_FALSE(glyph.blank);
        EXPECT_LE(glyph.pixelSize, size * 1.25f) << size;
        EXPECT_GE(glyph.pixelSize * 1.25f, size) << size;
    }
    EXPECT_LT(exact, 30);
    EXPECT_GT(exact, 5);
    // Once the size has rested for a few frames, the copy for it is made.
    for (int frame = 0; frame < 8; ++frame) {
        graphics->BeginFrame();
        EXPECT_FALSE(fonts.Glyph(latin, U'W', 399, false, 0).blank);
    }
    EXPECT_EQ(fonts.Glyph(latin, U'W', 399, false, 0).pixelSize, 399);
    // Far more new glyphs in one frame than the budget: the late ones borrow the nearest size,
    // however far it is.
    graphics->BeginFrame();
    for (char32_t code = U'a'; code <= U'z'; ++code) fonts.Glyph(latin, code, 12, false, 0);
    for (int i = 0; i < 8; ++i) graphics->BeginFrame();
    int made = 0;
    for (int size = 100; size < 300; ++size)
        for (char32_t code = U'a'; code <= U'z'; code += 5)
            if (fonts.Glyph(latin, code, size, false, 0).pixelSize == size) ++made;
    EXPECT_LE(made, 160);
}

TEST_F(TextTest, MotionMovesGlyphsOverTime) {
    EXPECT_EQ(engine::MotionOffset(engine::TextMotion::None, 3, 1.2f), glm::vec2(0, 0));
    float highest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const glm::vec2 bounce = engine::MotionOffset(engine::TextMotion::Bounce, 0, frame / 60.0f);
        EXPECT_LE(bounce.y, 0);  // hops up, never sinks below the line
        highest = std::min(highest, bounce.y);
    }
    EXPECT_LT(highest, -0.1f);
    const glm::vec2 a = engine::MotionOffset(engine::TextMotion::Shake, 0, 0.5f);
    const glm::vec2 b = engine::MotionOffset(engine::TextMotion::Shake, 1, 0.5f);
    const glm::vec2 later = engine::MotionOffset(engine::TextMotion::Shake, 0, 0.6f);
    EXPECT_NE(a, b);
    EXPECT_NE(a, later);
    EXPECT_LE(std::abs(a.x), 0.051f);
}

TEST_F(TextTest, AMissingFontIsNamedOnceAndTextStillLaysOut) {
    const engine::FontId missing = graphics->Fonts().Load("No Such Typeface:style=Black");
    graphics->Fonts().Load("No Such Typeface:style=Black");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("No Such Typeface"), std::string::npos);
    style.font = missing;
    const TextLayout layout = Layout("Wave 3", {0, 0});
    EXPECT_EQ(layout.glyphs.size(), 5u);
    EXPECT_GT(layout.extent.x, 0);
}

// Once the atlas has no room left, nothing more fits until the next frame packs it afresh. A
// glyph asked for then must not be remembered as blank, or texts flicker; a size already made
// stands in for a new one meanwhile.
TEST_F(TextTest, GlyphsAskedForWhileTheAtlasIsFullAreMadeOnceItIsPackedAfresh) {
    auto& fonts = graphics->Fonts();
    ASSERT_FALSE(fonts.Glyph(latin, U'W', 30, false, 0).blank);
    // Pictures as wide as the largest raster take a texture each until no more may be made;
    // then ever smaller squares take what room is left on the shared page.
    int made = 0;
    const auto fits = [&](const std::string& svg, float density) {
        const std::string name = "fill/" + std::to_string(made++);
        WriteArt(name, svg);
        const auto& region = graphics->Sprites().Region(graphics->Sprites().Find(name), density);
        return &region != &graphics->Pictures().StandIn();
    };
    while (fits("<svg width=\"1000\" height=\"4\"><rect width=\"1000\" height=\"4\"/></svg>",
                4.096f)) {
    }
    for (const int size : {256, 64, 16})
        while (fits(Square(size, "#806040"), 1)) {
        }
    const engine::GlyphImage& resized = fonts.Glyph(latin, U'W', 31, false, 0);
    EXPECT_FALSE(resized.blank);
    EXPECT_EQ(resized.pixelSize, 30);
    EXPECT_TRUE(fonts.Glyph(latin, U'Q', 30, false, 0).blank);
    EXPECT_TRUE(fonts.Glyph(chinese, U'爆', 30, false, 2).blank);

    graphics->BeginFrame();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("atlas"), std::string::npos);
    EXPECT_EQ(fonts.Glyph(latin, U'W', 31, false, 0).pixelSize, 31);
    EXPECT_FALSE(fonts.Glyph(latin, U'Q', 30, false, 0).blank);
    EXPECT_FALSE(fonts.Glyph(chinese, U'爆', 30, false, 2).blank);
}

}  // namespace
