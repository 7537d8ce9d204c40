/*
 * Draws widgets without a window and reads the finished draw list to check order, colour, place
 * and clipping, then uses laid-out text to check clicks on links. Draw steps a frame, records the
 * canvases and finishes the list, so a test sets up its widgets, calls Draw, and only then looks
 * at quads or layouts. Widgets are placed in canvas units, while vertices, clips and clicks are in
 * pixels, 1.5 to the unit.
 */
#include "WidgetFixture.h"

#include <fstream>
#include <memory>

#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Text.h"
#include "support/TempDir.h"

namespace widgettest {
namespace {

/// Widgets drawn through a real renderer with no window, at 1.5 pixels a canvas unit.
class DrawTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Write("plain", "");
        // Borders of 20 on a picture of 80 leave a middle of 40 and cut it into nine parts.
        Write("panel", " data-slice=\"20 20 20 20\"");
        display =
            std::make_unique<engine::Display>(engine::DisplayOptions{"test", {1080, 1920}, true});
        graphics = std::make_unique<engine::Graphics>(*display, art.Path());
        // The viewport has to match the display's size, as the pixel positions in the tests rest
        // on the scale it gives.
        engine::Camera::SetViewport({1080, 1920});
    }
    void TearDown() override {
        // The graphics were built on the display, so they go before it.
        graphics.reset();
        display.reset();
        WidgetTest::TearDown();
    }
    void Write(const std::string& name, const std::string& extra) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before anything reads it.
        std::ofstream(art / (name + ".svg"))
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"80\" height=\"80\"" << extra
            << "><rect width=\"80\" height=\"80\" fill=\"#fff\"/></svg>";
    }
    // The name is only the object's. The picture is always "plain" to begin with, and a test that
    // wants another sets it afterwards.
    engine::Image& Picture(const std::string& name, engine::Object* parent, glm::vec2 at,
                           glm::vec2 size, engine::Color color) {
        auto& image = Box(name, parent, at, size).AddComponent<engine::Image>();
        image.SetSprite("plain");
        image.color = color;
        return image;
    }
    /// Lays out and draws one frame; the draw list is left finished for inspection.
    void Draw() {
        Step();
        graphics->BeginFrame();
        engine::Canvas::DrawAll(*graphics);
        graphics->Finish();
    }
    /// The colour of each quad in the order it will reach the screen.
    std::vector<engine::Color> QuadColours() const {
        const auto& list = graphics->List();
        std::vector<engine::Color> colours;
        // Two triangles make six indices a quad, and the first of them leads to one of its
        // corners. Going by the indices and not the vertices gives the order of drawing.
        for (std::size_t i = 0; i < list.Indices().size(); i += 6)
            colours.push_back(list.Vertices()[static_cast<std::size_t>(list.Indices()[i])].color);
        return colours;
    }

    testsupport::TempDir art;
    std::unique_ptr<engine::Display> display;
    std::unique_ptr<engine::Graphics> graphics;
};

constexpr engine::Color kRed = engine::Color::Rgb(0xff0000), kGreen = engine::Color::Rgb(0x00ff00),
                        kBlue = engine::Color::Rgb(0x0000ff), kGrey = engine::Color::Rgb(0x808080);

TEST_F(DrawTest, WidgetsDrawInHierarchyOrderAndCanvasesBySortOrder) {
    // The higher canvas is made first, and still draws last.
    engine::Object& top = scene().CreateObject("Top");
    top.AddComponent<engine::RectTransform>();
    top.AddComponent<engine::Canvas>().sortOrder = 5;
    Picture("Toast", &top, {0, 0}, {100, 100}, kGrey);
    engine::Image& parent = Picture("Panel", nullptr, {0, 0}, {400, 400}, kRed);
    Picture("Icon", &parent.object(), {10, 10}, {50, 50}, kGreen);
    Picture("Next", nullptr, {0, 0}, {100, 100}, kBlue);
    Draw();
    // On one canvas a parent comes before its child, and the child before the parent's next
    // sibling. The grey picture comes last because of its canvas's sort order of 5, although it
    // was made first.
    EXPECT_EQ(QuadColours(), (std::vector<engine::Color>{kRed, kGreen, kBlue, kGrey}));
}

