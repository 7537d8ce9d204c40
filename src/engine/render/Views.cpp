/*
 * Converts between world, screen and interface canvas coordinates; the camera's conversions share
 * one pixels-per-unit factor, so they agree with each other.
 */
#include "engine/render/Views.h"

#include <glm/common.hpp>

#include <algorithm>

namespace engine {

// orthoSize is half the view's height: 5 in a viewport 1080 high gives 108 pixels per unit.
float OrthoCamera::PixelsPerUnit() const {
    // A zero or negative size would flip or blow up the view; the smallest sane one stands in.
    return viewport.y / (2 * std::max(orthoSize, 0.01f));
}

glm::vec2 OrthoCamera::HalfExtents() const {
    return viewport / (2 * PixelsPerUnit());
}

glm::vec2 OrthoCamera::WorldToScreen(glm::vec2 world) const {
    const float ppu = PixelsPerUnit();
    // World y grows upward and screen y downward, hence the minus on the second axis.
    return {viewport.x * 0.5f + (world.x - centre.x) * ppu,
            viewport.y * 0.5f - (world.y - centre.y) * ppu};
}

glm::vec2 OrthoCamera::ScreenToWorld(glm::vec2 screen) const {
    const float ppu = PixelsPerUnit();
    return {centre.x + (screen.x - viewport.x * 0.5f) / ppu,
            centre.y - (screen.y - viewport.y * 0.5f) / ppu};
}

glm::mat3x2 OrthoCamera::WorldToScreenMatrix() const {
    const float ppu = PixelsPerUnit();
    const glm::vec2 origin = WorldToScreen({0, 0});
    return glm::mat3x2(glm::vec2{ppu, 0}, glm::vec2{0, -ppu}, origin);
}

void UiCanvas::SetViewport(glm::vec2 pixels) {
    const glm::vec2 window = glm::max(pixels, glm::vec2{1, 1});
    // The tighter side sets the scale. A tall window gains canvas height, while a wide one gets
    // equal margins left and right through origin.
    scale = std::min(window.x / kWidth, window.y / kMinHeight);
    size = {kWidth, std::max(kMinHeight, window.y / scale)};
    origin = {(window.x - kWidth * scale) * 0.5f, 0};
}

glm::mat3x2 UiCanvas::CanvasToScreenMatrix() const {
    return glm::mat3x2(glm::vec2{scale, 0}, glm::vec2{0, scale}, origin);
}

}  // namespace engine
