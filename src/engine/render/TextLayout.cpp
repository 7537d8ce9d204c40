/*
 * Places a tagged UTF-8 text as glyphs in a box. LayoutText has Parse turn the text into one flat
 * list of styled characters, then has Break cut that list into lines at a given size; when the
 * result overflows and shrinking is on, Break runs again at other sizes over the same list. The
 * chosen lines are then walked to give visible glyphs their pen positions and links their boxes.
 * Lines and advances refer to characters by index, so the parsed list must stay unchanged
 * throughout. MotionOffset depends on time and index only, so moving glyphs need no new layout.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace engine {

namespace {

constexpr int kShrinkSteps = 10;
constexpr float kFitSlack = 0.01f;  // rounding must not push a text that fits onto two lines

// The looks of the moving tags, in units of the glyph's size and in seconds.
constexpr float kBounceHeight = 0.18f, kBounceSpeed = 7, kBouncePhase = 0.45f;
constexpr float kShakeDistance = 0.05f, kShakeRate = 24;

// One character of the text with the styling its tags gave it.
struct StyledChar {
    char32_t code;
    Color color;
    bool bold;
    TextMotion motion;
    std::uint16_t motionIndex;
    float scale;  // of the text's size
    int link;     // index into the link ids, or -1
};

// A run of indexes into the parsed characters; scale is the largest among them and sets the line's
// height.
struct Line {
    std::size_t begin, end;  // chars drawn on it; trailing spaces left out
    float width, scale;
};

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000 || c == 0xa0;
}

// Scripts written without spaces between words, where a line may break between any two
// characters. Korean puts spaces between its words and breaks only there.
bool IsCjk(char32_t c) {
    return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) ||
           (c >= 0xff00 && c <= 0xffef) || (c >= 0x20000 && c <= 0x2fa1f);
}

// Punctuation that never starts a line, and that never ends one.
bool NeverStartsLine(char32_t c) {
    static constexpr char32_t kClosing[] = U"，。、！？：；）」』】〉》〕…·ー,.!?:;)]}%";
    // The array ends with the literal's null, which the - 1 keeps out of the search.
    return std::find(std::begin(kClosing), std::end(kClosing) - 1, c) != std::end(kClosing) - 1;
}
bool NeverEndsLine(char32_t c) {
    static constexpr char32_t kOpening[] = U"（「『【〈《〔([{";
    return std::find(std::begin(kOpening), std::end(kOpening) - 1, c) != std::end(kOpening) - 1;
}

// Two characters of a spaced script give false, so their words break only where Break finds a
// space.
bool CanBreakBetween(char32_t before, char32_t after) {
    return (IsCjk(before) || IsCjk(after)) && !NeverStartsLine(after) && !NeverEndsLine(before);
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // One matching pair of quotes goes, after the spaces outside it. Spaces inside the quotes
    // stay, and a lone quote is kept.
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
        text.back() == text.front()) {
        text = text.substr(1, text.size() - 2);
    }
    return text;
}

// Reads a "<size=...>" value: units of the box, "px" allowed, or a percentage of the text's size.
std::optional<float> ParseSize(std::string_view value, float baseSize) {
    bool percent = false;
    if (value.ends_with('%')) {
        percent = true;
        value.remove_suffix(1);
    } else if (value.ends_with("px")) {
        value.remove_suffix(2);
    }
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole value must be a number: "12pt" leaves text behind and is refused, as are zero,
    // negatives and NaN.
    if (error != std::errc() || end != value.data() + value.size() || !(number > 0)) {
        return std::nullopt;
    }
    // With a base of 32, "150%", "48" and "48px" all give 1.5.
    return percent ? number / 100 : number / std::max(baseSize, 0.01f);
}

// The text as characters with their styles. Tags that are not known, or are malformed, are
// shown as they are written.
struct Parsed {
    std::vector<StyledChar> chars;
    std::vector<std::string> linkIds;
};

Parsed Parse(std::string_view text, const TextStyle& style) {
    Parsed parsed;
    // The bottom entry of each stack is the text's own style and is never popped, so back() is
    // valid however many closing tags come.
    std::vector<Color> colors{style.color};
    std::vector<float> scales{1};
    std::vector<int> links{-1};
    std::vector<TextMotion> motions{TextMotion::None};
    // A depth rather than a flag: bold nested in bold ends only with the outer closing tag.
    int bold = 0;
    std::uint16_t motionCount = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (style.richText && text[at] == '<') {
            const std::size_t close = text.find('>', at);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(at + 1, close - at - 1);
                const bool closing = tag.starts_with('/');
                const std::string_view body = closing ? tag.substr(1) : tag;
                const std::size_t equals = body.find('=');
                const std::string_view name = Trim(body.substr(0, equals));
                const std::string_view value = equals == std::string_view::npos
                                                   ? std::string_view()
                                                   : Trim(body.substr(equals + 1));
                bool known = true;
                const auto pop = [closing](auto& stack) {
                    if (closing && stack.size() > 1) stack.pop_back();
                };
                if (name == "color") {
                    if (closing) {
                        pop(colors);
                    } else if (const auto color = Color::Parse(value)) {
                        colors.push_back(*color);
                    } else {
                        known = false;
                    }
                } else if (name == "size") {
                    if (closing) {
                        pop(scales);
                    } else if (const auto scale = ParseSize(value, style.size)) {
                        // The new scale replaces the outer one and does not multiply it: 50%
                        // inside 200% gives 0.5.
                        scales.push_back(*scale);
                    } else {
                        known = false;
                    }
                } else if (name == "link") {
                    if (closing) {
                        pop(links);
                    } else {
                        // Each opening tag gets an entry of its own, so two neighbouring links
                        // with the same id keep separate boxes.
                        parsed.linkIds.emplace_back(value);
                        links.push_back(static_cast<int>(parsed.linkIds.size()) - 1);
                    }
                } else if (name == "b" && value.empty()) {
                    bold = closing ? std::max(0, bold - 1) : bold + 1;
                } else if ((name == "bounce" || name == "shake") && value.empty()) {
                    if (closing) {
                        pop(motions);
                    } else {
                        motions.push_back(name == "bounce" ? TextMotion::Bounce
                                                           : TextMotion::Shake);
                        // Opening a motion restarts the count, closing one does not: for a bounce
                        // around "ab", a nested shake around "cd", then "e" back in the bounce,
                        // the indexes are 0, 1, 0, 1, 2.
                        motionCount = 0;
                    }
                } else {
                    known = false;
                }
                if (known) {
                    at = close + 1;
                    continue;
                }
            }
        }
        // A refused tag gives up only its '<' here. What follows is scanned afresh, so a valid tag
        // further inside still works.
        const char32_t code = DecodeUtf8(text, at);
        // Dropped so that a CR LF pair makes one line break.
        if (code == '\r') continue;
        const TextMotion motion = motions.back();
        parsed.chars.push_back({code, colors.back(), bold > 0, motion,
                                motion == TextMotion::None ? std::uint16_t{0} : motionCount++,
                                scales.back(), links.back()});
    }
    return parsed;
}

// Lines, laid out at one size; what shrinking tries again and again.
struct Attempt {
    std::vector<Line> lines;
    std::vector<float> advances;  // per char, at this size
    glm::vec2 extent{};
    bool fits = true;
};

// Adds characters to a line until the next would pass the limit, then closes the line at its last
// allowed break. The parsed text is only read, so it can be tried at one size after another.
Attempt Break(FontLibrary& fonts, const Parsed& parsed, const TextStyle& style, float size,
              glm::vec2 box) {
    Attempt attempt;
    const auto& chars = parsed.chars;
    attempt.advances.resize(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t code = chars[i].code == '\t' ? U' ' : chars[i].code;
        attempt.advances[i] =
            chars[i].code == '\n'
                ? 0
                : fonts.Pick(style.font, code, chars[i].bold).advance * size * chars[i].scale;
    }
    const bool wrap = style.wrap && box.x > 0;
    // A width of 100 allows 101.01.
    const float limit = box.x * (1 + kFitSlack) + kFitSlack;
    const auto finish = [&](std::size_t begin, std::size_t end) {
        std::size_t trimmed = end;
        while (trimmed > begin && IsSpace(chars[trimmed - 1].code)) --trimmed;
        float width = 0, scale = 0;
        for (std::size_t i = begin; i < trimmed; ++i) width += attempt.advances[i];
        // Trailing spaces count for the line's height though not for its width. An empty line has
        // no character to measure, so it takes the scale of the newline before it.
        for (std::size_t i = begin; i < end; ++i) scale = std::max(scale, chars[i].scale);
        if (begin == end) scale = begin > 0 ? chars[begin - 1].scale : 1;
        attempt.lines.push_back({begin, trimmed, width, scale});
    };
    // breakAt is where the next line could begin; while it equals start, this line has no place to
    // break yet.
    std::size_t start = 0, breakAt = 0;
    float x = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t code = chars[i].code;
        if (code == '\n') {
            finish(start, i);
            start = i + 1;
            breakAt = start;
            x = 0;
            continue;
        }
        // Spaces never wrap and may hang past the edge, and i > start keeps at least one character
        // on a line however narrow the box. With advances of 10 and a width of 40, "aa bb"
        // overflows at the last b: the line closes at index 3 and is trimmed to "aa".
        if (wrap && !IsSpace(code) && i > start && x + attempt.advances[i] > limit) {
            // Back to the last place a line may end; a word longer than the line is cut.
            const std::size_t end = breakAt > start ? breakAt : i;
            finish(start, end);
            start = end;
            while (start < i && IsSpace(chars[start].code)) ++start;
            breakAt = start;
            x = 0;
            // Characters passed since the break now belong to the new line, so their width is
            // counted again; for "aa bb" x becomes 10, the first b.
            for (std::size_t j = start; j < i; ++j) x += attempt.advances[j];
        }
        x += attempt.advances[i];
        if (IsSpace(code) || (i + 1 < chars.size() && CanBreakBetween(code, chars[i + 1].code)))
            breakAt = i + 1;
    }
    // Text ending in a newline gets an empty last line here; empty text gets no line at all.
    if (!chars.empty()) finish(start, chars.size());

    const float lineHeight = fonts.LineHeight(style.font) * style.lineSpacing;
    for (const Line& line : attempt.lines) {
        attempt.extent.x = std::max(attempt.extent.x, line.width);
        attempt.extent.y += lineHeight * size * line.scale;
    }
    // A side of zero or less sets no limit.
    attempt.fits = (box.x <= 0 || attempt.extent.x <= limit) &&
                   (box.y <= 0 || attempt.extent.y <= box.y * (1 + kFitSlack) + kFitSlack);
    return attempt;
}

// The share of the spare room that goes before the text: 40 spare units put 0, 20 or 40 there.
float AlignShare(TextAlign align) {
    return align == TextAlign::Left ? 0.0f : align == TextAlign::Center ? 0.5f : 1.0f;
}

float AlignShare(TextVerticalAlign align) {
    return align == TextVerticalAlign::Top      ? 0.0f
           : align == TextVerticalAlign::Middle ? 0.5f
                                                : 1.0f;
}

}  // namespace

char32_t DecodeUtf8(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xe  ? 3
                 : (lead >> 3) == 0x1e ? 4
                                       : 0;
    // A stray continuation byte, an impossible lead or a sequence cut off by the end of the text.
    // Moving on by one byte gives the next byte its own try and keeps the loop in Parse advancing.
    // The caller must pass an index inside the text.
    if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
        ++at;
        return 0xfffd;
    }
    // The mask keeps the lead's payload bits, four of them for length 3. The bytes e3 81 82 give
    // 3, then 0xc1, then 0x3042.
    char32_t code = length == 1 ? lead : lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + static_cast<std::size_t>(i));
        if ((next & 0xc0) != 0x80) {
            ++at;
            return 0xfffd;
        }
        code = code << 6 | (next & 0x3f);
    }
    at += static_cast<std::size_t>(length);
    return code;
}

// The view points into this layout's own strings, so it lasts only until the layout is changed or
// destroyed. Right and bottom edges lie outside a box, so neighbouring boxes do not both claim the
// edge they share.
std::string_view TextLayout::LinkAt(glm::vec2 point) const {
    for (const LinkArea& link : links) {
        const Rect& r = link.rect;
        if (point.x >= r.x && point.x < r.x + r.w && point.y >= r.y && point.y < r.y + r.h) {
            return link.id;
        }
    }
    return {};
}

TextLayout LayoutText(FontLibrary& fonts, std::string_view text, const TextStyle& style,
                      glm::vec2 box) {
    const Parsed parsed = Parse(text, style);
    float size = style.size > 0 ? style.size : 0;  // NaN too
    Attempt attempt = Break(fonts, parsed, style, size, box);
    if (!attempt.fits && style.shrinkToFit && size > style.minSize) {
        // The largest size that fits, to a tenth of the range.
        float low = std::max(style.minSize, 0.01f), high = size;
        // From here low is a size that fits, high one that does not, and best the attempt made at
        // low. If even the smallest size overflows, its lines are used as they are and fits stays
        // false.
        Attempt best = Break(fonts, parsed, style, low, box);
        size = low;
        if (best.fits) {
            for (int step = 0; step < kShrinkSteps; ++step) {
                const float middle = (low + high) * 0.5f;
                Attempt tried = Break(fonts, parsed, style, middle, box);
                if (tried.fits) {
                    low = middle;
                    size = middle;
                    best = std::move(tried);
                } else {
                    high = middle;
                }
            }
        }
        attempt = std::move(best);
    }

    TextLayout layout;
    layout.style = style;
    layout.size = size;
    layout.extent = attempt.extent;
    layout.fits = attempt.fits;
    layout.lines = static_cast<int>(attempt.lines.size());
    // Without a box width, lines are aligned within the widest of them.
    const float width = box.x > 0 ? box.x : attempt.extent.x;
    // Overflow makes the spare height negative: 140 units centred in 100 start at -20 and spill
    // equally over both edges.
    const float top = box.y > 0 ? (box.y - attempt.extent.y) * AlignShare(style.verticalAlign) : 0;
    const float ascent = fonts.Ascent(style.font);
    const float lineHeight = fonts.LineHeight(style.font) * style.lineSpacing;
    // Until the loop ends, x holds the leftmost edge and w the rightmost, not a width. x starts at
    // the far side so that the first line can lower it.
    layout.bounds = {width, top, 0, attempt.extent.y};
    float y = top;
    for (const Line& line : attempt.lines) {
        const float lineTop = y;
        const float height = lineHeight * size * line.scale;
        const float left = (width - line.width) * AlignShare(style.align);
        layout.bounds.x = std::min(layout.bounds.x, left);
        layout.bounds.w = std::max(layout.bounds.w, left + line.width);
        // Taken from the line's largest scale, so small and large glyphs stand on the same
        // baseline.
        const float baseline = lineTop + ascent * size * line.scale;
        float x = left;
        // Reset on each line, which is what gives a broken link a new box there.
        int linkOpen = -1;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const StyledChar& c = parsed.chars[i];
            const float advance = attempt.advances[i];
            if (c.link >= 0) {
                if (c.link != linkOpen) {
                    layout.links.push_back({parsed.linkIds[static_cast<std::size_t>(c.link)],
                                            {x, lineTop, 0, height}});
                    linkOpen = c.link;
                }
                layout.links.back().rect.w = x + advance - layout.links.back().rect.x;
            } else {
                linkOpen = -1;
            }
            // Spaces and control characters get no glyph but still move the pen.
            if (!IsSpace(c.code) && c.code >= 0x20) {
                const FontId face = fonts.Pick(style.font, c.code, c.bold).face;
                layout.glyphs.push_back({c.code,
                                         face,
                                         c.bold,
                                         c.motion,
                                         c.motionIndex,
                                         size * c.scale,
                                         {x, baseline},
                                         c.color});
            }
            x += advance;
        }
        y += height;
    }
    layout.bounds.w -= layout.bounds.x;
    if (attempt.lines.empty()) layout.bounds = {0, top, 0, 0};
    return layout;
}

glm::vec2 MeasureText(FontLibrary& fonts, std::string_view text, const TextStyle& style,
                      float maxWidth) {
    TextStyle measured = style;
    // Shrinking would report the extent at a reduced size instead of the style's own.
    measured.shrinkToFit = false;
    measured.wrap = maxWidth > 0;
    return LayoutText(fonts, text, measured, {std::max(maxWidth, 0.0f), 0}).extent;
}

glm::vec2 MotionOffset(TextMotion motion, int index, float time) {
    if (motion == TextMotion::Bounce) {
        // Up is negative y. The half of the wave below zero is cut, so a glyph hops for about 0.45
        // seconds and rests as long; each follows its neighbour by 0.45 / 7, about 0.064 seconds.
        const float phase = time * kBounceSpeed - static_cast<float>(index) * kBouncePhase;
        return {0, -kBounceHeight * std::max(0.0f, std::sin(phase))};
    }
    if (motion == TextMotion::Shake) {
        // A fresh random-looking push for each glyph, kShakeRate times a second.
        const auto tick =
            static_cast<std::uint32_t>(static_cast<std::int64_t>(std::floor(time * kShakeRate)));
        // Hashing tick and index gives the same push throughout a tick with nothing stored between
        // calls. The two halves of h become x and y, mapped from 0..65535 to -1..1.
        std::uint32_t h = tick * 0x9e3779b1u ^ static_cast<std::uint32_t>(index) * 0x85ebca77u;
        h ^= h >> 15;
        h *= 0x2c1b3c6du;
        h ^= h >> 12;
        const float x = static_cast<float>(h & 0xffff) / 32767.5f - 1;
        const float y = static_cast<float>(h >> 16) / 32767.5f - 1;
        return {x * kShakeDistance, y * kShakeDistance};
    }
    return {0, 0};
}

}  // namespace engine
