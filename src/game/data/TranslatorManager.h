#pragma once

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

/// A named look that a text's font draws with: how its outline sits. Texts that share a look
/// name share a replacement for each language.
struct FontMaterial {
    std::string name;
    float outlineScale = 1;                     // of the text's own outline width
    std::optional<engine::Color> outlineColor;  // none: the text's own
};

/// One entry of the font map: for a language, the font and look that replace a text's initial
/// look of the given name.
struct FontMapper {
    std::string langCode;
    std::string fontMaterial;  // the name of the initial look this entry replaces
    std::string fontAsset;     // a font key, such as "Noto Sans CJK SC:style=Bold"
    std::optional<FontMaterial> mappedMaterial;
};

/// Keeps the per-language font map for the whole run, so the texts of every scene find the
/// fonts their language needs.
class TranslatorManager final : public engine::Component {
public:
    static inline engine::Handle<TranslatorManager> Instance;

    std::vector<FontMapper> _font;

    /// The first entry for a language and an initial look, or null.
    const FontMapper* Find(const std::string& langCode, const std::string& material) const;

    int CreationOrder() const override { return -980; }

private:
    void OnCreate() override;
};

}  // namespace game
