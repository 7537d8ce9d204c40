#pragma once

#include "engine/render/TextLayout.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/PointerHandlers.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class FontLibrary;

/// A text of the interface set in its box: wrapped (also in scripts without spaces), shrunk to
/// fit, outlined, with rich-text colours and sizes, links that call back with their id when
/// clicked, and the "<bounce>" and "<shake>" tags moving their glyphs. The font is chosen by a
/// key (a font pattern such as "Roboto:style=Black") that the translated texts switch by
/// language; `color` is the colour of plain text. The layout is kept until the text, the style
/// or the box change.
class Text final : public Graphic, public PressHandler {
public:
    Text() { raycastTarget = false; }

    /// How the text is set; the font in it is chosen by the font key.
    TextStyle style;
    /// Called with a link's id when the player clicks its text.
    std::vector<std::function<void(const std::string&)>> onLinkClicked;
    /// An input field shows its caret after the last character.
    bool showCaret = false;

    void SetText(std::string value) { content = std::move(value); }
    const std::string& text() const { return content; }
    void SetFont(std::string key) { fontKey = std::move(key); }
    const std::string& font() const { return fontKey; }

    /// The layout as of the last drawing, for measuring.
    const TextLayout& layout() const { return laidOut; }
    /// Lays the text out in its box now, if anything changed since the last time.
    const TextLayout& Layout(FontLibrary& fonts);

    bool IsRaycastTarget() const override { return raycastTarget || !laidOut.links.empty(); }
    bool TakesPresses() const override { return !laidOut.links.empty(); }
    void OnPointerClick(const PointerEvent& event) override;
    void Draw(Graphics& graphics, const UiPaint& paint) override;

private:
    void DrawCaret(Graphics& graphics, const UiPaint& paint, Color tint);

    std::string content;
    std::string fontKey;
    TextLayout laidOut;
    // What the layout was made from.
    std::string laidText;
    TextStyle laidStyle;
    glm::vec2 laidBox{-1, -1};
    const FontLibrary* laidFonts = nullptr;
};

}  // namespace engine
