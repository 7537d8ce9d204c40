/*
 * Checks how locale names are split into language and region, which environment variable supplies
 * the name, and which decimal separator a locale gives.
 */
#include "platform/desktop/SystemLocale.h"

#include <locale>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using platform::desktop::ParseLocale;

TEST(Locale, ReadsLanguageAndRegionFromALocaleName) {
    struct Case {
        const char* name;
        const char* language;
        const char* region;
    };
    // An encoding or @ modifier is cut off, and the region comes back in capitals, so ja_jp gives
    // JP. C and POSIX name no language, and zh_Hant_TW keeps zh but gets no region, as what
    // follows the language is not a plain region code.
    const Case cases[] = {
        {"pt_BR.UTF-8", "pt", "BR"}, {"de_DE@euro", "de", "DE"}, {"fil_PH.UTF-8", "fil", "PH"},
        {"ja_jp", "ja", "JP"},       {"en", "en", ""},           {"C", "", ""},
        {"C.UTF-8", "", ""},         {"POSIX", "", ""},          {"", "", ""},
        {"zh_Hant_TW", "zh", ""},    {"12_34", "", ""},
    };
    for (const Case& c : cases) {
        const auto locale = ParseLocale(c.name);
        EXPECT_EQ(locale.language, c.language) << c.name;
        EXPECT_EQ(locale.region, c.region) << c.name;
    }
}

TEST(Locale, TheFirstSetVariableDecides) {
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    ::setenv("LC_ALL", "", 1);
    ::setenv("LC_MESSAGES", "ko_KR.UTF-8", 1);
    ::setenv("LANG", "fr_FR.UTF-8", 1);
    // LC_ALL is set but empty, which counts as unset, so LC_MESSAGES decides before LANG.
    EXPECT_EQ(platform::desktop::SystemLocale().language, "ko");
    ::setenv("LC_ALL", "vi_VN", 1);
    EXPECT_EQ(platform::desktop::SystemLocale().region, "VN");
    // The environment belongs to the whole process, so later tests would see these values.
    for (const char* name : names) ::unsetenv(name);
    EXPECT_EQ(platform::desktop::SystemLocale().language, "");
}

// "C" writes a point; a locale this system lacks gives the same rather than failing, and asking
// leaves the process's own locale, in which the game's files are written, alone.
TEST(Locale, TheDecimalSeparatorFallsBackToAPoint) {
    EXPECT_EQ(platform::desktop::DecimalSeparatorOf("C"), ".");
    EXPECT_EQ(platform::desktop::DecimalSeparatorOf("xx_YY.UTF-8"), ".");
    EXPECT_EQ(platform::desktop::DecimalSeparatorOf(""), ".");
    EXPECT_EQ(std::locale().name(), "C");
}

}  // namespace
