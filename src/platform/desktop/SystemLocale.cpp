/*
 * Works out the player's language, region and decimal separator from the environment. Each of the
 * two system lookups walks its own list of variables, takes the first that is not empty and hands
 * its value to a function that reads a single name.
 */
#include "platform/desktop/SystemLocale.h"

#include <cstdlib>
#include <locale>
#include <stdexcept>

namespace platform::desktop {
namespace {

// Compares plain ASCII ranges, so the result does not depend on the process's locale. Empty text
// does not count as letters.
bool IsLetters(std::string_view text) {
    for (char c : text) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    }
    return !text.empty();
}

std::string Cased(std::string_view text, bool upper) {
    std::string cased(text);
    for (char& c : cased) {
        if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return cased;
}

}  // namespace

Locale ParseLocale(std::string_view name) {
    // Drops encoding and modifier: "pt_BR.UTF-8@euro" becomes "pt_BR". With neither mark,
    // find_first_of gives npos and the whole name stays.
    name = name.substr(0, name.find_first_of(".@"));
    const std::string_view language = name.substr(0, name.find('_'));
    // "C" is too short and "POSIX" too long, so both end here.
    if (language.size() < 2 || language.size() > 3 || !IsLetters(language)) return {};
    Locale locale{Cased(language, false), {}};
    if (language.size() < name.size()) {
        const std::string_view region = name.substr(language.size() + 1);
        // A region of another shape is left out but the language is kept: "es_419" gives "es"
        // alone.
        if (region.size() == 2 && IsLetters(region)) locale.region = Cased(region, true);
    }
    return locale;
}

std::string DecimalSeparatorOf(const std::string& localeName) {
    try {
        // Only asked of the named locale: the process's own stays "C", which the game's files are
        // read and written in.
        return std::string(
            1, std::use_facet<std::numpunct<char>>(std::locale(localeName)).decimal_point());
    } catch (const std::runtime_error&) {
        return ".";
    }
}

std::string SystemDecimalSeparator() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        // A variable set to an empty string counts as not set.
        if (const char* value = std::getenv(variable); value && *value)
            return DecimalSeparatorOf(value);
    }
    return ".";
}

Locale SystemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first value found decides even if it cannot be read: LC_ALL=C gives an empty locale
        // whatever LANG says.
        if (const char* value = std::getenv(variable); value && *value) return ParseLocale(value);
    }
    return {};
}

}  // namespace platform::desktop
