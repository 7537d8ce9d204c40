#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The texts of every language the game ships, read from the source tree: each must say all that
// the English says, with the same values and markup in it, and in letters the game can draw.

namespace {

using Json = nlohmann::ordered_json;

const std::filesystem::path kFolder = "assets/translations";
const std::filesystem::path kSettings = "assets/config/settings.json";
constexpr const char* kEnglish = "en-US";

struct Language {
    const char* code;
    const char* ownName;  // as the settings list it
    bool setInCjkFace;    // its letters come from the CJK face rather than the Latin one
};

constexpr Language kLanguages[] = {
    {"en-US", "English", false}, {"zh-CN", "中文", true},           {"fr-FR", "Français", false},
    {"de-DE", "Deutsch", false}, {"id", "Bahasa Indonesia", false}, {"it-IT", "Italiano", false},
    {"ko-KR", "한국어", true},   {"pt-PT", "Português", false},     {"ru-RU", "Русский", false},
    {"es-ES", "Español", false}, {"vi", "Tiếng Việt", false},       {"fil", "Filipino", false},
};

// Names the language in failure messages.
void PrintTo(const Language& language, std::ostream* out) {
    *out << language.code;
}

// The faces the game loads, in the order it falls back through them glyph by glyph.
constexpr const char* kLatinFace = "Roboto:style=Black";
constexpr const char* kCjkFace = "Noto Sans CJK SC:style=Bold";

Json ReadJson(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return Json::parse(text.str(), nullptr, false);
}

// The code points of a text, or nothing when it is not well-formed UTF-8 (overlong forms,
// surrogates and values past U+10FFFF included).
std::optional<std::u32string> Decode(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t code = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            length = 1, code = lead;
        } else if ((lead & 0xe0) == 0xc0) {
            length = 2, code = lead & 0x1f, least = 0x80;
        } else if ((lead & 0xf0) == 0xe0) {
            length = 3, code = lead & 0x0f, least = 0x800;
        } else if ((lead & 0xf8) == 0xf0) {
            length = 4, code = lead & 0x07, least = 0x10000;
        } else {
            return std::nullopt;
        }
        if (i + static_cast<std::size_t>(length) > text.size()) return std::nullopt;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xc0) != 0x80) return std::nullopt;
            code = (code << 6) | (next & 0x3f);
        }
        if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
            return std::nullopt;
        }
        out.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// What a text carries besides its words: the placeholders the game fills ("{0}", "{1:N0}") and
// the rich-text tags ("<b>", "<link=\"…\">", "</color>"), each counted. Doubled braces are
// literal braces, not placeholders.
std::multiset<std::string> Markup(const std::string& text) {
    std::multiset<std::string> found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            ++i;
        } else if (c == '{' || c == '<') {
            const std::size_t end = text.find(c == '{' ? '}' : '>', i);
            if (end == std::string::npos) {
                found.insert("unclosed " + text.substr(i));
                break;
            }
            found.insert(text.substr(i, end - i + 1));
            i = end;
        } else if (c == '}' || c == '>') {
            found.insert(std::string("stray ") + c);
        }
    }
    return found;
}

// The text as drawn: tags are not shown, so their addresses need no glyphs.
std::string WithoutTags(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') {
            out += text[i];
            continue;
        }
        const std::size_t end = text.find('>', i);
        if (end == std::string::npos) break;
        i = end;
    }
    return out;
}

// Marks that draw over the letter before them, and the jamo that spell a Korean syllable piece
// by piece: a text in normalised composed form (NFC) uses neither, since every letter of the
// game's languages has its own precomposed character.
bool IsDecomposedPiece(char32_t c) {
    return (c >= 0x0300 && c <= 0x036f) || (c >= 0x1ab0 && c <= 0x1aff) ||
           (c >= 0x1dc0 && c <= 0x1dff) || (c >= 0x20d0 && c <= 0x20ff) ||
           (c >= 0xfe20 && c <= 0xfe2f) || (c >= 0x1100 && c <= 0x11ff) ||
           (c >= 0xa960 && c <= 0xa97f) || (c >= 0xd7b0 && c <= 0xd7ff);
}

// Letters of the Latin, Greek and Cyrillic scripts, which must all come from the Latin face so
// that no word of a Latin or Cyrillic text mixes two faces.
bool IsAlphabeticLetterRange(char32_t c) {
    return c >= 0x00c0 && c <= 0x1fff;
}

// The characters that an installed face draws, found as the game finds its faces.
class Face {
public:
    explicit Face(const char* name) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* found = FcFontMatch(nullptr, pattern, &result);
        FcPatternDestroy(pattern);
        if (!found) return;
        FcChar8* foundFamily = nullptr;
        FcPatternGetString(found, FC_FAMILY, 0, &foundFamily);
        FcCharSet* set = nullptr;
        const std::string wanted = std::string(name).substr(0, std::string(name).find(':'));
        if (foundFamily && wanted == reinterpret_cast<const char*>(foundFamily) &&
            FcPatternGetCharSet(found, FC_CHARSET, 0, &set) == FcResultMatch) {
            characters = FcCharSetCopy(set);
        }
        FcPatternDestroy(found);
    }
    ~Face() {
        if (characters) FcCharSetDestroy(characters);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    bool installed() const { return characters != nullptr; }
    bool Draws(char32_t c) const { return characters && FcCharSetHasChar(characters, c); }

private:
    FcCharSet* characters = nullptr;
};

