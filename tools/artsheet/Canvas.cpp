/*
 * Queues rectangles, sprites and text in the engine's draw list and turns them into an image file
 * on request. The constructor opens a frame, so drawing can start at once. Save closes that frame,
 * writes it out and opens an empty one, so whatever is drawn afterwards belongs to the next
 * picture.
 */
#include "Canvas.h"

#include "engine/core/Assets.h"
#include "engine/render/TextLayout.h"

#include <glm/mat3x2.hpp>

#include <algorithm>
#include <cmath>

namespace artsheet {

namespace {

// The game's own faces: Latin and Cyrillic first, then Chinese and Korean.
constexpr const char* kFonts[] = {"Roboto:style=Black", "Noto Sans CJK SC:style=Bold"};

engine::Color ColorOf(Colour colour, float alpha = 1.0f) {
    // Opacity multiplies the colour's own alpha and is rounded: 0.5 of 255 is 127.5, stored as
    // 128. The clamp keeps the result within a byte.
    const float a = std::clamp(alpha, 0.0f, 1.0f) * static_cast<float>(colour.a);
    return {colour.r, colour.g, colour.b, static_cast<unsigned char>(std::lround(a))};
}

}  // namespace

Canvas::Canvas(int width, int height, Colour background)
    : width_(width), height_(height), background_(background) {
    engine::DisplayOptions options;
    options.title = "artsheet";
    options.size = {width, height};
    options.offscreen = true;
    display_ = std::make_unique<engine::Display>(options);
    graphics_ = std::make_unique<engine::Graphics>(*display_, engine::Assets::Path("art"));
    for (const char* font : kFonts) graphics_->Fonts().Load(font);
    graphics_->BeginFrame();
}

Canvas::~Canvas() = default;

void Canvas::Fill(int x, int y, int w, int h, Colour colour) {
    const engine::Rect rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                            static_cast<float>(h)};
    graphics_->DrawRect(rect, glm::mat3x2(1.0f), ColorOf(colour), layer_++, 0);
}

void Canvas::Quad(engine::SpriteId sprite, const Affine& m, float alpha, Colour tint) {
    // The determinant is the area in pixels that the unit square covers, so a part scaled to
    // nothing is dropped here.
    if (std::abs(m.a * m.d - m.b * m.c) < 1.0f) return;  // smaller than a pixel
    const glm::vec2 size = graphics_->Sprites().Info(sprite).size;
    // The renderer maps the picture's own SVG units; the sheets place its unit square.
    const glm::mat3x2 toScreen{m.a / size.x, m.b / size.x, m.c / size.y, m.d / size.y, m.tx, m.ty};
    graphics_->DrawSprite(sprite, toScreen, ColorOf(tint, alpha), layer_++, 0);
}

void Canvas::Label(const std::string& text, int x, int y, int size, Colour colour) {
    if (text.empty()) return;
    engine::TextStyle style;
    style.size = static_cast<float>(size);
    style.color = ColorOf(colour);
    style.wrap = false;
    style.richText = false;
    const engine::TextLayout layout =
        engine::LayoutText(graphics_->Fonts(), text, style,
                           {static_cast<float>(width_), static_cast<float>(size) * 2});
    const glm::mat3x2 at{1, 0, 0, 1, static_cast<float>(x), static_cast<float>(y)};
    graphics_->DrawText(layout, at, 0, layer_++, 0);
}

bool Canvas::Save(const std::filesystem::path& file) {
    graphics_->Finish();
    // The background goes down before Submit, so that the queued drawing lands on top of it.
    display_->Clear(ColorOf(background_));
    graphics_->Submit();
    std::filesystem::create_directories(file.parent_path());
    const bool saved = display_->SaveScreenshot(file.string());
    display_->Present();
    graphics_->BeginFrame();
    // Layers count from zero again, because the new frame holds none of the earlier calls.
    layer_ = 0;
    return saved;
}

}  // namespace artsheet
