#pragma once

#include "engine/render/Color.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

/// Sits on a fixed text of the interface and shows its key's text in the player's language,
/// in the font that language needs. It catches up whenever it is shown and follows every
/// change of language while it is.
class Translator final : public engine::Component {
public:
    std::string textValue;  // the translation key; empty keeps the text and swaps only the font
    bool bounce = false;
    bool shake = false;    // wins over bounce
    std::string material;  // the name of the text's initial look, as the font map knows it

    void UpdateText();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Text* _textComponent = nullptr;
    std::string _originalFont;
    float originalOutline = 0;
    engine::Color originalOutlineColor;
};

}  // namespace game
