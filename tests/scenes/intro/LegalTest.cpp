#include "engine/widgets/Text.h"
#include "game/data/Platform.h"
#include "game/menus/UIPopupLegal.h"
#include "platform/Services.h"
#include "scenes/intro/DrawnWidgetFixture.h"

#include <string>
#include <vector>

namespace widgettest {
namespace {

constexpr const char* kTerms = "https://example.org/terms";
constexpr const char* kPrint = "file:///etc/passwd";

// The terms drawn through a real renderer with no window, one pixel a canvas unit. The text is
// downloaded with the configuration, so one of its links is not a web page.
class LegalTest : public DrawnWidgetTest {
protected:
    void SetUp() override {
        DrawnWidgetTest::SetUp();
        services.openUrl = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        game::Platform::Set(&services);

        engine::Object& popupObject = Box("PopupLegal", nullptr, {0, 0}, {720, 1280});
        popupObject.AddComponent<engine::Image>();
        legal = &popupObject.AddComponent<game::UIPopupLegal>();
        engine::Object& box = Box("TextLegal", &popupObject, {60, 400}, {600, 300});
        legal->textLegal = &box.AddComponent<engine::Text>();
        legal->textLegal->SetFont("Roboto:style=Black");
        legal->textLegal->style.size = 40;
        legal->textLegal->SetText(
            "Read the <link=\"https://example.org/terms\">terms</link> and the "
            "<link=\"file:///etc/passwd\">small print</link> carefully.");
        legal->textLegal->onLinkClicked.push_back(
            [](const std::string& link) { game::UIPopupLegal::OpenLink(link); });
        Draw();
    }
    void TearDown() override {
        game::Platform::Set(nullptr);
        DrawnWidgetTest::TearDown();
    }
    // The middle of the first line of a link's text.
    glm::vec2 Link(const std::string& id) const {
        for (const engine::LinkArea& area : legal->textLegal->layout().links)
            if (area.id == id)
                return glm::vec2{60 + area.rect.x + area.rect.w / 2,
                                 400 + area.rect.y + area.rect.h / 2};
        ADD_FAILURE() << "no link to " << id;
        return {};
    }
    engine::PointerEvent At(glm::vec2 screen) const {
        engine::PointerEvent event;
        event.screen = screen;
        return event;
    }

    platform::Services services;
    game::UIPopupLegal* legal = nullptr;
    std::vector<std::string> opened;
};

TEST_F(LegalTest, OnlyTheWebLinkUnderThePointerOpens) {
    ClickAt(Link(kTerms));
    ClickAt(Link(kPrint));  // refused with a warning
    ClickAt({100, 1200});   // on the popup, far from the text
    ClickAt({Link(kTerms).x, Link(kTerms).y + 200});
    EXPECT_EQ(opened, std::vector<std::string>{kTerms});

    // A click that reaches the popup itself finds the link the same way.
    opened.clear();
    legal->OnPointerClick(At(Link(kTerms)));
    legal->OnPointerClick(At(Link(kPrint)));
    legal->OnPointerClick(At({Link(kTerms).x - 200, Link(kTerms).y + 200}));
    EXPECT_EQ(opened, std::vector<std::string>{kTerms});
}

}  // namespace
}  // namespace widgettest
