/*
 * Checks the conversions between window pixels and two other spaces, the UI canvas and the
 * camera's world, without drawing anything. One table of window shapes drives both table tests,
 * though only the canvas test reads its expected scale, size and left edge. In both, the viewport
 * is set before any query, then points are sent to the screen and back, and the matrix form is
 * compared with the point function so the two cannot drift apart.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Views.h"

namespace {

struct Window {
    glm::vec2 pixels;
    // Window pixels per canvas unit: in these rows the smaller of width / 720 and height / 1280,
    // so 1080x2520 gives 1.5, not 1.97.
    float canvasScale;
    glm::vec2 canvasSize;
    // In window pixels, not canvas units: at 1920x1080 the canvas is 607.5 pixels wide, leaving
    // 656.25 on each side.
    float canvasLeft;
};

// Phone shapes from 9:16 to 9:21 fill the width; a desktop-wide window keeps the canvas centred.
const Window kWindows[] = {
    {{720, 1280}, 1, {720, 1280}, 0},
    {{540, 960}, 0.75f, {720, 1280}, 0},
    {{1080, 2520}, 1.5f, {720, 1680}, 0},
    {{1080, 2400}, 1.5f, {720, 1600}, 0},
    {{1920, 1080}, 1080 / 1280.0f, {720, 1280}, (1920 - 720 * 1080 / 1280.0f) / 2},
};

TEST(UiCanvas, FitsTheWindow) {
    for (const Window& window : kWindows) {
        SCOPED_TRACE(window.pixels.x);
        engine::UiCanvas canvas;
        canvas.SetViewport(window.pixels);
        EXPECT_FLOAT_EQ(canvas.Scale(), window.canvasScale);
        EXPECT_NEAR(canvas.Size().x, window.canvasSize.x, 1e-3);
        EXPECT_NEAR(canvas.Size().y, window.canvasSize.y, 1e-3);
        EXPECT_FLOAT_EQ(canvas.Origin().x, window.canvasLeft);
        // The canvas's corners reach the window's edges (or the centred column's).
        const glm::vec2 bottomRight = canvas.CanvasToScreen(canvas.Size());
        EXPECT_NEAR(bottomRight.x, window.pixels.x - window.canvasLeft, 1e-2);
        EXPECT_NEAR(bottomRight.y, window.pixels.y, 1e-2);
        const glm::vec2 point{123, 456};
        const glm::vec2 back = canvas.ScreenToCanvas(canvas.CanvasToScreen(point));
        EXPECT_NEAR(back.x, point.x, 1e-3);
        EXPECT_NEAR(back.y, point.y, 1e-3);
        const glm::mat3x2 m = canvas.CanvasToScreenMatrix();
        // The first two columns scale the axes and the third is the translation, so it is added
        // unscaled.
        const glm::vec2 viaMatrix = m[0] * point.x + m[1] * point.y + m[2];
        EXPECT_NEAR(viaMatrix.x, canvas.CanvasToScreen(point).x, 1e-3);
    }
}

TEST(OrthoCamera, ShowsTwiceTheOrthoSizeInHeightWithYUp) {
    for (const Window& window : kWindows) {
        SCOPED_TRACE(window.pixels.x);
        engine::OrthoCamera camera;
        camera.SetViewport(window.pixels);
        camera.centre = {3, -2};
        EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), window.pixels.y / 32);
        EXPECT_FLOAT_EQ(camera.HalfExtents().y, 16);
        // The centre is the middle of the window; up in the world is up on screen.
        EXPECT_EQ(camera.WorldToScreen({3, -2}), window.pixels * 0.5f);
        // World y 0 lies above the centre's -2, so its screen y must be smaller, as screen y grows
        // downwards.
        EXPECT_LT(camera.WorldToScreen({3, 0}).y, window.pixels.y * 0.5f);
        const glm::vec2 top = camera.ScreenToWorld({0, 0});
        EXPECT_NEAR(top.y, -2 + 16, 1e-4);
        // At 720x1280 a unit is 40 pixels, so half the width is 9 units and the left edge lies at
        // -6.
        EXPECT_NEAR(top.x, 3 - camera.HalfExtents().x, 1e-4);
        const glm::vec2 world{-7.5f, 11.25f};
        const glm::vec2 back = camera.ScreenToWorld(camera.WorldToScreen(world));
        EXPECT_NEAR(back.x, world.x, 1e-4);
        EXPECT_NEAR(back.y, world.y, 1e-4);
        const glm::mat3x2 m = camera.WorldToScreenMatrix();
        const glm::vec2 viaMatrix = m[0] * world.x + m[1] * world.y + m[2];
        EXPECT_NEAR(viaMatrix.x, camera.WorldToScreen(world).x, 1e-3);
        EXPECT_NEAR(viaMatrix.y, camera.WorldToScreen(world).y, 1e-3);
    }
}

TEST(OrthoCamera, OneUnitIsFortyCanvasPixelsAtTheDefaultSize) {
    engine::OrthoCamera camera;
    camera.SetViewport({720, 1280});
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 40);
    camera.orthoSize = 0;  // a broken zoom does not divide by zero
    // Only finiteness is required here, not a particular scale.
    EXPECT_TRUE(std::isfinite(camera.PixelsPerUnit()));
}

}  // namespace
