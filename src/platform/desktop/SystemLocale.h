#pragma once

#include <string>
#include <string_view>

namespace platform::desktop {

struct Locale {
    std::string language;  // "pt"
    std::string region;    // "BR"
};

/// Reads a locale name such as "pt_BR.UTF-8@euro". "C", "POSIX" and anything unreadable give
/// neither part.
Locale ParseLocale(std::string_view name);

/// The locale that messages are shown in: the first of LC_ALL, LC_MESSAGES and LANG that is set.
Locale SystemLocale();

/// The decimal separator of a locale's number format; "." for "C" and for a locale that this
/// system does not have.
std::string DecimalSeparatorOf(const std::string& localeName);
/// That of the locale numbers are written in: the first of LC_ALL, LC_NUMERIC and LANG that is
/// set.
std::string SystemDecimalSeparator();

}  // namespace platform::desktop
