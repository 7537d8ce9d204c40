// Draws one sample screen of every kind of primitive the engine has (pictures, panels, bars and
// dials, lines, particles, text) with no window and writes it as a PNG at a phone size and at a
// large high-density size, with text in every script the game is translated into, for judging by
// eye that everything is crisp and in its place.
//
//   rendershot [out-folder] [art-folder]
#include <glm/mat3x2.hpp>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/Matrices.h"

#include "Shots.h"

namespace {

using engine::Color;
using engine::Graphics;
using engine::Rect;

constexpr Color kInk = Color::Rgb(0x2a2033);
constexpr Color kPaper = Color::Rgb(0xf7ecd2);
constexpr Color kGreen = Color::Rgb(0x5fc94b);
constexpr Color kGold = Color::Rgb(0xffc22e);
constexpr Color kBlue = Color::Rgb(0x3f9fee);
constexpr Color kRed = Color::Rgb(0xee5a48);

constexpr int kFrames = 3;

// Layers, back to front.
constexpr int kGround = -10, kField = 0, kEffects = 5, kInterface = 100;

// Products read from right to left: in canvas * Translate(at) * Scale(s) a picture is scaled
// first, then moved, then taken to the screen. Swapping the last two would scale the offset as
// well.
glm::mat3x2 operator*(const glm::mat3x2& outer, const glm::mat3x2& inner) {
    return engine::Compose(outer, inner);
}
glm::mat3x2 Translate(glm::vec2 by) {
    return engine::Translation(by);
}
glm::mat3x2 Scale(float by) {
    return engine::Scaling({by, by});
}

// A picture standing in the field: its SVG units become world units (100 to 1, y flipped) with
// its bottom centre at the world position.
glm::mat3x2 Standing(const Graphics& graphics, glm::vec2 size, glm::vec2 world) {
    // The columns are the x axis, the y axis and the offset of the picture's top left corner. A
    // 200 by 300 picture at (0, 4) gets the corner (-1, 7), so its bottom centre (100, 300) lands
    // on (-1 + 1, 7 - 3), which is (0, 4) again.
    const glm::mat3x2 toWorld({0.01f, 0}, {0, -0.01f},
                              world + glm::vec2{-size.x * 0.005f, size.y * 0.01f});
    return graphics.camera.WorldToScreenMatrix() * toWorld;
}

void DrawField(Graphics& graphics, engine::ParticleEmitter& smoke,
               engine::ParticleEmitter& sparks) {
    auto& sprites = graphics.Sprites();
    const engine::SpriteId ground = sprites.Find("sample/ground");
    // Read once here, so the camera must already be in place when DrawField is called.
    const glm::mat3x2 world = graphics.camera.WorldToScreenMatrix();
    // Six by ten tiles, 4 world units apart, cover x from -12 to 12 and y from -20 to 20, well
    // past the figures.
    for (int x = -3; x < 3; ++x) {
        for (int y = -5; y < 5; ++y) {
            // The corner is the top of its cell because y is flipped, hence the + 4: row -5 starts
            // at -16 and runs down to -20.
            const glm::mat3x2 tile({0.01f, 0}, {0, -0.01f}, glm::vec2{x * 4.0f, y * 4.0f + 4});
            graphics.DrawSprite(ground, world * tile, Color::White(), kGround, 0);
        }
    }
    const engine::SpriteId zombie = sprites.Find("sample/zombie");
    const engine::SpriteId tower = sprites.Find("sample/tower");
    const glm::vec2 zombieSize = sprites.Info(zombie).size, towerSize = sprites.Info(tower).size;
    const std::array<glm::vec2, 5> zombies{{{-5, 9}, {-2.5f, 7.5f}, {0.5f, 10}, {3, 8}, {6, 9.5f}}};
    // The world y of the feet goes in as the last argument, so the order of figures within the
    // layer follows how far up the field they stand. The towers below do the same.
    for (const glm::vec2 at : zombies) {
        graphics.DrawSprite(zombie, Standing(graphics, zombieSize, at), Color::White(), kField,
                            at.y);
    }
    const std::array<glm::vec2, 3> towers{{{-4, 3}, {0, 4}, {4, 3}}};
    const std::array<Color, 3> trims{
        {Color::Rgb(0x3f9fee), Color::Rgb(0xffc22e), Color::Rgb(0xee5a48)}};
    // One picture drawn with three colours, which shows tinting next to the untinted zombies.
    for (std::size_t i = 0; i < towers.size(); ++i) {
        graphics.DrawSprite(tower, Standing(graphics, towerSize, towers[i]), trims[i], kField,
                            towers[i].y);
    }
    // The range circle of the middle tower and the path of the zombies.
    std::array<glm::vec2, 48> circle;
    // The 48 points stop one step short of a full turn, since the line is drawn closed and joins
    // the last point to the first. The vertical squeeze of 0.8 makes an ellipse with radii 5 and
    // 4: point 12, a quarter turn, is at (0, 9).
    for (std::size_t i = 0; i < circle.size(); ++i) {
        const float angle = static_cast<float>(i) * 6.2831853f / static_cast<float>(circle.size());
        circle[i] = glm::vec2{0, 5} + 5.0f * glm::vec2{std::cos(angle), std::sin(angle) * 0.8f};
    }
    // Widths are in world units like the points, because the matrix is the world's. Both lines use
    // the ground layer, so they stay beneath the figures in kField.
    graphics.DrawLine(circle, 0.08f, true, world, Color::White().Faded(0.8f), kGround, -100);
    const std::array<glm::vec2, 5> path{{{-7, 12}, {-3, 9}, {0, 10}, {3, 6.5f}, {5, 5}}};
    graphics.DrawLine(path, 0.18f, false, world, kInk.Faded(0.5f), kGround, -100);
    // The emitters are not stepped here. Shoot has run them beforehand, so each frame of a shot
    // draws the same moment.
    graphics.DrawParticles(smoke, world, kEffects, 0);
    graphics.DrawParticles(sparks, world, kEffects, 0);
}

// Works in canvas units with y growing downwards. The lower block is placed from the canvas height
// and the upper one from zero, so the two keep to their edges when the screen's shape changes.
void DrawInterface(Graphics& graphics) {
    auto& sprites = graphics.Sprites();
    const glm::mat3x2 canvas = graphics.canvas.CanvasToScreenMatrix();
    const float bottom = graphics.canvas.Size().y;
    const engine::SpriteId panel = sprites.Find("sample/panel");
    const engine::SpriteId button = sprites.Find("sample/button");
    graphics.DrawPanel(panel, {20, bottom - 520, 680, 500}, canvas, Color::White(), kInterface, 0);
    const std::array<Color, 4> colours{{kGreen, kGold, kBlue, kRed}};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Buttons start at 50, 210, 370 and 530 and are 140 wide, which leaves gaps of 20.
        // DrawTexts repeats this step for the labels, so the two must change together.
        const float x = 50 + static_cast<float>(i) * 160;
        graphics.DrawPanel(button, {x, bottom - 130, 140, 80}, canvas, colours[i], kInterface, 0);
    }
    // Bars: ammunition, build progress, health from the right, a vertical gauge and a dial.
    const engine::SpriteId back = sprites.Find("sample/bar_back");
    const engine::SpriteId fill = sprites.Find("sample/bar_fill");
    const std::array<float, 3> amounts{{0.65f, 0.3f, 0.9f}};
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        const Rect bar{60, 40 + 56 * static_cast<float>(i), 300, 40};
        // The third bar fills from its end: at 0.9 it covers the right 270 of its 300 units and
        // leaves 30 bare on the left.
        const engine::Fill shown{engine::FillMethod::Horizontal,
                                 i == 2 ? engine::FillOrigin::End : engine::FillOrigin::Start, true,
                                 amounts[i]};
        // Back and fill share a layer and an order, so the back has to be drawn first for the fill
        // to show on top of it.
        graphics.DrawImage(back, bar, canvas, Color::White(), kInterface, 0);
        graphics.DrawFilled(fill, bar, shown, canvas, i == 1 ? kGold : kGreen, kInterface, 0);
    }
    const Rect gauge{400, 40, 40, 160};
    // The button picture in a dark colour serves as the gauge's back. At 0.45 the fill takes 72 of
    // the 160 units of height.
    graphics.DrawPanel(sprites.Find("sample/button"), gauge, canvas, Color::Rgb(0x43344f),
                       kInterface, 0);
    graphics.DrawFilled(fill, gauge,
                        {engine::FillMethod::Vertical, engine::FillOrigin::Start, true, 0.45f},
                        canvas, kBlue, kInterface, 0);
    const engine::SpriteId coin = sprites.Find("sample/coin");
    const engine::SpriteId dial = sprites.Find("sample/dial");
    // The coin counts as 80 units high, as in the row of coins below, so a scale of 1.5 makes it
    // 120 and matches the dial's box drawn over it.
    graphics.DrawSprite(coin, canvas * Translate({480, 40}) * Scale(1.5f), Color::White(),
                        kInterface, 0);
    graphics.DrawFilled(dial, {480, 40, 120, 120},
                        {engine::FillMethod::Radial, engine::FillOrigin::Start, true, 0.7f}, canvas,
                        Color::White(), kInterface, 0);
    // Coins from small to large, each rasterised for its own size.
    for (int i = 0; i < 8; ++i) {
        const float scale = 0.3f + 0.08f * static_cast<float>(i);
        // Subtracting 80 * scale keeps all coins standing on one line at bottom - 176, while the
        // scale grows from 0.3 to 0.86, or 24 to about 69 units.
        const glm::vec2 at{70.0f + 75 * static_cast<float>(i), bottom - 176 - 80 * scale};
        graphics.DrawSprite(coin, canvas * Translate(at) * Scale(scale), Color::White(), kInterface,
                            0);
    }
    // Back for the two paragraphs DrawTexts puts at y 230, which is why the interface has to be
    // drawn before the texts.
    graphics.DrawPanel(panel, {20, 205, 680, 150}, canvas, Color::White(), kInterface, 0);
}

