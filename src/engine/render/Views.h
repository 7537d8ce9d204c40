#pragma once

#include <glm/mat3x2.hpp>
#include <glm/vec2.hpp>

namespace engine {

/// The orthographic view of the field: a centre in world units and a half-height (the ortho
/// size). World y grows upwards; screen pixels start at the top left and grow downwards.
class OrthoCamera {
public:
    static constexpr float kDefaultOrthoSize = 16;

    glm::vec2 centre{0, 0};
    float orthoSize = kDefaultOrthoSize;  // half the visible height, in world units

    /// The drawable size of the window, in pixels.
    void SetViewport(glm::vec2 pixels) { viewport = pixels; }
    glm::vec2 Viewport() const { return viewport; }

    float PixelsPerUnit() const;
    /// Half the visible width and height in world units.
    glm::vec2 HalfExtents() const;
    glm::vec2 WorldToScreen(glm::vec2 world) const;
    glm::vec2 ScreenToWorld(glm::vec2 screen) const;
    /// Maps world points to screen pixels, for the draw calls.
    glm::mat3x2 WorldToScreenMatrix() const;

private:
    glm::vec2 viewport{540, 960};
};

/// The portrait canvas that the interface is laid out on: 720 units wide, as tall as the window
/// allows. It fills the width of windows from 9:16 to 9:21 and taller; a window wider than 9:16
/// shows it 1280 units tall, centred. Canvas units start at the top left and grow downwards.
class UiCanvas {
public:
    static constexpr float kWidth = 720;
    static constexpr float kMinHeight = 1280;

    void SetViewport(glm::vec2 pixels);
    /// Screen pixels per canvas unit.
    float Scale() const { return scale; }
    /// The canvas in canvas units (720 wide).
    glm::vec2 Size() const { return size; }
    /// Where the canvas's top left lies on screen.
    glm::vec2 Origin() const { return origin; }
    glm::vec2 CanvasToScreen(glm::vec2 canvas) const { return origin + canvas * scale; }
    glm::vec2 ScreenToCanvas(glm::vec2 screen) const { return (screen - origin) / scale; }
    glm::mat3x2 CanvasToScreenMatrix() const;

private:
    float scale = 0.75f;
    glm::vec2 size{kWidth, kMinHeight};
    glm::vec2 origin{0, 0};
};

}  // namespace engine