TEST_F(DrawTest, PicturesSliceFillAndFadeAsTheyAreSet) {
    engine::Image& panel = Picture("Panel", nullptr, {0, 0}, {400, 200}, kRed);
    panel.SetSprite("panel");  // slice borders: nine quads
    engine::Image& bar = Picture("Bar", nullptr, {0, 300}, {400, 40}, kGreen);
    bar.type = engine::Image::Type::Filled;
    // An empty bar adds no quad at all, which makes the total 9 + 0 + 1.
    bar.fillAmount = 0;  // nothing shown
    engine::Image& faded = Picture("Faded", nullptr, {0, 400}, {100, 100}, kBlue);
    faded.alpha = 0.5f;
    // The picture's own alpha and the group's multiply: 0.5 * 0.5 * 255 is 63.75, rounded to the
    // 64 checked below.
    faded.object().AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    Draw();
    const auto colours = QuadColours();
    ASSERT_EQ(colours.size(), 10u);
    EXPECT_EQ(colours[8], kRed);
    EXPECT_EQ(colours[9].a, 64);

    // A picture drawn keeping its proportions sits centred in its box.
    faded.preserveAspect = true;
    // A square picture in a box of 200 by 100 is drawn 100 wide, with 50 units free on either
    // side. It therefore runs from 50 to 150 units, or 75 to 225 pixels.
    faded.object().GetComponent<engine::RectTransform>()->sizeDelta = {200, 100};
    // With the panel off and the bar still empty, the faded picture's quad is the first in the
    // list.
    panel.object().SetActive(false);
    Draw();
    const auto& v = graphics->List().Vertices();
    const auto quad = static_cast<std::size_t>(graphics->List().Indices()[0]);
    EXPECT_FLOAT_EQ(v[quad].position.x, 50 * 1.5f);
    EXPECT_FLOAT_EQ(v[quad + 3].position.x, 150 * 1.5f);
}

TEST_F(DrawTest, AMaskCutsItsChildrenToItsBoxOnScreen) {
    engine::Object& window = Box("Window", nullptr, {20, 100}, {680, 400});
    window.AddComponent<engine::RectMask>();
    // The row reaches from 350 to 450 in a window 400 tall, so its lower half has to be cut off.
    Picture("Row", &window, {0, 350}, {680, 100}, kRed);
    Picture("Outside", nullptr, {0, 600}, {100, 100}, kBlue);
    Draw();
    const auto& list = graphics->List();
    ASSERT_EQ(list.Clips().size(), 1u);
    // The window's box of 20, 100, 680 and 400 units, each times 1.5.
    EXPECT_EQ(list.Clips()[0], (engine::ClipRect{30, 150, 1020, 600}));
    ASSERT_EQ(list.Batches().size(), 2u);
    // The clip is an index into Clips, and -1 means none. The second picture is no child of the
    // window and so needs a batch of its own.
    EXPECT_EQ(list.Batches()[0].clip, 0);
    EXPECT_EQ(list.Batches()[1].clip, -1);
}

TEST_F(DrawTest, ALinkInATextCallsBackWithItsId) {
    engine::Object& box = Box("Terms", nullptr, {0, 0}, {700, 100});
    auto& text = box.AddComponent<engine::Text>();
    text.SetFont("Roboto:style=Black");
    text.style.size = 40;
    text.SetText("Read the <link=terms>Terms of Service</link> first");
    std::vector<std::string> links;
    text.onLinkClicked.push_back([&links](const std::string& id) { links.push_back(id); });
    // The link's rectangle is known only once the text has been laid out, so this comes before it
    // is read.
    Draw();
    ASSERT_EQ(text.layout().links.size(), 1u);
    const engine::Rect area = text.layout().links[0].rect;
    const glm::vec2 inside{area.x + area.w / 2, area.y + area.h / 2};
    // The rectangle is in canvas units and a click in pixels, hence the factor.
    ClickAt(inside * 1.5f);
    ClickAt(glm::vec2{area.x - 10, inside.y} * 1.5f);  // on the text, not the link
    EXPECT_EQ(links, std::vector<std::string>{"terms"});

    // Inside a button a link-free label leaves the click to the button.
    int clicks = 0;
    engine::Button& button = CountingButton("Ok", nullptr, {0, 300}, {200, 80}, &clicks);
    auto& label = Box("Label", &button.object(), {0, 0}, {200, 80}).AddComponent<engine::Text>();
    label.SetText("Ok");
    // The label is made to take the pointer and covers the whole button, so the click does land on
    // it first.
    label.raycastTarget = true;
    Draw();
    // In canvas units this is (100, 340), the middle of the button.
    ClickAt({150, 510});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace widgettest
