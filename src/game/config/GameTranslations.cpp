/*
 * Turns a text key into finished text in two stages. `Translate` picks the pattern, from the
 * language's table, then the English one, then the key itself, and hands it to `FormatPattern`,
 * which copies it while replacing placeholders by values. `ParsePlaceholder` reads one placeholder
 * and `AppendAligned` pads its value. No state is kept between calls, and a malformed placeholder
 * is copied as written instead of raising an error.
 */
#include "game/config/GameTranslations.h"

#include <cstddef>
#include <optional>
#include <utility>

namespace game {

namespace {

// A wider alignment is not a layout but a broken text; it is left as written.
constexpr int kMaxAlignment = 1000;

struct Placeholder {
    std::size_t index = 0;
    int alignment = 0;    // above 0 pads on the left, below 0 on the right
    std::size_t end = 0;  // one past the closing brace
};

// Tests the ASCII range directly: std::isdigit is undefined for a negative `char`, which a UTF-8
// byte can be.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void SkipSpaces(std::string_view text, std::size_t& at) {
    while (at < text.size() && text[at] == ' ') ++at;
}

// Parses "{index[,alignment][:format]}" starting at the opening brace.
std::optional<Placeholder> ParsePlaceholder(std::string_view text, std::size_t open) {
    Placeholder item;
    std::size_t at = open + 1;
    if (at >= text.size() || !IsDigit(text[at])) return std::nullopt;
    while (at < text.size() && IsDigit(text[at])) {
        item.index = item.index * 10 + static_cast<std::size_t>(text[at++] - '0');
        // Checked after every digit, so the next multiplication starts from at most 1000000 and
        // cannot overflow.
        if (item.index > 1000000) return std::nullopt;
    }
    SkipSpaces(text, at);
    if (at < text.size() && text[at] == ',') {
        SkipSpaces(text, ++at);
        // "{0,-5}" gives width 5 and alignment -5: the value stands on the left with spaces after
        // it.
        const bool left = at < text.size() && text[at] == '-';
        if (left) ++at;
        if (at >= text.size() || !IsDigit(text[at])) return std::nullopt;
        int width = 0;
        while (at < text.size() && IsDigit(text[at])) {
            width = width * 10 + (text[at++] - '0');
            if (width > kMaxAlignment) return std::nullopt;
        }
        item.alignment = left ? -width : width;
        SkipSpaces(text, at);
    }
    // The format is skipped unread. A '{' also ends the skip, so in "{0:a{1}" the first brace does
    // not parse and {1} can still be filled.
    if (at < text.size() && text[at] == ':') {
        while (at < text.size() && text[at] != '}' && text[at] != '{') ++at;
    }
    if (at >= text.size() || text[at] != '}') return std::nullopt;
    item.end = at + 1;
    return item;
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    // Leaves out UTF-8 continuation bytes (10xxxxxx), so "é", two bytes long, counts as one
    // character.
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

void AppendAligned(std::string& out, std::string_view value, int alignment) {
    const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    const std::size_t length = CharacterCount(value);
    // A value wider than its alignment gets no padding; the subtraction is unsigned and would wrap
    // around.
    const std::size_t padding = width > length ? width - length : 0;
    if (alignment > 0) out.append(padding, ' ');
    out.append(value);
    if (alignment < 0) out.append(padding, ' ');
}

}  // namespace

GameTranslations::GameTranslations(TableSource translations, LanguageSource language)
    : translations(std::move(translations)), language(std::move(language)) {}

std::string GameTranslations::Translate(const TranslationTable* translations,
                                        std::string_view language, std::string_view key,
                                        std::span<const std::string> values) {
    if (language.empty()) language = kFallbackLanguage;
    const auto* table = translations ? translations->Find(language) : nullptr;
    // A language that the configuration lacks entirely shows the keys (start-up replaces such a
    // saved language, so this happens only without translations at all).
    if (!table) return key.empty() ? std::string() : FormatPattern(key, values);
    if (key.empty()) return std::string();
    // An entry with an empty text counts as found and shows nothing; English is asked only when
    // the key is absent.
    if (const std::string* text = table->Find(key)) return FormatPattern(*text, values);
    const auto* english = translations->Find(kFallbackLanguage);
    const std::string* text = english ? english->Find(key) : nullptr;
    return FormatPattern(text ? std::string_view(*text) : key, values);
}

std::string GameTranslations::FormatPattern(std::string_view pattern,
                                            std::span<const std::string> values) {
    std::string out;
    out.reserve(pattern.size());
    std::size_t at = 0;
    while (at < pattern.size()) {
        const char c = pattern[at];
        const bool doubled = at + 1 < pattern.size() && pattern[at + 1] == c;
        // Doubled braces go first, or "{{0}}" would get its inner {0} filled instead of reading
        // "{0}".
        if ((c == '{' || c == '}') && doubled) {
            out += c;
            at += 2;
            continue;
        }
        if (c == '{') {
            if (auto item = ParsePlaceholder(pattern, at); item && item->index < values.size()) {
                AppendAligned(out, values[item->index], item->alignment);
                // Goes on behind the placeholder in the pattern, so braces inside an inserted
                // value are not expanded.
                at = item->end;
                continue;
            }
        }
        out += c;
        ++at;
    }
    return out;
}

}  // namespace game
