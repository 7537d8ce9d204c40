#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/Matrices.h"

namespace {

using engine::Color;
using rendertest::RenderTest;
using rendertest::Scaled;

TEST_F(RenderTest, ABattleGoesOutInAFewDrawCalls) {
    // 150 zombies of six parts from several pictures, 200 bullets, towers, range lines, smoke,
    // and an interface on top: all in one atlas page, so the sort leaves few texture changes.
    const std::array<const char*, 6> colours{
        {"#9ccc65", "#8f5f3a", "#5b6b3f", "#d9d9d9", "#ee5a48", "#ffd23f"}};
    std::array<engine::SpriteId, 6> parts{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        WriteArt("zombies/part" + std::to_string(i), Square(60, colours[i]));
        parts[i] = graphics->Sprites().Find("zombies/part" + std::to_string(i));
    }
    WriteArt("ui/panel", Square(120, "#f7ecd2", " data-slice=\"30 30 30 30\""));
    const engine::SpriteId panel = graphics->Sprites().Find("ui/panel");
    const glm::mat3x2 world = graphics->camera.WorldToScreenMatrix();
    engine::ParticleEmitter smoke({}, 3);
    smoke.Burst(100);
    for (int frame = 0; frame < 2; ++frame) {
        graphics->BeginFrame();
        for (int z = 0; z < 150; ++z) {
            const int column = z % 15, row = z / 15;
            const glm::vec2 at{static_cast<float>(column) - 7, static_cast<float>(row) - 5};
            for (std::size_t p = 0; p < parts.size(); ++p) {
                graphics->DrawSprite(
                    parts[p], engine::Compose(world, Scaled(0.01f, at + glm::vec2(0, 0.1f * p))),
                    Color::White(), 0, at.y);
            }
        }
        for (int b = 0; b < 200; ++b) {
            graphics->DrawSprite(parts[5], engine::Compose(world, Scaled(0.002f, {b * 0.05f, 0})),
                                 Color::White(), 1, 0);
        }
        const std::array<glm::vec2, 4> line{{{0, 0}, {3, 0}, {3, 3}, {0, 3}}};
        for (int t = 0; t < 16; ++t)
            graphics->DrawLine(line, 0.1f, true, world, Color::White(), -1, 0);
        graphics->DrawParticles(smoke, world, 2, 0);
        const glm::mat3x2 canvas = graphics->canvas.CanvasToScreenMatrix();
        for (int i = 0; i < 20; ++i) {
            graphics->DrawPanel(panel, {10, 10.0f + 90 * i, 300, 80}, canvas, Color::White(), 10,
                                0);
        }
        graphics->Finish();
        graphics->Submit();
    }
    const engine::FrameStats stats = graphics->Stats();
    EXPECT_EQ(stats.quads, 900 + 200 + 64 + 100 + 180);
    EXPECT_LE(stats.drawCalls, 2);
    // The built-in blocks' first small texture, and one page for everything drawn.
    EXPECT_EQ(graphics->Pictures().PageCount(), 2);
}

TEST_F(RenderTest, GatheredSpritesDrawExactlyWhatDrawingEachAloneDraws) {
    // Two libraries side by side, one drawn through DrawSprites with a hint for each drawer, one
    // through DrawImage. Drawer 0 keeps asking for one size that an early copy fits; drawer 1's
    // sizes make copies meanwhile, the last of which fits drawer 0 better, so that a hint kept
    // past a change of copies would show. Turned and flipped parts, a picture drawn at no size
    // and a missing one come along. Both must write the same vertices and rasterise alike.
    WriteArt("zombies/head", Square(60, "#9ccc65"));
    WriteArt("zombies/arm", Square(24, "#8f5f3a"));
    engine::Graphics general(*display, art.Path());
    struct Step {
        int from;  // the frame it starts at
        float density;
    };
    struct Drawer {
        const char* picture;
        std::vector<Step> steps;
        float turn;  // radians
        float flip;  // -1 flips it
    };
    const std::array<Drawer, 6> drawers{
        {{"zombies/head", {{0, 1.0f}, {1, 0.8f}}, 0, 1},
         {"zombies/head", {{0, 1.0f}, {1, 0.7f}, {12, 0.76f}}, 0, 1},
         {"zombies/arm", {{0, 0.5f}, {20, 0.8f}}, 0.5f, -1},
         {"zombies/arm", {{0, 0.6f}}, 1.5f, 1},
         {"zombies/head", {{0, 0}}, 0, 1},
         {"zombies/nowhere", {{0, 0.5f}}, 0, 1}}};
    std::vector<engine::RegionHint> hints(drawers.size());
    for (int frame = 0; frame < 40; ++frame) {
        graphics->BeginFrame();
        general.BeginFrame();
        std::vector<engine::SpriteQuad> quads;
        for (std::size_t d = 0; d < drawers.size(); ++d) {
            const Drawer& drawer = drawers[d];
            float s = 0;
            for (const Step& step : drawer.steps)
                if (frame >= step.from) s = step.density;
            const float c = std::cos(drawer.turn), n = std::sin(drawer.turn);
            const glm::mat3x2 toScreen({s * c * drawer.flip, s * n * drawer.flip}, {-s * n, s * c},
                                       {100 + 50 * static_cast<float>(d), 300});
            const engine::SpriteId flat = graphics->Sprites().Find(drawer.picture);
            const engine::SpriteId alone = general.Sprites().Find(drawer.picture);
            const glm::vec2 own = general.Sprites().Info(alone).size;
            const Color tint{255, static_cast<std::uint8_t>(40 * d), 0, 200};
            quads.push_back({toScreen, own, flat, tint, static_cast<float>(d), 3, &hints[d]});
            general.DrawImage(alone, {0, 0, own.x, own.y}, toScreen, tint, 3,
                              static_cast<float>(d));
        }
        graphics->DrawSprites(quads);
        graphics->Finish();
        general.Finish();
        const auto a = graphics->List().Vertices(), b = general.List().Vertices();
        ASSERT_EQ(a.size(), b.size()) << "frame " << frame;
        for (std::size_t v = 0; v < a.size(); ++v) {
            ASSERT_EQ(a[v].position, b[v].position) << "frame " << frame << ", vertex " << v;
            ASSERT_EQ(a[v].uv, b[v].uv) << "frame " << frame << ", vertex " << v;
            ASSERT_EQ(a[v].color, b[v].color) << "frame " << frame << ", vertex " << v;
        }
        ASSERT_EQ(graphics->Sprites().RasterCount(), general.Sprites().RasterCount());
    }
    EXPECT_GE(general.Sprites().RasterCount(), 6);
    warnings.clear();  // the missing picture's
}

TEST_F(RenderTest, ScreenshotsAreWrittenAndAFailedOneIsReported) {
    graphics->DrawRect({0, 0, 100, 100}, graphics->canvas.CanvasToScreenMatrix(),
                       Color::Rgb(0xee5a48), 0, 0);
    graphics->Finish();
    display->Clear(Color::Rgb(0x79b356));
    graphics->Submit();
    const auto file = art / "shot.png";
    EXPECT_TRUE(display->SaveScreenshot(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 100u);
    EXPECT_EQ(display->DrawableSize(), glm::ivec2(540, 960));
    EXPECT_FLOAT_EQ(display->PixelDensity(), 1);

    EXPECT_FALSE(display->SaveScreenshot((art / "no/such/folder/shot.png").string()));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("shot.png"), std::string::npos);
    errors.clear();
}

TEST_F(RenderTest, ANewWindowSizeRefitsTheViewsAtTheNextFrame) {
    display->SetWindowSize({1080, 2520});
    graphics->BeginFrame();
    EXPECT_EQ(display->DrawableSize(), glm::ivec2(1080, 2520));
    EXPECT_FLOAT_EQ(graphics->camera.PixelsPerUnit(), 2520 / 32.0f);
    EXPECT_FLOAT_EQ(graphics->canvas.Scale(), 1.5f);
}

// What a scene built before the first frame asks of the views (the loading screen's pictures
// read ahead at the density they are drawn at) is what that frame draws with.
TEST_F(RenderTest, TheViewsFitTheWindowBeforeTheFirstFrame) {
    display->SetWindowSize({1080, 2520});
    const engine::Graphics fresh(*display, art.Path());
    EXPECT_FLOAT_EQ(fresh.camera.PixelsPerUnit(), 2520 / 32.0f);
    EXPECT_FLOAT_EQ(fresh.canvas.Scale(), 1.5f);
}

TEST(Display, NoDisplayIsOneLineNamingWhatFailed) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    const std::string saved = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    try {
        engine::Display display({"test", {100, 100}, false});
        ADD_FAILURE() << "a display without a driver";
    } catch (const engine::DisplayError& error) {
        const std::string message = error.what();
        EXPECT_TRUE(message.starts_with("No display: ")) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos);
    }
    if (previous) {
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
}

}  // namespace