std::string Utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xc0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xe0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
    return out;
}

std::string Named(char32_t c) {
    std::ostringstream name;
    name << "U+" << std::hex << std::uppercase << static_cast<std::uint32_t>(c) << " '" << Utf8(c)
         << "'";
    return name.str();
}

class TranslationsTest : public ::testing::TestWithParam<Language> {
protected:
    static void SetUpTestSuite() {
        english = ReadJson(kFolder / (std::string(kEnglish) + ".json"));
    }
    void SetUp() override {
        ASSERT_TRUE(english.is_object()) << "English texts unreadable";
        texts = ReadJson(kFolder / (std::string(GetParam().code) + ".json"));
        ASSERT_TRUE(texts.is_object()) << GetParam().code << ": missing or not a JSON object";
    }

    // The language's text of an English key, or nothing when it has none.
    const std::string* TextOf(const std::string& key) const {
        const auto it = texts.find(key);
        return it != texts.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
    }

    static inline Json english;
    Json texts;
};

TEST_P(TranslationsTest, SaysEveryEnglishTextAndNoOther) {
    for (const auto& [key, value] : english.items()) {
        const std::string* text = TextOf(key);
        if (!text) {
            ADD_FAILURE() << "\"" << key << "\" is missing";
        } else {
            EXPECT_FALSE(text->empty()) << "\"" << key << "\" is empty";
        }
    }
    for (const auto& [key, value] : texts.items()) {
        EXPECT_TRUE(english.contains(key)) << "\"" << key << "\" is not a text of the game";
    }
}

TEST_P(TranslationsTest, KeepsTheValuesAndTagsOfEachText) {
    for (const auto& [key, value] : english.items()) {
        const std::string* text = TextOf(key);
        if (!text) continue;
        EXPECT_EQ(Markup(*text), Markup(value.get<std::string>())) << "\"" << key << "\"";
    }
}

TEST_P(TranslationsTest, IsWellFormedAndComposed) {
    for (const auto& [key, value] : texts.items()) {
        ASSERT_TRUE(value.is_string()) << "\"" << key << "\" is not a text";
        const auto codes = Decode(value.get<std::string>());
        ASSERT_TRUE(codes) << "\"" << key << "\" is not UTF-8";
        for (const char32_t c : *codes) {
            EXPECT_FALSE(IsDecomposedPiece(c)) << "\"" << key << "\" has " << Named(c);
            EXPECT_GE(c, U' ') << "\"" << key << "\" has a control character";
        }
    }
}

TEST_P(TranslationsTest, HasAGlyphForEveryCharacter) {
    const Face latin(kLatinFace);
    const Face cjk(kCjkFace);
    ASSERT_TRUE(latin.installed()) << kLatinFace << " is not installed";
    ASSERT_TRUE(cjk.installed()) << kCjkFace << " is not installed";
    std::set<char32_t> missing;
    std::set<char32_t> mixed;
    for (const auto& [key, value] : texts.items()) {
        if (!value.is_string()) continue;
        const auto codes = Decode(WithoutTags(value.get<std::string>()));
        if (!codes) continue;
        for (const char32_t c : *codes) {
            if (!latin.Draws(c) && !cjk.Draws(c)) missing.insert(c);
            if (!GetParam().setInCjkFace && IsAlphabeticLetterRange(c) && !latin.Draws(c)) {
                mixed.insert(c);
            }
        }
    }
    for (const char32_t c : missing) ADD_FAILURE() << "no face draws " << Named(c);
    for (const char32_t c : mixed) ADD_FAILURE() << "the Latin face lacks " << Named(c);
}

INSTANTIATE_TEST_SUITE_P(Shipped, TranslationsTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) {
                             std::string name = info.param.code;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// A language file that is not in the table above would escape every check.
TEST(TranslationFilesTest, EveryFileIsAShippedLanguage) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(kFolder)) {
        if (entry.path().extension() == ".json") files.insert(entry.path().stem().string());
    }
    std::set<std::string> shipped;
    for (const Language& language : kLanguages) shipped.insert(language.code);
    EXPECT_EQ(files, shipped);
}

// The settings offer languages by their own names, and only languages the game has texts for.
TEST(TranslationFilesTest, SettingsNameEachLanguageInItself) {
    const Json settings = ReadJson(kSettings);
    ASSERT_TRUE(settings.is_object()) << kSettings << " unreadable";
    const auto& offered = settings["settings"]["languages"];
    ASSERT_TRUE(offered.is_array());
    std::map<std::string, std::string> ownNames;
    for (const Language& language : kLanguages) ownNames[language.code] = language.ownName;
    for (const auto& entry : offered) {
        const std::string key = entry.value("key", "");
        ASSERT_TRUE(ownNames.count(key)) << "the settings offer \"" << key << "\"";
        EXPECT_EQ(entry.value("name", ""), ownNames[key]) << key;
    }
}

}  // namespace
