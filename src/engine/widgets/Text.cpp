/*
 * Lays out a widget's text when something it depends on has changed, then draws it, with a caret
 * if asked. Draw fetches the layout through Layout, which keeps the last result along with the
 * inputs it was made from. DrawCaret and OnPointerClick read that stored result directly, so they
 * work on the text as it was last laid out.
 */
#include "engine/widgets/Text.h"

#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/Matrices.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Selectable.h"

#include <cmath>

namespace engine {
namespace {

// The caret blinks at this rate and is this wide, in canvas units.
constexpr double kCaretBlinkSeconds = 0.5;
constexpr float kCaretWidth = 3;

// Decides whether a stored layout can be reused: a style field missing from this comparison could
// change without the text being laid out again.
bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.font == b.font && a.size == b.size && a.color == b.color && a.outline == b.outline &&
           a.outlineColor == b.outlineColor && a.align == b.align &&
           a.verticalAlign == b.verticalAlign && a.wrap == b.wrap &&
           a.shrinkToFit == b.shrinkToFit && a.minSize == b.minSize &&
           a.lineSpacing == b.lineSpacing && a.richText == b.richText;
}

}  // namespace

const TextLayout& Text::Layout(FontLibrary& fonts) {
    // The style's own font and colour are replaced by the widget's `fontKey` and `color`, so
    // setting them in `style` has no effect on the layout.
    TextStyle wanted = style;
    wanted.font = fontKey.empty() ? FontId{0} : fonts.Load(fontKey);
    wanted.color = color;
    const RectTransform* rect = rectTransform();
    const glm::vec2 box = rect ? rect->size() : glm::vec2{0, 0};
    // Inputs are compared here, so setters need not mark anything as changed. The font library
    // counts too, since font ids belong to the library that loaded them.
    if (laidFonts != &fonts || laidText != content || laidBox != box ||
        !SameStyle(laidStyle, wanted)) {
        laidOut = LayoutText(fonts, content, wanted, box);
        laidText = content;
        laidStyle = wanted;
        laidBox = box;
        laidFonts = &fonts;
    }
    return laidOut;
}

void Text::OnPointerClick(const PointerEvent& event) {
    const RectTransform* rect = rectTransform();
    glm::vec2 local;
    if (!rect || !rect->ScreenToLocal(event.screen, local)) return;
    // Local units start at the pivot but the layout starts at the box's top left, so the corner is
    // taken off first.
    const std::string_view link = laidOut.LinkAt(local - glm::vec2{rect->rect().x, rect->rect().y});
    if (!link.empty()) CallListeners(onLinkClicked, std::string(link));
}

void Text::Draw(Graphics& graphics, const UiPaint& paint) {
    const RectTransform* rect = rectTransform();
    if (!rect) return;
    const Color tint = paint.tint.Faded(std::clamp(alpha * paint.alpha, 0.0f, 1.0f));
    // Fully transparent text returns before the layout step, so its stored layout can be out of
    // date until it shows again.
    if (tint.a == 0) return;
    const TextLayout& layout = Layout(graphics.Fonts());
    // Moves the origin from the pivot to the box's top left corner, where layout coordinates
    // begin.
    const glm::mat3x2 toScreen =
        Compose(paint.toScreen, Translation({rect->rect().x, rect->rect().y}));
    // The moving tags go on while the game is frozen, as the interface does.
    const auto time = static_cast<float>(Time::realtime());
    graphics.DrawText(layout, toScreen, time, paint.layer, 0, tint);
    // One cycle lasts a second, with the caret shown in its first half: at 12.3 s the remainder is
    // 0.3 and it shows, at 12.7 s it is hidden.
    if (showCaret && std::fmod(Time::realtime(), 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds)
        DrawCaret(graphics, {toScreen, paint.tint, paint.alpha, paint.layer}, tint);
}

// Must follow Layout in the same draw, and expects a transform that already starts at the box's
// corner.
void Text::DrawCaret(Graphics& graphics, const UiPaint& paint, Color tint) {
    FontLibrary& fonts = graphics.Fonts();
    const TextLayout& layout = laidOut;
    const FontId font = layout.style.font;
    // Prefers the size the layout settled on and falls back on the style's when the layout has
    // none.
    const float size = layout.size > 0 ? layout.size : style.size;
    const float ascent = fonts.Ascent(font) * size;
    const float height = fonts.LineHeight(font) * size;
    glm::vec2 at;
    if (layout.glyphs.empty()) {
        // Without glyphs the caret stands where the alignment would start the text: in a box 200
        // wide, centred text puts it at 100.
        const float width = rectTransform()->size().x;
        const float share = style.align == TextAlign::Left     ? 0
                            : style.align == TextAlign::Center ? 0.5f
                                                               : 1;
        at = {width * share, layout.bounds.y};
    } else {
        const PlacedGlyph& last = layout.glyphs.back();
        const float advance = fonts.Pick(font, last.code, last.bold).advance * last.size;
        // The pen lies on the baseline, so going up by the ascent gives the top of the line, and
        // the advance puts the caret just after the last glyph.
        at = {last.pen.x + advance, last.pen.y - ascent};
    }
    graphics.DrawRect({at.x, at.y, kCaretWidth, height}, paint.toScreen, layout.style.color * tint,
                      paint.layer, 0);
}

}  // namespace engine
