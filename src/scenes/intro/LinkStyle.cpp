/*
 * Makes the links in a text look like links. LateUpdate rewrites the text's markup through
 * StyleLinks whenever someone else has changed it, and Draw then underlines the link areas that
 * the text's layout reports. A link that is no web address loses its tag in the rewrite, so it
 * gets neither colour nor underline.
 */
#include "scenes/intro/LinkStyle.h"

#include "engine/render/Fonts.h"
#include "engine/render/Graphics.h"
#include "engine/render/Matrices.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "platform/Url.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace scenes {
namespace {

constexpr std::string_view kClose = "</link>";
constexpr float kUnderlineDrop = 0.1f;  // of the text's size, below the baseline
constexpr float kUnderlineThickness = 0.07f;
constexpr float kThinnestUnderline = 2;  // canvas units

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The id of a "<link=...>" tag's body, without its quotes; none for any other tag.
std::optional<std::string_view> LinkId(std::string_view body) {
    const std::size_t equals = body.find('=');
    if (equals == std::string_view::npos || Trimmed(body.substr(0, equals)) != "link")
        return std::nullopt;
    std::string_view id = Trimmed(body.substr(equals + 1));
    // The size check keeps a lone quote from counting as both ends, where size - 2 would wrap
    // around. Quotes that don't match stay part of the id.
    if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front())
        id = id.substr(1, id.size() - 2);
    return id;
}

}  // namespace

// With X a web address and colour "#2270c4", <link="X">terms</link> becomes
// <link="X"><color=#2270c4>terms</color></link>; with any other X just "terms" is left. The words
// run to the first closing tag.
std::string StyleLinks(std::string_view text, std::string_view colour) {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('<', at);
        const std::size_t close = open == std::string_view::npos ? open : text.find('>', open);
        const auto id = close == std::string_view::npos
                            ? std::nullopt
                            : LinkId(text.substr(open + 1, close - open - 1));
        const std::size_t end = id ? text.find(kClose, close) : std::string_view::npos;
        if (end == std::string_view::npos) {
            // Not a whole link: the text up to here stays as it is, and the search goes on past
            // this tag.
            const std::size_t kept = open == std::string_view::npos ? text.size() : open + 1;
            // Going on just one character past the "<" lets a stray one not hide a link: in "a < b
            // <link=..." the first try reads up to the link's ">" and fails, the next finds the
            // link. It also means each pass moves forward.
            out += text.substr(at, kept - at);
            at = kept;
            continue;
        }
        out += text.substr(at, open - at);
        const std::string_view words = text.substr(close + 1, end - close - 1);
        if (platform::IsWebAddress(*id)) {
            out += text.substr(open, close + 1 - open);
            out += "<color=";
            out += colour;
            out += '>';
            out += words;
            out += "</color>";
            out += kClose;
        } else {
            out += words;
        }
        at = end + kClose.size();
    }
    return out;
}

void LinkStyle::LateUpdate() {
    // Comparing with the last result is what stops the rewrite: run on its own output, StyleLinks
    // would wrap the words in another colour tag each frame.
    if (!text || text->text() == styled) return;
    styled =
        StyleLinks(text->text(), fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b));
    text->SetText(styled);
}

void LinkStyle::Draw(engine::Graphics& graphics, const engine::UiPaint& paint) {
    if (!text) return;
    const engine::Color tint = PaintColor(paint);
    const engine::RectTransform* rect = rectTransform();
    if (tint.a == 0 || !rect) return;
    const engine::TextLayout& layout = text->layout();
    const float size = layout.size > 0 ? layout.size : layout.style.size;
    // From the top of the link's area down to the baseline, then a tenth of the size further. At
    // size 32 the line is 2.24 thick; below about 28.6 the minimum of 2 applies.
    const float drop = graphics.Fonts().Ascent(layout.style.font) * size + kUnderlineDrop * size;
    const float thickness = std::max(kThinnestUnderline, kUnderlineThickness * size);
    const glm::mat3x2 toScreen =
        engine::Compose(paint.toScreen, engine::Translation({rect->rect().x, rect->rect().y}));
    for (const engine::LinkArea& link : layout.links)
        graphics.DrawRect({link.rect.x, link.rect.y + drop, link.rect.w, thickness}, toScreen, tint,
                          paint.layer, 0);
}

}  // namespace scenes
