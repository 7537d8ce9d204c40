#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace game {

/// Switches a text between three parallel font lists by the player's language: one index picks
/// the matching font in each.
class FontChanger final : public engine::Component {
public:
    static inline engine::Handle<FontChanger> Instance;

    std::vector<std::string> normalFonts;  // font keys
    std::vector<std::string> chineseFonts;
    std::vector<std::string> russianFonts;

    void SwitchFont(engine::Text* text, int index) const;
    /// The index of the text's font in the normal list, or -1.
    int FindIndex(const engine::Text* text) const;

private:
    void OnCreate() override;
};

}  // namespace game