// The Latin font also carries the Russian and Vietnamese lines. The ids belong to the font library
// of one Graphics, so they are loaded again for each shot.
struct Fonts {
    engine::FontId latin, chinese, korean;
};

// Each string is first laid out in a box of canvas units, then drawn with a matrix that places the
// box's top left corner. The offsets are tied by hand to the panels and buttons of DrawInterface.
void DrawTexts(Graphics& graphics, const Fonts& fonts) {
    auto& library = graphics.Fonts();
    const glm::mat3x2 canvas = graphics.canvas.CanvasToScreenMatrix();
    const float bottom = graphics.canvas.Size().y;
    engine::TextStyle title;
    title.font = fonts.latin;
    title.size = 44;
    title.outline = 4;
    title.align = engine::TextAlign::Center;
    const struct {
        const char* text;
        engine::FontId font;
    } lines[] = {
        {"Headshot! <color=#ffd23f>+250</color>", fonts.latin},
        {"Выстрел в голову", fonts.latin},
        {"Độ chính xác", fonts.latin},
        {"<bounce>爆头</bounce> 精准射击", fonts.chinese},
        {"<shake>헤드샷</shake> 정확도", fonts.korean},
    };
    // Starts 15 units under the top of the lower panel and moves 58 a line, so the fifth title
    // begins at bottom - 273.
    float y = bottom - 505;
    for (const auto& line : lines) {
        title.font = line.font;
        const engine::TextLayout layout = engine::LayoutText(library, line.text, title, {680, 60});
        graphics.DrawText(layout, engine::Compose(canvas, engine::Translation({20, y})), 0.3f,
                          kInterface, 0);
        y += 58;
    }
    // Body text: wrapped in a box, a link, and a Chinese paragraph wrapped without spaces.
    engine::TextStyle body;
    body.font = fonts.latin;
    body.size = 24;
    body.color = kInk;
    // The two paragraphs sit side by side, from 45 to 345 and from 375 to 675, so a failure to
    // wrap at 300 would show as one running into the other or out of the panel.
    const engine::TextLayout terms = engine::LayoutText(
        library,
        "By playing you accept the <link=terms><color=#3f9fee>Terms of Service</color></link> "
        "and the <b>privacy policy</b>.",
        body, {300, 120});
    graphics.DrawText(terms, canvas * Translate({45, 230}), 0, kInterface, 0);
    body.font = fonts.chinese;
    const engine::TextLayout chinese = engine::LayoutText(
        library, "僵尸从四面八方涌来，守住围墙，合并炮塔，升级武器，坚持到最后一波！", body,
        {300, 120});
    graphics.DrawText(chinese, canvas * Translate({375, 230}), 0, kInterface, 0);
    // A long label shrunk into a button.
    engine::TextStyle label;
    label.font = fonts.latin;
    label.size = 40;
    label.outline = 3;
    label.align = engine::TextAlign::Center;
    label.verticalAlign = engine::TextVerticalAlign::Middle;
    // With wrapping off, a label wider than its 124 units can only get smaller, so "Watch the
    // video" stays on one line while "Buy" has room to spare.
    label.shrinkToFit = true;
    label.wrap = false;
    const std::array<const char*, 4> buttons{{"Buy", "Watch the video", "Open", "Close"}};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const float x = 50 + static_cast<float>(i) * 160;
        const engine::TextLayout text = engine::LayoutText(library, buttons[i], label, {124, 60});
        graphics.DrawText(text, canvas * Translate({x + 8, bottom - 128}), 0, kInterface, 0);
    }
}

