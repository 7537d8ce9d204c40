// SVG sprites under assets/art, rasterised on demand at the size a sheet draws them.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;

namespace artsheet {

struct SpriteImage {
    SDL_Texture* texture = nullptr;
    float width = 0;   // in SVG user units
    float height = 0;  // in SVG user units
};

class SpriteCache {
public:
    SpriteCache(std::filesystem::path artRoot, SDL_Renderer* renderer);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The picture's size without rasterising it; false when the sprite does not exist.
    bool Size(const std::string& name, float& width, float& height);
    // The picture rasterised at about `pixelsPerUnit` pixels per SVG user unit.
    SpriteImage Get(const std::string& name, float pixelsPerUnit);
    int Missing() const { return missing_; }

private:
    std::filesystem::path root_;
    SDL_Renderer* renderer_;
    std::map<std::string, std::pair<float, float>> sizes_;
    std::map<std::pair<std::string, int>, SDL_Texture*> textures_;
    std::map<std::string, bool> reported_;
    int missing_ = 0;
};

}  // namespace artsheet
