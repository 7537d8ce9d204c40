/*
 * Captures a text's scene font and outline on creation, then redoes font, outline and words on
 * each enable, language change or data load. The font map decides the look and the data manager
 * the words, and the look is settled even when the words cannot be changed.
 */
#include "game/data/Translator.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Text.h"
#include "game/common/EventManager.h"
#include "game/data/DataManager.h"
#include "game/data/TranslatorManager.h"

namespace game {

void Translator::OnCreate() {
    _textComponent = object().GetComponent<engine::Text>();
    if (!_textComponent) return;
    _originalFont = _textComponent->font();
    originalOutline = _textComponent->style.outline;
    originalOutlineColor = _textComponent->style.outlineColor;
}

// A text shown before the configuration is in (the intro, a battle entered from it) keeps the
// scene's own words until the translations and the player's language arrive with it.
void Translator::OnEnable() {
    // Events are heard only while enabled, so this call catches up on changes missed since.
    UpdateText();
    EventManager::RegisterEvent(EventManagerEnum::LANGUAGE_CHANGED, this, &Translator::UpdateText);
    EventManager::RegisterEvent(EventManagerEnum::DATA_LOADED, this, &Translator::UpdateText);
}

void Translator::OnDisable() {
    EventManager::UnregisterEvent(EventManagerEnum::LANGUAGE_CHANGED, this,
                                  &Translator::UpdateText);
    EventManager::UnregisterEvent(EventManagerEnum::DATA_LOADED, this, &Translator::UpdateText);
}

void Translator::UpdateText() {
    if (!_textComponent) return;
    const DataManager* data = DataManager::Instance.get();
    const std::string language = data ? data->data.currentLanguage.value_or("") : "";

    const TranslatorManager* fonts = TranslatorManager::Instance.get();
    const FontMapper* entry = fonts ? fonts->Find(language, material) : nullptr;
    engine::TextStyle& style = _textComponent->style;
    // An entry needs both a font and a look; otherwise the saved originals come back, undoing an
    // earlier language's replacement.
    if (entry && !entry->fontAsset.empty() && entry->mappedMaterial) {
        const FontMaterial& look = *entry->mappedMaterial;
        _textComponent->SetFont(entry->fontAsset);
        // Scaled from the saved width, so repeated changes do not add up: 0.2 at scale 1.5 gives
        // 0.3 each time.
        style.outline = originalOutline * look.outlineScale;
        style.outlineColor = look.outlineColor.value_or(originalOutlineColor);
    } else {
        _textComponent->SetFont(_originalFont);
        style.outline = originalOutline;
        style.outlineColor = originalOutlineColor;
    }

    // The font is already set here; without a key or game data only the words stay as they are.
    if (textValue.empty() || !data || !data->gm()) return;
    const std::string text = data->translations.t(textValue);
    if (shake)
        _textComponent->SetText("<shake>" + text + "</shake>");
    else if (bounce)
        _textComponent->SetText("<bounce>" + text + "</bounce>");
    else
        _textComponent->SetText(text);
}

}  // namespace game
