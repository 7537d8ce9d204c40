/*
 * Checks that web links in a text are coloured and clickable while other links turn into plain
 * words. StyleLinks is tested first as a pure string function, then the LinkStyle component is
 * tested on a drawn text, where glyph colours, link areas and clicks can be observed. The
 * component rewrites the text while frames are drawn, so the tests draw again before they read the
 * layout.
 */
#include "engine/widgets/Text.h"
#include "scenes/intro/DrawnWidgetFixture.h"
#include "scenes/intro/LinkStyle.h"

#include <string>
#include <vector>

namespace widgettest {
namespace {

TEST(StyleLinks, ColoursWebLinksAndLeavesOthersAsWords) {
    struct Case {
        const char* text;
        const char* styled;
    };
    const std::vector<Case> cases{
        {"Read the <link=\"https://example.org/terms\">terms</link>.",
         "Read the <link=\"https://example.org/terms\"><color=#123456>terms</color></link>."},
        {"<link='HTTP://example.org'>A</link> and <link=http://example.org/b>B</link>",
         "<link='HTTP://example.org'><color=#123456>A</color></link> and "
         "<link=http://example.org/b><color=#123456>B</color></link>"},
        // Nothing opens these, so they read as plain words.
        {"the <link=\"file:///etc/passwd\">small print</link>!", "the small print!"},
        {"<link=\"javascript:alert(1)\">x</link><link=\"https://\">y</link>", "xy"},
        // Not whole links: left as written.
        {"a <link=\"https://example.org\">never closed",
         "a <link=\"https://example.org\">never closed"},
        {"<b>bold</b> <color=#fff>white</color> 1 < 2 > 0",
         "<b>bold</b> <color=#fff>white</color> 1 < 2 > 0"},
        {"", ""},
    };
    // The colour is pasted into the tag as given, and a row that fails prints its input while the
    // rest still run.
    for (const Case& c : cases)
        EXPECT_EQ(scenes::StyleLinks(c.text, "#123456"), c.styled) << c.text;
}

// A legal text drawn through a real renderer with no window, its links styled.
class LinkStyleTest : public DrawnWidgetTest {
protected:
    void SetUp() override {
        DrawnWidgetTest::SetUp();
        engine::Object& box = Box("TextLegal", nullptr, {60, 400}, {600, 300});
        text = &box.AddComponent<engine::Text>();
        text->SetFont("Roboto:style=Black");
        text->style.size = 40;
        text->color = kInk;
        text->onLinkClicked.push_back([this](const std::string& link) { opened.push_back(link); });
        // The styling component sits on a child box of the same size as the text's and reaches the
        // text through its pointer.
        engine::Object& over = Box("Links", &box, {0, 0}, {600, 300});
        style = &over.AddComponent<scenes::LinkStyle>();
        style->text = text;
        style->color = kLink;
    }
    // The colours of the glyphs, in order.
    std::vector<engine::Color> Colours() const {
        std::vector<engine::Color> colours;
        for (const engine::PlacedGlyph& glyph : text->layout().glyphs)
            colours.push_back(glyph.color);
        return colours;
    }

    static constexpr engine::Color kInk = engine::Color::Rgb(0x2a2033);
    static constexpr engine::Color kLink = engine::Color::Rgb(0x2270c4);
    engine::Text* text = nullptr;
    scenes::LinkStyle* style = nullptr;
    std::vector<std::string> opened;
};

TEST_F(LinkStyleTest, OnlyTheWebLinkLooksLikeALinkAndTakesAClick) {
    text->SetText("ab <link=\"https://example.org/t\">cd</link> <link=\"file:///x\">ef</link>");
    Draw();
    Draw();  // the styled text is laid out
    ASSERT_EQ(text->layout().links.size(), 1u);
    EXPECT_EQ(text->layout().links[0].id, "https://example.org/t");
    // Spaces add no entry here: "ab cd ef" gives six colours, and the words of the refused link
    // keep the ink colour.
    EXPECT_EQ(Colours(), (std::vector<engine::Color>{kInk, kInk, kLink, kLink, kInk, kInk}));

    // Where the other link's words are, a click opens nothing.
    const engine::Rect& web = text->layout().links[0].rect;
    // Link areas are relative to the text's box, which starts at 60, 400, so that offset is added
    // to get a screen position.
    const glm::vec2 words{60 + web.x + web.w / 2, 400 + web.y + web.h / 2};
    ClickAt(words);
    // The last glyph is the "f" of "ef"; its pen position gives x, and the web link's y keeps the
    // click on the same line.
    ClickAt({60 + text->layout().glyphs.back().pen.x, words.y});
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/t"});
}

TEST_F(LinkStyleTest, ANewTextIsStyledAgain) {
    text->SetText("<link=\"https://example.org/a\">a</link>");
    Draw();
    // Replaces a text that has already had a frame to be styled, so styling only once would leave
    // this link without its colour tag.
    text->SetText("b <link=\"https://example.org/b\">c</link>");
    Draw();
    Draw();
    // kLink comes back as hex digits inside the tag, so 0x2270c4 reads "#2270c4".
    EXPECT_EQ(text->text(), "b <link=\"https://example.org/b\"><color=#2270c4>c</color></link>");
    EXPECT_EQ(Colours(), (std::vector<engine::Color>{kInk, kLink}));
}

}  // namespace
}  // namespace widgettest