// A steady stream whose puffs grow from 0.5 to 1.4 while their alpha falls from 200 to 0, so none
// vanishes abruptly.
engine::ParticleSettings Smoke() {
    engine::ParticleSettings smoke;
    smoke.rate = 30;
    smoke.lifetimeMin = 1.5f;
    smoke.lifetimeMax = 2.5f;
    smoke.speedMin = 0.8f;
    smoke.speedMax = 1.5f;
    smoke.spread = 30;
    smoke.startSize = 0.5f;
    smoke.endSize = 1.4f;
    smoke.startColor = Color::Rgb(0x8a8296, 200);
    smoke.endColor = Color::Rgb(0xd9d9d9, 0);
    return smoke;
}

engine::ParticleSettings Sparks() {
    engine::ParticleSettings sparks;
    // No steady flow: sparks appear only through Burst.
    sparks.rate = 0;
    sparks.lifetimeMin = 0.4f;
    sparks.lifetimeMax = 0.9f;
    sparks.speedMin = 3;
    sparks.speedMax = 7;
    sparks.gravity = {0, -12};
    sparks.startSize = 0.35f;
    sparks.endSize = 0.1f;
    sparks.startColor = Color::Rgb(0xffd23f);
    sparks.endColor = Color::Rgb(0xee5a48, 0);
    return sparks;
}

