/*
 * Drives a scroll view, a drop-down and an input field with simulated pointer, wheel and keyboard
 * input, and checks the state they end in. Each fixture builds its widget at a fixed place, so the
 * coordinates in the tests can be worked out from the boxes in SetUp. Input is fed in first and a
 * frame stepped after it where the widget needs one to react or to be laid out. Callbacks write to
 * counters and lists in the fixture or the test, which show both what was reported and what was
 * not.
 */
#include "WidgetFixture.h"

#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"

namespace widgettest {
namespace {

using engine::RectTransform;

/// A vertical list of twenty rows of 100 units in a window 400 tall at (0, 100).
struct ScrollTest : WidgetTest {
    void SetUp() override {
        WidgetTest::SetUp();
        engine::Object& view = Box("List", nullptr, {0, 100}, {720, 400});
        view.AddComponent<engine::Image>();
        view.AddComponent<engine::RectMask>();
        scroll = &view.AddComponent<engine::ScrollView>();
        engine::Object& holder = scene().CreateObject("Content", &view);
        content = &holder.AddComponent<RectTransform>();
        // The content is stretched across the window's width and hung from its top edge. With the
        // pivot at the top as well, it grows downwards when the fitter sets its height, and the
        // first row stays in place.
        content->anchorMin = {0, 0};
        content->anchorMax = {1, 0};
        content->pivot = {0.5f, 0};
        content->sizeDelta = {0, 0};
        auto& column = holder.AddComponent<engine::LayoutGroup>();
        column.controlChildWidth = true;
        holder.AddComponent<engine::ContentSizeFitter>();
        for (int i = 0; i < 20; ++i) {
            // The rows are made with no width, as the column sets it. They share one counter,
            // which tells how many clicks arrived but not on which row.
            rows[i] =
                &CountingButton("Row" + std::to_string(i), &holder, {0, 0}, {0, 100}, &clicks);
        }
        scroll->content = content;
        // The tests read positions straight away, so the layout has to have run before they begin.
        Step(2);
    }
    // The content's top edge: 100 when not scrolled, and smaller the further down the list the
    // window looks.
    float Top() const { return content->WorldCorners()[0].y; }

