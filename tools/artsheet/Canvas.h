// An off-screen picture that sheets draw on through the game's own renderer and save as PNG; no
// window is needed.
#pragma once

#include "engine/render/Display.h"
#include "engine/render/Graphics.h"

#include <filesystem>
#include <memory>
#include <string>

#include "Pose.h"

namespace artsheet {

struct Colour {
    unsigned char r = 255, g = 255, b = 255, a = 255;
};

class Canvas {
public:
    Canvas(int width, int height, Colour background);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    engine::Graphics& Graphics() { return *graphics_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    void Fill(int x, int y, int w, int h, Colour colour);
    // Draws a picture whose unit square is mapped to the screen by `toScreen`; later calls draw
    // over earlier ones.
    void Quad(engine::SpriteId sprite, const Affine& toScreen, float alpha, Colour tint);
    void Label(const std::string& text, int x, int y, int size = 14, Colour colour = {42, 32, 51});
    bool Save(const std::filesystem::path& file);

private:
    int width_;
    int height_;
    Colour background_;
    int layer_ = 0;  // each call its own layer, so that the draw list keeps the calls' order
    std::unique_ptr<engine::Display> display_;
    std::unique_ptr<engine::Graphics> graphics_;
};

}  // namespace artsheet
