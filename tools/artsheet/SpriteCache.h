// The game's SVG sprites under assets/art as the renderer knows them, looked up by name.
#pragma once

#include "engine/render/Sprites.h"

#include <set>
#include <string>

namespace artsheet {

class SpriteCache {
public:
    explicit SpriteCache(engine::SpriteLibrary& library) : library_(library) {}

    // The picture's size in SVG units; false when the sprite is missing or broken.
    bool Size(const std::string& name, float& width, float& height);
    engine::SpriteId Get(const std::string& name) { return library_.Find(name); }
    int Missing() const { return static_cast<int>(missing_.size()); }

private:
    engine::SpriteLibrary& library_;
    std::set<std::string> missing_;
};

}  // namespace artsheet
