/*
 * Checks where boxes land after layout by comparing corners, positions and sizes with values
 * worked out by hand. Each test builds objects under the fixture's canvas, sets anchors, pivots or
 * group fields, runs a frame with Step() and then reads the result, since a changed field reaches
 * size() only through a layout pass. The canvas is 720 units wide throughout, y grows downwards,
 * and WorldCorners() goes from the top left through the top right to the bottom right. The group
 * tests share a holder with three children, built by GroupTest::Group().
 */
#include "WidgetFixture.h"

#include "engine/widgets/LayoutGroup.h"

namespace widgettest {
namespace {

using engine::LayoutGroup;
using engine::RectTransform;

// Allows 0.01 for float rounding. The label matters because a failure is reported at these lines,
// not at the caller's.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

TEST_F(WidgetTest, AnchorsHoldTheirEdgesOnEveryShapeOfScreen) {
    // A bar along the bottom with a margin, a button pinned to the top right corner and a
    // panel in the middle, on phone screens from 9:16 to 9:21 and on a wide desktop window.
    engine::Object& bar = scene().CreateObject("Bar", root);
    auto& barRect = bar.AddComponent<RectTransform>();
    // The anchors span the full width, so sizeDelta.x is added to it: 720 - 40 = 680, from x 20 to
    // 700. They meet in y, so there 100 is the height itself, and the pivot on the lower edge
    // leaves a gap of 10 below.
    barRect.anchorMin = {0, 1};
    barRect.anchorMax = {1, 1};
    barRect.pivot = {0.5f, 1};
    barRect.anchoredPosition = {0, -10};
    barRect.sizeDelta = {-40, 100};
    engine::Object& corner = scene().CreateObject("Close", root);
    auto& cornerRect = corner.AddComponent<RectTransform>();
    cornerRect.SetAnchors({1, 0});
    cornerRect.pivot = {1, 0};
    cornerRect.sizeDelta = {80, 80};
    engine::Object& panel = scene().CreateObject("Panel", root);
    auto& panelRect = panel.AddComponent<RectTransform>();
    panelRect.sizeDelta = {600, 400};

    const struct {
        glm::vec2 screen;
        float scale, canvasHeight, left;
    } cases[] = {
        {{720, 1280}, 1, 1280, 0},                // 9:16 at one pixel a unit
        {{1080, 1920}, 1.5f, 1280, 0},            // 9:16, denser
        {{1080, 2520}, 1.5f, 1680, 0},            // 9:21: a taller canvas
        {{1920, 1080}, 0.84375f, 1280, 656.25f},  // wider than 9:16: centred
    };
    // The tighter side sets the scale. At 1080x2520 it is the width: 1080 / 720 = 1.5, and 2520 /
    // 1.5 gives 1680 units of height. At 1920x1080 it is the height: 1080 / 1280 = 0.84375, so the
    // canvas takes 607.5 pixels and (1920 - 607.5) / 2 = 656.25 stay free on each side.
    for (const auto& c : cases) {
        engine::Camera::SetViewport(c.screen);
        Step();
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        EXPECT_FLOAT_EQ(engine::Canvas::View().Size().y, c.canvasHeight);
        const auto bars = barRect.WorldCorners();
        ExpectNear(bars[0], {20, c.canvasHeight - 110}, "bar top left");
        ExpectNear(bars[2], {700, c.canvasHeight - 10}, "bar bottom right");
        const auto screen = barRect.ScreenCorners();
        ExpectNear(screen[2], {c.left + 700 * c.scale, (c.canvasHeight - 10) * c.scale},
                   "bar on screen");
        ExpectNear(cornerRect.WorldCorners()[1], {720, 0}, "close button");
        // The panel sets no anchors or pivot, so this also pins their defaults to the centre.
        ExpectNear(panelRect.CanvasPosition(), {360, c.canvasHeight / 2}, "panel centre");
        ExpectNear(panelRect.ScreenPosition(),
                   {c.left + 360 * c.scale, c.canvasHeight / 2 * c.scale}, "panel on screen");
        glm::vec2 local;
        // Local points count from the pivot, so the panel's own screen position must come back as
        // zero.
        ASSERT_TRUE(panelRect.ScreenToLocal(panelRect.ScreenPosition(), local));
        ExpectNear(local, {0, 0}, "screen back to the panel");
    }
}

TEST_F(WidgetTest, AnObjectsScaleAndOffsetMoveItsBoxAboutThePivot) {
    // A popup half open: scaled about its centre and lifted by its animator.
    engine::Object& popup = Box("Popup", nullptr, {60, 240}, {600, 800});
    auto& rect = *popup.GetComponent<RectTransform>();
    rect.pivot = {0.5f, 0.5f};
    // With the pivot moved from the top left to the centre, 60 + 300 and 240 + 400 keep the box
    // where Box() put it.
    rect.anchoredPosition = {360, 640};
    engine::Object& button = Box("Ok", &popup, {0, 0}, {100, 50});
    popup.SetLocalScale({0.5f, 0.5f});
    popup.SetLocalPosition({0, -40, 0});
    Step();
    // The pivot ends up at {360, 600}. Half of 600x800 is 300x400, so the box reaches 150 to each
    // side and 200 up and down.
    const auto corners = rect.WorldCorners();
    ExpectNear(corners[0], {210, 400}, "popup top left");
    ExpectNear(corners[2], {510, 800}, "popup bottom right");
    ExpectNear(button.GetComponent<RectTransform>()->WorldCorners()[2], {260, 425},
               "child scaled with it");
    EXPECT_FLOAT_EQ(rect.size().x, 600);  // the layout size is the unscaled one

    // At scale zero the box has no way back from screen to local, so even the point right on the
    // pivot must be refused.
    popup.SetLocalScale({0, 0});
    Step();
    glm::vec2 local;
    EXPECT_FALSE(rect.ScreenToLocal({360, 600}, local));
    EXPECT_FALSE(rect.ContainsScreenPoint({360, 600}));
}

TEST_F(WidgetTest, ForceLayoutAppliesChangesInTheSameFrame) {
    engine::Object& box = Box("Box", nullptr, {0, 0}, {100, 100});
    auto& rect = *box.GetComponent<RectTransform>();
    Step();
    rect.sizeDelta = {300, 50};
    // Still the size from the last Step(); writing sizeDelta alone moves nothing.
    EXPECT_FLOAT_EQ(rect.size().x, 100);
    rect.ForceLayout();
    EXPECT_FLOAT_EQ(rect.size().x, 300);
    EXPECT_EQ(rect.canvas(), canvas);
}

// Group() has to run before TopLeft() or Size(), because the child pointers are null until then.
// Both read the last layout, so a Step() belongs in between.
struct GroupTest : WidgetTest {
    // A group's box with three children of different sizes and one inactive child.
    LayoutGroup& Group(LayoutGroup::Kind kind, glm::vec2 size) {
        engine::Object& holder = Box("Group", nullptr, {0, 0}, size);
        auto& group = holder.AddComponent<LayoutGroup>();
        group.kind = kind;
        const glm::vec2 sizes[] = {{100, 40}, {60, 80}, {80, 20}};
        for (int i = 0; i < 3; ++i)
            children[i] = &Box("c" + std::to_string(i), &holder, {999, 999}, sizes[i]);
        // Larger than the others together, so counting it by mistake would upset the positions and
        // the preferred size.
        Box("hidden", &holder, {0, 0}, {500, 500}).SetActive(false);
        return group;
    }
    engine::Object* children[3] = {};
    glm::vec2 TopLeft(int i) const {
        return children[i]->GetComponent<RectTransform>()->WorldCorners()[0];
    }
    glm::vec2 Size(int i) const { return children[i]->GetComponent<RectTransform>()->size(); }
};

TEST_F(GroupTest, AColumnStacksItsChildrenWithPaddingSpacingAndAlignment) {
    LayoutGroup& group = Group(LayoutGroup::Kind::Column, {300, 400});
    // Centred on its parent's top left: the children still fill from the box's own corner.
    auto& rect = *group.object().GetComponent<RectTransform>();
    rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = {150, 200};
    group.padding = {10, 20, 30, 40};
    group.spacing = 5;
    group.childAlignment = engine::ChildAlignment::UpperCenter;
    Step();
    // Inner box: x 10..280, y 30..360; children centred across.
    ExpectNear(TopLeft(0), {95, 30}, "first");
    ExpectNear(TopLeft(1), {115, 75}, "second");
    ExpectNear(TopLeft(2), {105, 160}, "third");
    // Widest child plus side padding: 100 + 30 = 130. Heights, two gaps and padding: 140 + 10 + 70
    // = 220.
    ExpectNear(group.PreferredSize(), {130, 220}, "needed size");

    group.childAlignment = engine::ChildAlignment::LowerLeft;
    group.controlChildWidth = true;
    Step();
    ExpectNear(Size(1), {270, 80}, "width filled");
    // The block is 150 high and ends at 360, so it starts at 210; the third child follows at 210 +
    // 45 + 85 = 340.
    ExpectNear(TopLeft(2), {10, 340}, "block at the bottom");
}

TEST_F(GroupTest, ARowSharesOutAControlledWidth) {
    LayoutGroup& group = Group(LayoutGroup::Kind::Row, {320, 100});
    group.spacing = 10;
    group.childAlignment = engine::ChildAlignment::MiddleLeft;
    Step();
    // Each child is centred on its own height: (100 - 40) / 2 = 30, then 10 and 40.
    ExpectNear(TopLeft(0), {0, 30}, "first");
    ExpectNear(TopLeft(1), {110, 10}, "second");
    ExpectNear(TopLeft(2), {180, 40}, "third");

    group.controlChildWidth = group.controlChildHeight = true;
    Step();
    // Two gaps leave 320 - 20 = 300 units, shared equally whatever widths the children had.
    for (int i = 0; i < 3; ++i) ExpectNear(Size(i), {100, 100}, "shared");
    ExpectNear(TopLeft(2), {220, 0}, "last");
}

TEST_F(GroupTest, AGridFillsRowsAndAFitterGrowsTheBoxToItsContent) {
    LayoutGroup& group = Group(LayoutGroup::Kind::Grid, {230, 10});
    group.cellSize = {100, 50};
    group.cellSpacing = {10, 6};
    group.padding = {5, 5, 5, 5};
    group.object().AddComponent<engine::ContentSizeFitter>();
    Step(2);
    // Two columns fit in 220 units; the third cell starts the second row.
    ExpectNear(TopLeft(0), {5, 5}, "first");
    ExpectNear(TopLeft(1), {115, 5}, "second");
    ExpectNear(TopLeft(2), {5, 61}, "third");
    for (int i = 0; i < 3; ++i) ExpectNear(Size(i), {100, 50}, "cell");
    // Two rows need 5 + 50 + 6 + 50 + 5 = 116. The box started 10 high, so the growth comes from
    // the fitter.
    EXPECT_FLOAT_EQ(group.object().GetComponent<RectTransform>()->size().y, 116);

    // A fixed count overrides the fit: the third cell starts at 5 + 2 * 110 = 225 and runs past
    // the 230 units that held two columns before. One row then needs 5 + 50 + 5 = 60.
    group.columns = 3;
    Step();
    ExpectNear(TopLeft(2), {225, 5}, "fixed columns");
    EXPECT_FLOAT_EQ(group.object().GetComponent<RectTransform>()->size().y, 60);
}

}  // namespace
}  // namespace widgettest
