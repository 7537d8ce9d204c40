/*
 * Checks the engine functions that turn pictures, bars and lines into vertices, and the one that
 * tells whether a rectangle may show on the screen. The writers fill an array that the caller
 * supplies, four vertices to a quad, and return the number of quads; the tests then read positions
 * and texture coordinates back at four times the quad's number. An identity matrix keeps the
 * expected positions in the rectangle's own units, with y growing downwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "engine/render/Geometry.h"

namespace {

using engine::Rect;
using engine::Vertex;

const glm::mat3x2 kIdentity({1, 0}, {0, 1}, {0, 0});
// Covers u 0.5 to 0.75 and v 0.25 to 0.5, so a share of the picture is that share of 0.25 added to
// a different start on each axis.
const engine::UvRect kUv{0.5f, 0.25f, 0.75f, 0.5f};
constexpr engine::Color kWhite = engine::Color::White();

// The rectangle that a quad written by WriteQuad covers.
Rect Covered(const Vertex* quad) {
    // Vertices 0 and 3 are opposite corners, top left and bottom right, so this holds only for
    // quads that are not turned.
    return {quad[0].position.x, quad[0].position.y, quad[3].position.x - quad[0].position.x,
            quad[3].position.y - quad[0].position.y};
}

TEST(NineSlice, CornersKeepTheirSizeAndTextureWhileTheMiddleStretches) {
    std::array<Vertex, std::size_t{4} * engine::kMaxNineSliceQuads> out;
    // A 100x100 picture with borders 20 left, 10 top, 30 right, 40 bottom, over 300x200.
    const int quads = engine::WriteNineSlice(out.data(), kIdentity, {10, 20, 300, 200}, {100, 100},
                                             {20, 10, 30, 40}, kUv, kWhite);
    ASSERT_EQ(quads, 9);
    // Quads go row by row from the top left, so the middle is number 4, from vertex 16, and the
    // bottom right number 8, from vertex 32.
    const Rect topLeft = Covered(&out[0]), middle = Covered(&out[16]),
               bottomRight = Covered(&out[32]);
    EXPECT_FLOAT_EQ(topLeft.w, 20);
    EXPECT_FLOAT_EQ(topLeft.h, 10);
    // The middle gets what the borders leave: 300 - 20 - 30 = 250 across and 200 - 10 - 40 = 150
    // down, from x = 10 + 20.
    EXPECT_FLOAT_EQ(middle.x, 30);
    EXPECT_FLOAT_EQ(middle.w, 250);
    EXPECT_FLOAT_EQ(middle.h, 150);
    EXPECT_FLOAT_EQ(bottomRight.x + bottomRight.w, 310);
    EXPECT_FLOAT_EQ(bottomRight.y + bottomRight.h, 220);
    // Texture: the top-left corner samples the first 20% across and 10% down of the picture.
    EXPECT_FLOAT_EQ(out[3].uv.x, 0.5f + 0.25f * 0.2f);
    EXPECT_FLOAT_EQ(out[3].uv.y, 0.25f + 0.25f * 0.1f);
    EXPECT_FLOAT_EQ(out[35].uv.x, 0.75f);
}

TEST(NineSlice, BordersShrinkEvenlyWhenTheRectIsSmallerThanThem) {
    std::array<Vertex, std::size_t{4} * engine::kMaxNineSliceQuads> out;
    // 40 wide with borders 30 + 50: both scale by a half; 80 high with borders 10 + 30 fit, and
    // a middle column of no width is left out.
    const int quads = engine::WriteNineSlice(out.data(), kIdentity, {0, 0, 40, 80}, {100, 100},
                                             {30, 10, 50, 30}, kUv, kWhite);
    // Two columns by three rows are left, so vertex 4 starts the right column's top quad; 40 / (30
    // + 50) is a half, which gives widths 15 and 25.
    ASSERT_EQ(quads, 6);
    EXPECT_FLOAT_EQ(Covered(&out[0]).w, 15);
    EXPECT_FLOAT_EQ(Covered(&out[4]).x, 15);
    EXPECT_FLOAT_EQ(Covered(&out[4]).w, 25);
    // No borders at all: one stretched quad.
    EXPECT_EQ(
        engine::WriteNineSlice(out.data(), kIdentity, {0, 0, 40, 80}, {100, 100}, {}, kUv, kWhite),
        1);
}

TEST(Fill, BarsShowTheirAmountFromTheChosenEnd) {
    struct Case {
        engine::FillMethod method;
        engine::FillOrigin origin;
        float amount;
        Rect shown;
        engine::UvRect uv;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The bar is 200 by 40. Vertical filling starts at the bottom, so a quarter is the lowest 10
    // units, from y = 30, and v begins at 0.5 - 0.25 * 0.25 = 0.4375. An amount of 7 counts as
    // full; a negative one or NaN draws nothing, which an empty rectangle marks.
    const Case cases[] = {
        {engine::FillMethod::Horizontal,
         engine::FillOrigin::Start,
         0.25f,
         {0, 0, 50, 40},
         {0.5f, 0.25f, 0.5625f, 0.5f}},
        {engine::FillMethod::Horizontal,
         engine::FillOrigin::End,
         0.25f,
         {150, 0, 50, 40},
         {0.6875f, 0.25f, 0.75f, 0.5f}},
        {engine::FillMethod::Horizontal, engine::FillOrigin::Start, 7, {0, 0, 200, 40}, kUv},
        {engine::FillMethod::Vertical,
         engine::FillOrigin::Start,
         0.25f,
         {0, 30, 200, 10},
         {0.5f, 0.4375f, 0.75f, 0.5f}},
        {engine::FillMethod::Vertical,
         engine::FillOrigin::End,
         0.5f,
         {0, 0, 200, 20},
         {0.5f, 0.25f, 0.75f, 0.375f}},
        {engine::FillMethod::Horizontal, engine::FillOrigin::Start, nan, {}, {}},
        {engine::FillMethod::Vertical, engine::FillOrigin::Start, -1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        std::array<Vertex, std::size_t{4} * engine::kMaxFillQuads> out;
        const int quads = engine::WriteFill(out.data(), kIdentity, {0, 0, 200, 40},
                                            {c.method, c.origin, true, c.amount}, kUv, kWhite);
        if (c.shown.w == 0) {
            EXPECT_EQ(quads, 0);
            continue;
        }
        ASSERT_EQ(quads, 1);
        const Rect shown = Covered(out.data());
        EXPECT_FLOAT_EQ(shown.x, c.shown.x);
        EXPECT_FLOAT_EQ(shown.y, c.shown.y);
        EXPECT_FLOAT_EQ(shown.w, c.shown.w);
        EXPECT_FLOAT_EQ(shown.h, c.shown.h);
        EXPECT_FLOAT_EQ(out[0].uv.x, c.uv.u0);
        EXPECT_FLOAT_EQ(out[0].uv.y, c.uv.v0);
        EXPECT_FLOAT_EQ(out[3].uv.x, c.uv.u1);
        EXPECT_FLOAT_EQ(out[3].uv.y, c.uv.v1);
    }
}

TEST(Fill, RadialSweepsClockwiseFromTheTop) {
    std::array<Vertex, std::size_t{4} * engine::kMaxFillQuads> out;
    const auto sweep = [&](float amount, bool clockwise) {
        return engine::WriteFill(
            out.data(), kIdentity, {0, 0, 100, 100},
            {engine::FillMethod::Radial, engine::FillOrigin::Start, clockwise, amount},
            {0, 0, 1, 1}, kWhite);
    };
    // A quarter: two triangles from the centre, top middle to top right to right middle.
    ASSERT_EQ(sweep(0.25f, true), 2);
    // Each triangle takes up one quad, with the centre, its start and its end in the first three
    // vertices; out[6] is therefore the end of the second.
    EXPECT_EQ(out[0].position, glm::vec2(50, 50));
    EXPECT_EQ(out[1].position, glm::vec2(50, 0));
    EXPECT_EQ(out[2].position, glm::vec2(100, 0));
    EXPECT_NEAR(out[6].position.x, 100, 1e-4);
    EXPECT_NEAR(out[6].position.y, 50, 1e-4);
    EXPECT_EQ(out[2].uv, glm::vec2(1, 0));
    // A sixteenth ends half way along the top edge's right half; counter-clockwise mirrors it.
    ASSERT_EQ(sweep(1 / 16.0f, true), 1);
    // A sixteenth of a turn is 22.5 degrees, or pi / 8, and the edge is 50 above the centre, so
    // the end lies 50 * 0.414 = 20.7 to the side, at x = 70.7.
    EXPECT_NEAR(out[2].position.x, 50 + 50 * std::tan(3.14159265f / 8), 1e-3);
    ASSERT_EQ(sweep(1 / 16.0f, false), 1);
    EXPECT_NEAR(out[2].position.x, 50 - 50 * std::tan(3.14159265f / 8), 1e-3);
    EXPECT_EQ(sweep(1, true), 8);
    EXPECT_EQ(sweep(0, true), 0);
}

TEST(Polyline, SegmentsMeetAtMitredJoints) {
    // An L: right 10, then down 10, 2 wide. The joint's outer corner is at (11, -1).
    const std::array<glm::vec2, 3> points{{{0, 0}, {10, 0}, {10, 10}}};
    std::array<Vertex, 12> out;
    ASSERT_EQ(engine::WritePolyline(out.data(), kIdentity, points, 2, false, {0.5f, 0.5f}, kWhite),
              2);
    // Half the width lies on each side of the line: vertices 0 and 1 run along y = 1, 2 and 3
    // along y = -1.
    EXPECT_EQ(out[0].position, glm::vec2(0, 1));
    EXPECT_EQ(out[2].position, glm::vec2(0, -1));
    EXPECT_NEAR(out[1].position.x, 9, 1e-5);  // inner corner
    EXPECT_NEAR(out[1].position.y, 1, 1e-5);
    EXPECT_NEAR(out[3].position.x, 11, 1e-5);  // outer corner
    EXPECT_NEAR(out[3].position.y, -1, 1e-5);
    EXPECT_EQ(out[4].position, out[1].position);  // the next segment starts where this one ended

    EXPECT_EQ(engine::PolylineQuadCount(1, true), 0);
    EXPECT_EQ(engine::PolylineQuadCount(2, false), 1);
    EXPECT_EQ(engine::PolylineQuadCount(4, true), 4);
    // A line that doubles back on itself stays finite.
    const std::array<glm::vec2, 3> back{{{0, 0}, {10, 0}, {0, 0}}};
    // At a full reversal the two sides of a mitre never meet, so its plain length would be
    // infinite.
    engine::WritePolyline(out.data(), kIdentity, back, 2, false, {0, 0}, kWhite);
    for (const Vertex& v : out)
        EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
}

}  // namespace

TEST(OnScreen, ARectangleIsKeptWhileAnyOfItMayShow) {
    const glm::vec2 screen{540, 960};
    const glm::mat3x2 turned({0.7071f, 0.7071f}, {-0.7071f, 0.7071f}, {0, 0});
    struct Case {
        const char* what;
        glm::mat3x2 toScreen;
        Rect rect;
        bool shown;
    };
    // A rectangle 50 wide at -51 ends at -1, just off the screen. Turned by 45 degrees, its right
    // corner lies 50 * 0.7071 = 35.4 right of the moved origin, so -30 reaches x = 5.4 and -80
    // stops at -44.6. A matrix holding NaN counts as shown, since nothing proves the rectangle to
    // be outside.
    const Case cases[] = {
        {"inside", kIdentity, {100, 100, 50, 50}, true},
        {"across the left edge", kIdentity, {-40, 100, 50, 50}, true},
        {"just past the left edge", kIdentity, {-51, 100, 50, 50}, false},
        {"below the bottom", kIdentity, {100, 961, 50, 50}, false},
        {"larger than the screen", kIdentity, {-1000, -1000, 3000, 3000}, true},
        // Flipped and moved: a mirrored picture still covers the same square.
        {"mirrored onto the screen", glm::mat3x2({-1, 0}, {0, 1}, {60, 0}), {0, 0, 50, 50}, true},
        {"mirrored off it", glm::mat3x2({-1, 0}, {0, 1}, {-1, 0}), {0, 0, 50, 50}, false},
        // Turned 45 degrees about the top left: its corner reaches back across x = 0.
        {"turned across an edge",
         glm::mat3x2(turned[0], turned[1], {-30, 100}),
         {0, 0, 50, 50},
         true},
        {"turned clear of it",
         glm::mat3x2(turned[0], turned[1], {-80, 100}),
         {0, 0, 50, 50},
         false},
        {"not a number", glm::mat3x2({std::nanf(""), 0}, {0, 1}, {0, 0}), {0, 0, 5, 5}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::OnScreen(c.toScreen, c.rect, screen), c.shown) << c.what;
}