    engine::ScrollView* scroll = nullptr;
    RectTransform* content = nullptr;
    engine::Button* rows[20] = {};
    int clicks = 0;
};

TEST_F(ScrollTest, TheContentFillsFromTheTopAndAClickStillReachesARow) {
    EXPECT_FLOAT_EQ(content->size().y, 2000);
    EXPECT_FLOAT_EQ(Top(), 100);
    // This is 150 units below the top of the list, in the middle of the second row.
    ClickAt({360, 250});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, TheWheelScrollsAndStopsAtBothEnds) {
    engine::Input::MouseMoved({360, 300});
    engine::Input::Scrolled({0, -2});  // towards the player: further down the list
    Step();
    EXPECT_FLOAT_EQ(Top(), 100 - 2 * scroll->scrollSensitivity);
    engine::Input::Scrolled({0, -1000});
    Step(2);
    // Twenty rows of 100 less the window's 400 leave 1600 units to scroll, however far the wheel
    // is turned.
    EXPECT_FLOAT_EQ(Top(), 100 - 1600);  // the last row at the window's bottom
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1);
    engine::Input::Scrolled({0, 1000});
    Step(2);
    EXPECT_FLOAT_EQ(Top(), 100);
    // Outside the window the wheel does nothing.
    engine::Input::MouseMoved({360, 900});
    engine::Input::Scrolled({0, -3});
    Step();
    EXPECT_FLOAT_EQ(Top(), 100);
}

TEST_F(ScrollTest, ADragMovesTheContentGlidesOnAndTakesNoClick) {
    PressAt({360, 450});
    for (int y = 430; y >= 250; y -= 20) PointerTo({360, static_cast<float>(y)});
    // It follows from where the drag began, past the first 20 units that told it from a press.
    EXPECT_NEAR(Top(), 100 - 180, 0.5f);
    // The press landed 350 units down the list, on this row. Once the movement counts as a drag,
    // the row must let go of its press, or the release would click it.
    EXPECT_FALSE(rows[3]->IsPressed());
    ReleaseAt({360, 250});
    EXPECT_EQ(clicks, 0);
    // Negative is upwards, the way the pointer was moving when it let go.
    EXPECT_LT(scroll->velocity().y, 0);
    const float released = Top();
    Step(10);
    EXPECT_LT(Top(), released);  // still moving up
    Step(300);
    // The glide has to come to a full stop at exactly zero, not just grow slower, and must not
    // carry the list past its bottom end.
    EXPECT_EQ(scroll->velocity().y, 0);
    EXPECT_GE(Top(), 100 - 1600);
}

TEST_F(ScrollTest, PulledPastTheTopItStretchesLessAndSpringsBack) {
    PressAt({360, 150});
    // The pointer goes down by 300 units while the list is already at its top, so whatever the
    // content moves is stretch.
    for (int y = 170; y <= 450; y += 20) PointerTo({360, static_cast<float>(y)});
    const float stretched = Top() - 100;
    EXPECT_GT(stretched, 0);
    EXPECT_LT(stretched, 300);  // less than the pointer moved
    ReleaseAt({360, 450});
    Step(120);
    EXPECT_NEAR(Top(), 100, 0.5f);
}

struct DropdownTest : WidgetTest {
    void SetUp() override {
        WidgetTest::SetUp();
        engine::Object& box = Box("Language", nullptr, {200, 300}, {300, 60});
        box.AddComponent<engine::Image>();
        dropdown = &box.AddComponent<engine::Dropdown>();
        engine::Object& caption = Box("Caption", &box, {0, 0}, {300, 60});
        dropdown->captionText = &caption.AddComponent<engine::Text>();
        // Round sizes make the rows easy to find: the box ends at 360 and the list starts 4 below
        // it, so option n, counted from 0, begins at 364 + 50n.
        dropdown->itemHeight = 50;
        dropdown->listPadding = 0;
        dropdown->AddOptions({"English", "Русский", "Tiếng Việt", "中文", "한국어"});
        dropdown->onValueChanged.push_back([this](int value) { chosen.push_back(value); });
        Box("Other", nullptr, {0, 800}, {720, 200}).AddComponent<engine::Image>();
        Step();
    }
    engine::Dropdown* dropdown = nullptr;
    std::vector<int> chosen;
};

TEST_F(DropdownTest, ChoosingAnOptionSetsTheValueAndCloses) {
    EXPECT_EQ(dropdown->captionText->text(), "English");
    ClickAt({350, 330});
    ASSERT_TRUE(dropdown->IsExpanded());
    // The list has only just been opened; this frame lays it out before a row is clicked.
    Step();
    // The third option, 4 units below the box and 50 a row.
    ClickAt({350, 364 + 2 * 50 + 25});
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(dropdown->captionText->text(), "Tiếng Việt");
    EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(DropdownTest, APressOutsideOnlyClosesTheList) {
    int clicks = 0;
    CountingButton("Behind", nullptr, {0, 900}, {720, 100}, &clicks);
    Step();
    ClickAt({350, 330});
    Step();
    // The point lies on the button, yet the press is used up by closing the list, and so the
    // button counts no click and no value is reported.
    ClickAt({360, 950});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(chosen.empty());
    // Clicking the box again while open closes it too.
    ClickAt({350, 330});
    Step();
    ClickAt({350, 330});
    EXPECT_FALSE(dropdown->IsExpanded());
    // Values out of range are kept inside; no options, no list.
    dropdown->SetValue(99);
    // Five options give 4 as the last index, and 99 is brought down to it.
    EXPECT_EQ(dropdown->value(), 4);
    dropdown->ClearOptions();
    ClickAt({350, 330});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->captionText->text(), "");
}

TEST_F(DropdownTest, HidingTheDropDownClosesItsListAndFreesThePointer) {
    int clicks = 0;
    CountingButton("Behind", nullptr, {0, 900}, {720, 100}, &clicks);
    ClickAt({350, 330});
    Step();
    ASSERT_TRUE(dropdown->IsExpanded());
    // Switched off and on again with no frame between, so the list has to close as part of being
    // disabled. A check made once a frame would find the box active and miss it.
    dropdown->object().SetActive(false);
    dropdown->object().SetActive(true);
    Step();
    EXPECT_FALSE(dropdown->IsExpanded());
    ClickAt({360, 950});
    // The click now reaches the button, so nothing of the open list is left to catch the pointer.
    EXPECT_EQ(clicks, 1);
}

struct InputFieldTest : WidgetTest {
    void SetUp() override {
        WidgetTest::SetUp();
        engine::Object& box = Box("Feedback", nullptr, {60, 200}, {600, 120});
        box.AddComponent<engine::Image>();
        field = &box.AddComponent<engine::InputField>();
        // The field writes into a separate text object and shows or hides the hint by switching
        // that whole object on and off.
        field->textComponent = &Box("Text", &box, {0, 0}, {600, 120}).AddComponent<engine::Text>();
        field->placeholder = &Box("Hint", &box, {0, 0}, {600, 120});
        field->onEndEdit.push_back([this](const std::string& text) { ended.push_back(text); });
        field->onSubmit.push_back([this](const std::string& text) { submitted.push_back(text); });
        Box("Elsewhere", nullptr, {0, 800}, {720, 200}).AddComponent<engine::Image>();
        Step();
    }
    // Text is handed to the input first; the frame after it is when the field takes it in.
    void Type(std::string_view text) {
        engine::Input::Typed(text);
        Step();
    }
    void Press(engine::Key key) {
        engine::Input::KeyPressed(key);
        Step();
    }
    engine::InputField* field = nullptr;
    std::vector<std::string> ended, submitted;
};

TEST_F(InputFieldTest, TypingGoesInOnlyWhileTheFieldHasTheFocus) {
    // Text typed without a focus is dropped and not kept for later: the check after the click
    // finds only what was typed since.
    Type("ignored");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(field->placeholder->activeSelf());
    ClickAt({300, 250});
    ASSERT_TRUE(field->isFocused());
    Type("Good <b>game</b>");
    Type(" Độ");
    EXPECT_EQ(field->text(), "Good <b>game</b> Độ");
    EXPECT_EQ(field->textComponent->text(), field->text());
    // Tags a player types must show as the letters they are, so markup is switched off in the text
    // component.
    EXPECT_FALSE(field->textComponent->style.richText);
    EXPECT_TRUE(field->textComponent->showCaret);
    EXPECT_FALSE(field->placeholder->activeSelf());
    Press(engine::Key::Backspace);  // a whole letter of two bytes
    EXPECT_EQ(field->text(), "Good <b>game</b> Đ");
    Press(engine::Key::Enter);
    // Enter in a single-line field reports both a submit and an end of editing, and gives up the
    // focus.
    EXPECT_EQ(submitted, std::vector<std::string>{"Good <b>game</b> Đ"});
    EXPECT_EQ(ended, submitted);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(field->textComponent->showCaret);
}

TEST_F(InputFieldTest, TheLimitCountsLettersAndAClickElsewhereEndsTheEdit) {
    field->characterLimit = 4;
    ClickAt({300, 250});
    // The tab is left out, then a, b, c and the first Chinese letter fill the limit of four and
    // the rest is cut. Counted in bytes the limit would be passed, as that letter alone takes
    // three in UTF-8.
    Type("ab\tc爆头头");
    EXPECT_EQ(field->text(), "abc爆");
    Press(engine::Key::Backspace);
    Press(engine::Key::Backspace);
    EXPECT_EQ(field->text(), "ab");
    ClickAt({360, 900});
    EXPECT_FALSE(field->isFocused());
    // Clicking elsewhere reports the end of the edit with the text as it then stands.
    EXPECT_EQ(ended, std::vector<std::string>{"ab"});
    // A multi-line field takes enter as a new line.
    field->multiLine = true;
    // With 0 there is no limit: the text below comes to five letters, one more than the old limit
    // let in.
    field->characterLimit = 0;
    ClickAt({300, 250});
    Press(engine::Key::Enter);
    Type("cd");
    // Clicking back into the field keeps its text and goes on at the end. Enter adds a line here
    // instead of ending the edit, so the focus stays.
    EXPECT_EQ(field->text(), "ab\ncd");
    EXPECT_TRUE(field->isFocused());
}

}  // namespace
}  // namespace widgettest