void Shoot(glm::ivec2 size, const std::filesystem::path& out, const std::filesystem::path& art) {
    engine::Display display({"rendershot", size, true});
    Graphics graphics(display, art);
    const engine::SpriteId spark = graphics.Sprites().Find("sample/spark");
    engine::ParticleSettings smokeSettings = Smoke(), sparkSettings = Sparks();
    // Sprite ids come from this Graphics, so they are filled in here and not in Smoke and Sparks.
    smokeSettings.sprite = sparkSettings.sprite = spark;
    engine::ParticleEmitter smoke(smokeSettings, 7), sparks(sparkSettings, 11);
    smoke.position = {-4, 5};
    sparks.position = {3, 8.5f};
    // Ninety fixed steps of 1/60 make 1.5 seconds, no longer than the shortest smoke lifetime, so
    // the plume is fully grown. Using no clock keeps the picture the same on any machine.
    for (int step = 0; step < 90; ++step) {
        // Twenty steps remain after the burst, so the sparks are a third of a second old in the
        // shot. That is under their shortest lifetime of 0.4, and all 40 are still in flight.
        if (step == 70) sparks.Burst(40);
        smoke.Step(1 / 60.0f);
        sparks.Step(1 / 60.0f);
    }
    auto& library = graphics.Fonts();
    const Fonts fonts{library.Load("Roboto:style=Black"),
                      library.Load("Noto Sans CJK SC:style=Bold"),
                      library.Load("Noto Sans CJK KR:style=Bold")};
    // A few frames, as the game would show them: the first may still be catching up on glyphs.
    for (int frame = 0; frame < kFrames; ++frame) {
        graphics.BeginFrame();
        // Must precede DrawField, which reads the camera's matrix as it starts.
        graphics.camera.centre = {0, 6};
        DrawField(graphics, smoke, sparks);
        DrawInterface(graphics);
        DrawTexts(graphics, fonts);
        graphics.Finish();
        // Has to come before Submit, or it would wipe the frame just drawn.
        display.Clear(kPaper);
        graphics.Submit();
        // The last frame is not presented, so its pixels are still there for SaveScreenshot to
        // read.
        if (frame + 1 < kFrames) display.Present();
    }
    const std::filesystem::path file = shots::ShotFile(out, "rendershot", size);
    display.SaveScreenshot(file.string());
    const engine::FrameStats stats = graphics.Stats();
    std::printf("%s: %s, %d draw calls, %d quads, %d atlas pages\n", file.string().c_str(),
                display.RendererName().c_str(), stats.drawCalls, stats.quads,
                graphics.Pictures().PageCount());
}

}  // namespace

int main(int argc, char** argv) {
    return shots::RunAtPhoneSizes(argc, argv, RENDERSHOT_ART, Shoot);
}
