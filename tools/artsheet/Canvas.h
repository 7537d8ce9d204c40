// An off-screen picture that sheets draw on and save as PNG; no window is needed.
#pragma once

#include <filesystem>
#include <string>

#include "Pose.h"

struct SDL_Surface;
struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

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

    SDL_Renderer* Renderer() const { return renderer_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    void Fill(int x, int y, int w, int h, Colour colour);
    // Draws a texture whose unit square is mapped to the screen by `toScreen`.
    void Quad(void* texture, const Affine& toScreen, float alpha, Colour tint);
    void Label(const std::string& text, int x, int y, int size = 14, Colour colour = {42, 32, 51});
    bool Save(const std::filesystem::path& file);

private:
    TTF_Font* Font(int size);

    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    TTF_Font* font_ = nullptr;
    int fontSize_ = 0;
};

}  // namespace artsheet
