#pragma once

#include <fmt/format.h>

#include <concepts>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/GameData.h"

namespace game {

/// Every text the player reads, looked up by its key in the configuration's translations in the
/// player's language, with English and then the key itself as fallbacks, so an untranslated key
/// shows on screen instead of vanishing. It holds no texts of its own: it asks its sources, so it
/// always answers from the configuration and the language in use.
class GameTranslations {
public:
    static constexpr std::string_view kFallbackLanguage = "en-US";

    /// The translations of the configuration in use (null before one is applied), and the
    /// player's language code (empty counts as English).
    using TableSource = std::function<const TranslationTable*()>;
    using LanguageSource = std::function<std::string_view()>;

    GameTranslations(TableSource translations, LanguageSource language);

    /// The text of a key with its placeholders {0}, {1}… filled in. Numbers are written in their
    /// plain form; pass text where the format matters (money, timers).
    template <typename... Values>
    std::string t(std::string_view key, const Values&... values) const {
        const std::vector<std::string> texts{ValueText(values)...};
        return Translate(translations(), language(), key, texts);
    }

    /// The lookup itself, for the given translations and language.
    static std::string Translate(const TranslationTable* translations, std::string_view language,
                                 std::string_view key, std::span<const std::string> values);

    /// Fills a pattern's placeholders: {n}, optionally with an alignment after a comma and a
    /// format after a colon (ignored, since the values come as text), and {{ and }} for braces.
    /// A placeholder without a value, or a brace without its partner, stays as written.
    static std::string FormatPattern(std::string_view pattern, std::span<const std::string> values);

private:
    static std::string ValueText(std::string_view text) { return std::string(text); }
    template <std::integral Number>
    static std::string ValueText(Number number) {
        return fmt::format("{}", number);
    }
    // Seven significant digits, what a float holds: a sum such as 1.2 + 0.1 reads 1.3, not
    // 1.3000001.
    template <std::floating_point Number>
    static std::string ValueText(Number number) {
        return fmt::format("{:.7g}", number);
    }

    TableSource translations;
    LanguageSource language;
};

}  // namespace game
