/*
 * Asks the sprite library for a picture's size and keeps each non-empty name that fails once,
 * however often it is asked.
 */
#include "SpriteCache.h"

namespace artsheet {

bool SpriteCache::Size(const std::string& name, float& width, float& height) {
    if (name.empty()) return false;
    const engine::SpriteInfo& info = library_.Info(library_.Find(name));
    if (!info.valid) {
        missing_.insert(name);
        return false;
    }
    width = info.size.x;
    height = info.size.y;
    return true;
}

}  // namespace artsheet
