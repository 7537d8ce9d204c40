#include "Canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace artsheet {

namespace {

const char* const kFonts[] = {
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

}  // namespace

Canvas::Canvas(int width, int height, Colour background) : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    Fill(0, 0, width, height, background);
}

Canvas::~Canvas() {
    if (font_) TTF_CloseFont(font_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void Canvas::Fill(int x, int y, int w, int h, Colour colour) {
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    const SDL_Rect rect{x, y, w, h};
    SDL_RenderFillRect(renderer_, &rect);
}

void Canvas::Quad(void* texture, const Affine& m, float alpha, Colour tint) {
    const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex vertices[4];
    const auto a = static_cast<Uint8>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f);
    for (int i = 0; i < 4; ++i) {
        m.Apply(corners[i][0], corners[i][1], vertices[i].position.x, vertices[i].position.y);
        vertices[i].color = SDL_Color{tint.r, tint.g, tint.b, a};
        vertices[i].tex_coord = SDL_FPoint{corners[i][0], corners[i][1]};
    }
    // The software rasteriser misbehaves on triangles far outside the target; none is wanted.
    for (const SDL_Vertex& v : vertices) {
        if (std::abs(v.position.x) > 8.0f * width_ || std::abs(v.position.y) > 8.0f * height_)
            return;
    }
    if (std::abs(m.a * m.d - m.b * m.c) < 1.0f) return;  // smaller than a pixel
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, static_cast<SDL_Texture*>(texture), vertices, 4, indices, 6);
}

TTF_Font* Canvas::Font(int size) {
    if (font_ && fontSize_ == size) return font_;
    if (font_) TTF_CloseFont(font_);
    font_ = nullptr;
    for (const char* file : kFonts) {
        font_ = TTF_OpenFont(file, size);
        if (font_) break;
    }
    fontSize_ = size;
    return font_;
}

void Canvas::Label(const std::string& text, int x, int y, int size, Colour colour) {
    TTF_Font* font = Font(size);
    if (!font || text.empty()) return;
    SDL_Surface* glyphs =
        TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255});
    if (!glyphs) return;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, glyphs);
    const SDL_Rect rect{x, y, glyphs->w, glyphs->h};
    SDL_RenderCopy(renderer_, texture, nullptr, &rect);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(glyphs);
}

bool Canvas::Save(const std::filesystem::path& file) {
    SDL_RenderPresent(renderer_);
    std::filesystem::create_directories(file.parent_path());
    if (IMG_SavePNG(surface_, file.string().c_str()) != 0) {
        std::cerr << file << ": " << IMG_GetError() << "\n";
        return false;
    }
    return true;
}

}  // namespace artsheet
