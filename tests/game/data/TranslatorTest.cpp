/*
 * Checks how texts follow the player's language. The fixture boots the game and adds a manager
 * holding the font map; a label then pairs a text with a translator, and SwitchTo() changes the
 * saved language and announces it by an event. On that event translators replace wording, font and
 * outline, starting again from the label's initial look so that changes do not pile up. The last
 * test covers FontChanger, which swaps fonts by their position in a list instead.
 */
#include "DataFixture.h"

#include "engine/widgets/Text.h"
#include "game/common/EventManager.h"
#include "game/data/FontChanger.h"
#include "game/data/Translator.h"
#include "game/data/TranslatorManager.h"

namespace datatest {
namespace {

const engine::Color kRed = engine::Color::Rgb(0xff0000);

// Two looks in the font map for Chinese: the plain one gets a slimmer red outline, titles keep
// theirs. German has no entry at all.
class Translating : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        Boot(NewInstall("a"));
        ASSERT_TRUE(Loaded());
        // Goes into the active scene after loading, and before a test creates its labels, so that
        // the font map is there when they look for it.
        auto& fonts =
            Scene().CreateObject("TranslatorManager").AddComponent<game::TranslatorManager>();
        fonts._font = {
            {"zh-CN", "", "CJK", game::FontMaterial{"", 0.5f, kRed}},
            {"zh-CN", "title", "CJK Title", game::FontMaterial{"title", 1, std::nullopt}},
            {"ru-RU", "", "", game::FontMaterial{}},  // no font: the initial one stays
        };
    }
    engine::Scene& Scene() { return *engine::World::Get().activeScene(); }

    /// A text with its initial font and outline, and a translator on it.
    game::Translator& Label(const std::string& key, const std::string& material,
                            const std::string& font, float outline) {
        // The key and material are set after the component is added, so without this scope the
        // translator would come to life with both still empty.
        engine::World::BuildScope build;  // comes to life once set up, as a scene's texts do
        engine::Object& object = Scene().CreateObject("Label " + key);
        auto& text = object.AddComponent<engine::Text>();
        text.SetFont(font);
        text.style.outline = outline;
        auto& translator = object.AddComponent<game::Translator>();
        translator.textValue = key;
        translator.material = material;
        return translator;
    }
    static engine::Text& TextOf(game::Translator& translator) {
        return *translator.object().GetComponent<engine::Text>();
    }
    void SwitchTo(const std::string& language) {
        // The event carries no language, so the new one has to be stored before listeners are
        // called.
        Data().data.currentLanguage = language;
        game::EventManager::ExecuteEvent(game::EventManagerEnum::LANGUAGE_CHANGED);
    }
};

TEST_F(Translating, EachLookGetsItsOwnFontAndComesBackWithEnglish) {
    SwitchTo("en-US");
    game::Translator& plain = Label("main.coins", "", "Roboto", 3);
    game::Translator& title = Label("main.gems", "title", "Roboto Title", 2);
    EXPECT_EQ(TextOf(plain).text(), "Coins");

    SwitchTo("zh-CN");
    EXPECT_EQ(TextOf(plain).font(), "CJK");
    // The map's factor scales the initial outline: 3 x 0.5 = 1.5. The title has a factor of 1 and
    // keeps its 2, and gives no colour of its own.
    EXPECT_EQ(TextOf(plain).style.outline, 1.5f);
    EXPECT_EQ(TextOf(plain).style.outlineColor, kRed);
    EXPECT_EQ(TextOf(title).font(), "CJK Title");
    EXPECT_EQ(TextOf(title).style.outline, 2);

    // English has no entry in the map and Russian has one without a font. Both must bring back the
    // initial look, also when coming straight from another language.
    for (const char* language : {"en-US", "ru-RU"}) {
        SwitchTo(language);
        EXPECT_EQ(TextOf(plain).font(), "Roboto") << language;
        EXPECT_EQ(TextOf(plain).style.outline, 3) << language;
        EXPECT_EQ(TextOf(plain).style.outlineColor, engine::TextStyle{}.outlineColor) << language;
        EXPECT_EQ(TextOf(title).font(), "Roboto Title") << language;
    }
}

TEST_F(Translating, TagsWrapTheTextAndShakeWins) {
    SwitchTo("de-DE");
    struct Case {
        bool bounce, shake;
        const char* shown;
    };
    for (const Case& c :
         {Case{false, false, "Münzen"}, Case{true, false, "<bounce>Münzen</bounce>"},
          Case{false, true, "<shake>Münzen</shake>"}, Case{true, true, "<shake>Münzen</shake>"}}) {
        game::Translator& label = Label("main.coins", "", "Roboto", 0);
        label.bounce = c.bounce;
        label.shake = c.shake;
        // The flags change after the label has written its text, so the text has to be built
        // again.
        label.UpdateText();
        EXPECT_EQ(TextOf(label).text(), c.shown);
    }
}

TEST_F(Translating, HiddenTextCatchesUpWhenShownAgainAndAnEmptyKeyKeepsItsText) {
    SwitchTo("en-US");
    game::Translator& label = Label("main.refill", "", "Roboto", 0);
    game::Translator& fixed = Label("", "", "Roboto", 0);
    // Set by hand, like a number the game fills in. With an empty key the wording has to survive a
    // change of language, while the font still follows it.
    TextOf(fixed).SetText("99");
    label.object().SetActive(false);
    SwitchTo("de-DE");
    // A hidden label misses the event and keeps the old wording until it is made active again.
    EXPECT_EQ(TextOf(label).text(), "Refill");
    label.object().SetActive(true);
    EXPECT_EQ(TextOf(label).text(), "Nachladen");
    SwitchTo("zh-CN");
    EXPECT_EQ(TextOf(fixed).text(), "99");
    EXPECT_EQ(TextOf(fixed).font(), "CJK");
}

TEST_F(Translating, FontChangerPicksTheListOfTheLanguage) {
    auto& changer = Scene().CreateObject("FontChanger").AddComponent<game::FontChanger>();
    changer.normalFonts = {"Latin", "Latin Bold"};
    changer.chineseFonts = {"Chinese", "Chinese Bold"};
    changer.russianFonts = {"Cyrillic"};
    engine::Text& text = Scene().CreateObject("Text").AddComponent<engine::Text>();
    text.SetFont("Latin Bold");
    // The index is taken while the text still has its normal font, because it is the only link
    // between the lists.
    const int index = changer.FindIndex(&text);
    EXPECT_EQ(index, 1);

    SwitchTo("zh-CN");
    changer.SwitchFont(&text, index);
    EXPECT_EQ(text.font(), "Chinese Bold");
    // "Chinese Bold" is in the Chinese list, yet it is not found: the search covers the normal
    // fonts only.
    EXPECT_EQ(changer.FindIndex(&text), -1);
    SwitchTo("ru-RU");
    changer.SwitchFont(&text, index);  // the Cyrillic list has no second font
    EXPECT_EQ(text.font(), "Chinese Bold");
    // An index of -1, as returned for an unknown font, and a missing text have to be accepted
    // without effect.
    changer.SwitchFont(&text, -1);
    changer.SwitchFont(nullptr, 0);
    SwitchTo("de-DE");
    changer.SwitchFont(&text, 0);
    EXPECT_EQ(text.font(), "Latin");
}

}  // namespace
}  // namespace datatest
