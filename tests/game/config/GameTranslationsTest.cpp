/*
 * Looks up texts by key, fills their placeholders and picks the language to show. GameTranslations
 * is given two callbacks, one for the table and one for the language code, and its answers follow
 * whatever they return, so tests switch either by assigning a fixture member. A lookup tries the
 * language, then en-US, then the key itself, and fills the placeholders in what it found.
 * FormatPattern, ChooseFirstLanguage and CheckedLanguage are tested directly on plain values.
 */
#include "game/config/GameTranslations.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/config/Languages.h"

namespace {

using game::GameTranslations;
using game::TranslationTable;

// Each outer pair is a language code with its texts, each inner pair a key with its text.
TranslationTable Table(
    std::initializer_list<
        std::pair<std::string, std::initializer_list<std::pair<std::string, std::string>>>>
        languages) {
    TranslationTable table;
    for (const auto& [code, texts] : languages) {
        game::Dictionary<std::string, std::string> language;
        for (const auto& [key, text] : texts) language.Insert(key, text);
        table.Insert(code, std::move(language));
    }
    return table;
}

class GameTranslationsTest : public ::testing::Test {
protected:
    TranslationTable table = Table({
        {"en-US",
         {{"main.coins", "Coins"}, {"upgrade.level", "Level {0}"}, {"only.en", "English"}}},
        {"de-DE", {{"main.coins", "Münzen"}, {"upgrade.level", "Stufe {0}"}, {"empty", ""}}},
    });
    std::string language = "de-DE";
    const TranslationTable* translations = &table;
    // Both callbacks read the members at the time of the call. The returned view points into
    // language, so it must not be kept across an assignment to that string.
    GameTranslations lookup{[this] { return translations; },
                            [this] { return std::string_view(language); }};
};

TEST_F(GameTranslationsTest, TheLanguageFallsBackToEnglishAndThenToTheKey) {
    EXPECT_EQ(lookup.t("main.coins"), "Münzen");
    EXPECT_EQ(lookup.t("empty"), "");
    EXPECT_EQ(lookup.t("only.en"), "English");
    // A key that stands in for its text is still a pattern, so its {0} becomes 7.
    EXPECT_EQ(lookup.t("nowhere.{0}", 7), "nowhere.7");
    EXPECT_EQ(lookup.t(""), "");

    language = "";  // an empty language reads as English
    EXPECT_EQ(lookup.t("main.coins"), "Coins");
}

TEST_F(GameTranslationsTest, ALanguageOrTableThatIsMissingShowsTheKey) {
    language = "xx";
    // The fallback to English works for single keys, not for whole languages: en-US has "Coins"
    // for this key, but an unknown language code shows the key.
    EXPECT_EQ(lookup.t("main.coins"), "main.coins");
    translations = nullptr;
    language = "de-DE";
    EXPECT_EQ(lookup.t("upgrade.level"), "upgrade.level");

    // Without an English table a key missing in the language shows itself.
    TranslationTable germanOnly = Table({{"de-DE", {{"main.coins", "Münzen"}}}});
    translations = &germanOnly;
    EXPECT_EQ(lookup.t("main.gems {0}", "5"), "main.gems 5");
}

TEST_F(GameTranslationsTest, TheLookupFollowsTheConfigurationAndLanguageInUse) {
    EXPECT_EQ(lookup.t("upgrade.level", 3), "Stufe 3");
    language = "en-US";
    EXPECT_EQ(lookup.t("upgrade.level", 3), "Level 3");
    TranslationTable replaced = Table({{"en-US", {{"upgrade.level", "Lv. {0}"}}}});
    translations = &replaced;
    EXPECT_EQ(lookup.t("upgrade.level", 3), "Lv. 3");
    // The float sum is about 1.3000001, so numbers have to be rounded for display and not written
    // with every digit.
    EXPECT_EQ(lookup.t("upgrade.level", 1.2f + 0.1f), "Lv. 1.3");
    EXPECT_EQ(lookup.t("upgrade.level", 2.5), "Lv. 2.5");
    // A whole number loses its decimal point, even when it comes as a float.
    EXPECT_EQ(lookup.t("upgrade.level", 40.0f), "Lv. 40");
}

TEST(GameTranslationsFormatTest, PlaceholdersAreFilledAndBrokenOnesStayAsWritten) {
    // A positive width pads on the left and a negative one on the right: "ab" in {0,4} gets two
    // spaces before it. A format after the colon leaves a text unchanged. "äö" is two characters
    // in four bytes, so width 3 adds one space, where a byte count would add none. The index of
    // twenty nines is too large for a 64-bit integer and must stay as written instead of wrapping
    // round to a valid one.
    const struct {
        const char* pattern;
        std::vector<std::string> values;
        const char* text;
    } cases[] = {
        {"+{0}", {"5"}, "+5"},
        {"{0}/{1} {2}", {"99", "200", "HP"}, "99/200 HP"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{0}{0}", {"x"}, "xx"},
        {"no placeholders", {}, "no placeholders"},
        {"{{0}} and }}{{", {"x"}, "{0} and }{"},
        {"[{0,4}] [{0,-4}] [{0:f0}] [{0, 2:00}]", {"ab"}, "[  ab] [ab  ] [ab] [ab]"},
        {"[{0,3}]", {"äö"}, "[ äö]"},  // width counts characters, not bytes
        {"{1}", {"only one"}, "{1}"},  // no value for it
        {"{0}", {}, "{0}"},
        {"a { b", {"x"}, "a { b"},  // unmatched braces
        {"a } b {", {"x"}, "a } b {"},
        {"{0", {"x"}, "{0"},
        {"{x}", {"x"}, "{x}"},
        {"{0,99999999}", {"x"}, "{0,99999999}"},  // an absurd width is not honoured
        {"{99999999999999999999}", {"x"}, "{99999999999999999999}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameTranslations::FormatPattern(c.pattern, c.values), c.text) << c.pattern;
    }
}

TEST(GameTranslationsFormatTest, NumbersAreWrittenInTheirPlainForm) {
    const TranslationTable none;
    // The table is empty, so the key itself serves as the pattern.
    GameTranslations lookup{[&] { return &none; }, [] { return std::string_view(); }};
    EXPECT_EQ(lookup.t("{0} {1} {2} {3}", 4, 2.5f, -1.0, std::string("x")), "4 2.5 -1 x");
}

TEST(LanguagesTest, TheFirstLanguageComesFromTheSystemAndTheRegion) {
    // Only the language part of the locale counts: pt-BR gives pt-PT and zh_TW gives zh-CN. The
    // region matters for the Philippines, in either letter case, where Japanese and English
    // systems both start in Filipino. Japanese elsewhere has no texts and gives English. "in" is
    // the older code for Indonesian.
    const struct {
        const char* locale;
        const char* region;
        const char* language;
    } cases[] = {
        {"de_DE.UTF-8", "DE", "de-DE"},
        {"de", "AT", "de-DE"},
        {"zh_TW", "TW", "zh-CN"},
        {"zh", "", "zh-CN"},
        {"fr", "CA", "fr-FR"},
        {"id", "ID", "id"},
        {"in", "ID", "id"},
        {"it", "IT", "it-IT"},
        {"ko", "KR", "ko-KR"},
        {"pt-BR", "BR", "pt-PT"},
        {"ru_RU", "RU", "ru-RU"},
        {"es", "MX", "es-ES"},
        {"vi", "VN", "vi"},
        {"ja", "PH", "fil"},
        {"ja", "JP", "en-US"},
        {"en_PH.UTF-8", "ph", "fil"},
        {"", "", "en-US"},
        {"C", "", "en-US"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game::ChooseFirstLanguage(c.locale, c.region), c.language) << c.locale;
    }
}

TEST(LanguagesTest, ASavedLanguageThatTheConfigurationLacksBecomesEnglish) {
    // The languages hold no texts, because the check only asks whether the code is present.
    const TranslationTable table = Table({{"en-US", {}}, {"de-DE", {}}});
    EXPECT_EQ(game::CheckedLanguage(table, std::nullopt), "en-US");
    EXPECT_EQ(game::CheckedLanguage(table, "xx"), "en-US");
    EXPECT_EQ(game::CheckedLanguage(table, "de-DE"), "de-DE");
    EXPECT_EQ(game::CheckedLanguage(table, ""), "");
    // Without any translations there is nothing to check against.
    EXPECT_EQ(game::CheckedLanguage(TranslationTable{}, "xx"), "xx");
    EXPECT_EQ(game::CheckedLanguage(TranslationTable{}, std::nullopt), "en-US");
}

}  // namespace
