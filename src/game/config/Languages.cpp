/*
 * Settles the game's language, either from the system locale and region or from a saved code held
 * against the translations. The locale is cut down to its lower-case language part and looked up
 * in a table; the region counts only when that finds nothing.
 */
#include "game/config/Languages.h"

#include <array>
#include <utility>

#include "game/config/GameTranslations.h"

namespace game {

namespace {

// System language (as the locale names it) to the code of the game's translation.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kFirstLanguages{{
    {"zh", "zh-CN"},
    {"fr", "fr-FR"},
    {"de", "de-DE"},
    {"id", "id"},
    {"in", "id"},  // the older code for Indonesian
    {"it", "it-IT"},
    {"ko", "ko-KR"},
    {"pt", "pt-PT"},
    {"ru", "ru-RU"},
    {"es", "es-ES"},
    {"vi", "vi"},
}};

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// "pt_BR.UTF-8" and "pt-BR" both speak "pt".
std::string LanguagePart(std::string_view locale) {
    std::string language;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        language += Lower(c);
    }
    return language;
}

}  // namespace

std::string ChooseFirstLanguage(std::string_view systemLocale, std::string_view region) {
    const std::string language = LanguagePart(systemLocale);
    for (const auto& [system, code] : kFirstLanguages) {
        if (language == system) return std::string(code);
    }
    // Reached only without a table match: "es_PH" with region "PH" has already returned "es-ES",
    // while "en_PH" with the same region gives "fil".
    const bool philippines =
        region.size() == 2 && Lower(region[0]) == 'p' && Lower(region[1]) == 'h';
    return std::string(philippines ? "fil" : GameTranslations::kFallbackLanguage);
}

std::string CheckedLanguage(const TranslationTable& translations,
                            const std::optional<std::string>& currentLanguage) {
    if (!currentLanguage) return std::string(GameTranslations::kFallbackLanguage);
    // An empty table cannot show that a code is missing, so the saved choice is kept then.
    if (currentLanguage->empty() || translations.empty() || translations.Contains(*currentLanguage))
        return *currentLanguage;
    return std::string(GameTranslations::kFallbackLanguage);
}

}  // namespace game
