#include "SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace artsheet {

namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A length attribute of the root <svg> element, 0 when it is missing or not a plain number.
float RootLength(const std::string& text, const std::string& attribute) {
    const size_t open = text.find("<svg");
    if (open == std::string::npos) return 0;
    const size_t close = text.find('>', open);
    const std::string key = " " + attribute + "=\"";
    const size_t at = text.find(key, open);
    if (at == std::string::npos || at > close) return 0;
    const char* begin = text.c_str() + at + key.size();
    char* end = nullptr;
    const float value = std::strtof(begin, &end);
    return end != begin && *end == '"' ? value : 0;
}

}  // namespace

SpriteCache::SpriteCache(std::filesystem::path artRoot, SDL_Renderer* renderer)
    : root_(std::move(artRoot)), renderer_(renderer) {}

SpriteCache::~SpriteCache() {
    for (auto& [key, texture] : textures_) SDL_DestroyTexture(texture);
}

bool SpriteCache::Size(const std::string& name, float& width, float& height) {
    if (name.empty()) return false;
    auto found = sizes_.find(name);
    if (found == sizes_.end()) {
        const auto file = root_ / (name + ".svg");
        std::pair<float, float> size{0, 0};
        if (std::filesystem::exists(file)) {
            const std::string text = ReadFile(file);
            size.first = RootLength(text, "width");
            size.second = RootLength(text, "height");
        }
        if (size.first <= 0 && !reported_[name]) {
            reported_[name] = true;
            ++missing_;
            std::cerr << "missing sprite: " << name << "\n";
        }
        found = sizes_.emplace(name, size).first;
    }
    width = found->second.first;
    height = found->second.second;
    return width > 0 && height > 0;
}

SpriteImage SpriteCache::Get(const std::string& name, float pixelsPerUnit) {
    SpriteImage image;
    if (!Size(name, image.width, image.height)) return image;
    // Sizes are bucketed in steps of about 2.5 % so that a sheet reuses its rasters.
    const int bucket = static_cast<int>(std::lround(std::log(pixelsPerUnit) * 40.0f));
    const auto key = std::make_pair(name, bucket);
    auto found = textures_.find(key);
    if (found == textures_.end()) {
        const float k = std::exp(static_cast<float>(bucket) / 40.0f);
        const int w = std::max(1, static_cast<int>(std::ceil(image.width * k)));
        const int h = std::max(1, static_cast<int>(std::ceil(image.height * k)));
        const auto file = root_ / (name + ".svg");
        SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
        SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
        if (rw) SDL_RWclose(rw);
        SDL_Texture* texture = nullptr;
        if (surface) {
            texture = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_FreeSurface(surface);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        } else {
            std::cerr << name << ": " << IMG_GetError() << "\n";
        }
        found = textures_.emplace(key, texture).first;
    }
    image.texture = found->second;
    return image;
}

}  // namespace artsheet
