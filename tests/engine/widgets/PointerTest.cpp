/*
 * Drives the mouse and touch input against small widget trees and checks what gets hit, pressed,
 * clicked or toggled. A test builds its boxes, runs Step() so they are laid out, then either asks
 * EventSystem::RaycastAt() directly or goes through the fixture's pointer helpers, where each
 * move, press or release takes a frame of its own. On the 720x1280 screen one pixel is one canvas
 * unit, so box coordinates serve as pointer positions until a test changes the viewport. Clicks
 * are counted through a local int that the button's listener increments.
 */
#include "WidgetFixture.h"

#include <stdexcept>

#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"

namespace widgettest {
namespace {

using engine::EventSystem;

TEST_F(WidgetTest, ThePointerStopsOnTheTopmostWidgetThatTakesIt) {
    engine::Object& back = Box("Back", nullptr, {0, 0}, {400, 400});
    auto& backImage = back.AddComponent<engine::Image>();
    engine::Object& front = Box("Front", nullptr, {100, 100}, {200, 200});
    auto& frontImage = front.AddComponent<engine::Image>();
    engine::Object& child = Box("Badge", &back, {0, 0}, {50, 50});
    auto& childImage = child.AddComponent<engine::Image>();
    // A higher canvas on top of everything, covering only the right edge.
    engine::Object& top = scene().CreateObject("Top");
    top.AddComponent<engine::RectTransform>();
    top.AddComponent<engine::Canvas>().sortOrder = 10;
    engine::Object& strip = Box("Strip", &top, {350, 0}, {50, 400});
    auto& stripImage = strip.AddComponent<engine::Image>();
    Step();

    // {150, 150} lies in both Back and Front, {20, 20} in both Back and Badge, and {380, 150} in
    // both Back and Strip, so these answers depend on draw order and not on the boxes alone.
    EXPECT_EQ(EventSystem::RaycastAt({150, 150}), &frontImage);  // later sibling over earlier
    EXPECT_EQ(EventSystem::RaycastAt({20, 20}), &childImage);    // child over its parent
    EXPECT_EQ(EventSystem::RaycastAt({50, 350}), &backImage);
    EXPECT_EQ(EventSystem::RaycastAt({380, 150}), &stripImage);  // higher canvas first
    EXPECT_EQ(EventSystem::RaycastAt({500, 500}), nullptr);

    // Let through: a picture that is not a target, a group that does not block, an inactive
    // object, a disabled picture.
    frontImage.raycastTarget = false;
    // No Step() runs between the changes from here on and their checks, so the raycast has to read
    // the flags as they are now.
    EXPECT_EQ(EventSystem::RaycastAt({150, 150}), &backImage);
    auto& group = back.AddComponent<engine::CanvasGroup>();
    group.blocksRaycasts = false;
    // The group sits on Back but lets the pointer through Badge as well, which is why nothing is
    // hit instead of the child.
    EXPECT_EQ(EventSystem::RaycastAt({20, 20}), nullptr);
    group.blocksRaycasts = true;
    child.SetActive(false);
    EXPECT_EQ(EventSystem::RaycastAt({20, 20}), &backImage);
    stripImage.SetEnabled(false);
    EXPECT_EQ(EventSystem::RaycastAt({380, 150}), &backImage);

    // IsPointerOverWidget() is read after a frame with the pointer in place, unlike RaycastAt(),
    // which takes its point directly.
    PointerTo({380, 150});
    EXPECT_TRUE(EventSystem::IsPointerOverWidget());
    PointerTo({600, 900});
    EXPECT_FALSE(EventSystem::IsPointerOverWidget());
}

TEST_F(WidgetTest, AMaskHidesItsChildrenFromThePointerOutsideItsBox) {
    engine::Object& window = Box("Window", nullptr, {0, 0}, {200, 200});
    window.AddComponent<engine::RectMask>();
    engine::Object& row = Box("Row", &window, {0, 150}, {200, 100});
    auto& rowImage = row.AddComponent<engine::Image>();
    Step();
    // Row covers y 150 to 250 and the mask ends at 200, so 180 hits it and 230 does not. Window
    // has no picture of its own that could catch the second point.
    EXPECT_EQ(EventSystem::RaycastAt({100, 180}), &rowImage);
    EXPECT_EQ(EventSystem::RaycastAt({100, 230}), nullptr);  // the part cut off
}

TEST_F(WidgetTest, AButtonClicksOnAPressAndReleaseOverIt) {
    int clicks = 0;
    engine::Button& button = CountingButton("Buy", nullptr, {100, 100}, {200, 80}, &clicks);
    Step();
    ClickAt({150, 120});
    EXPECT_EQ(clicks, 1);

    // Held down it sinks; dragged off and let go it does not click.
    PressAt({150, 120});
    EXPECT_TRUE(button.IsPressed());
    EXPECT_FLOAT_EQ(button.VisualScale(), 0.95f);
    // Leaving the button ends the pressed look while the mouse button is still down; the release
    // then happens outside its box.
    PointerTo({500, 500});
    EXPECT_FALSE(button.IsPressed());
    ReleaseAt({500, 500});
    EXPECT_EQ(clicks, 1);

    // A press that starts elsewhere and ends on it is no click either.
    PressAt({500, 500});
    ReleaseAt({150, 120});
    EXPECT_EQ(clicks, 1);

    // Locked by its flag or by a group above: no click, and it shows locked.
    button.interactable = false;
    ClickAt({150, 120});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.VisualTint(), button.disabledTint);
    button.interactable = true;
    root->AddComponent<engine::CanvasGroup>().interactable = false;
    ClickAt({150, 120});
    EXPECT_EQ(clicks, 1);
    // The group stays on the root, so it has to be unlocked again or the touch below would be
    // refused too.
    root->GetComponent<engine::CanvasGroup>()->interactable = true;

    // By touch as well.
    engine::Input::TouchChanged(1, {160, 130}, engine::TouchPhase::Began);
    Step();
    engine::Input::TouchChanged(1, {160, 130}, engine::TouchPhase::Ended);
    Step();
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, AWidgetThatGoesAwayWhileHeldGetsNoClick) {
    int clicks = 0;
    engine::Button& button = CountingButton("Close", nullptr, {0, 0}, {100, 100}, &clicks);
    Step();
    PressAt({50, 50});
    button.object().SetActive(false);
    // This release ends the first hold, so the second half begins with a fresh press on the
    // reactivated button.
    ReleaseAt({50, 50});
    button.object().SetActive(true);
    // The next screen loads while the press is held: its objects are gone at the release.
    PressAt({50, 50});
    engine::World::Get().RegisterScene("Next", [](engine::Scene&) {});
    // From here on button, root and canvas refer to objects of the old scene and must not be used.
    // The release has to cope with a held widget that no longer exists.
    engine::World::Get().LoadSceneNow("Next");
    ReleaseAt({50, 50});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(EventSystem::IsPointerOverWidget());
}

TEST_F(WidgetTest, AListenerThatThrowsIsLoggedAndTheOthersStillRun) {
    int clicks = 0;
    engine::Button& button = CountingButton("Buy", nullptr, {0, 0}, {100, 100}, &clicks);
    // Placed ahead of the counting listener, so a count of 1 shows that the loop went on after the
    // exception.
    button.onClick.insert(button.onClick.begin(), [] { throw std::runtime_error("no shop"); });
    Step();
    ClickAt({50, 50});
    EXPECT_EQ(clicks, 1);
    // TearDown() compares the number of logged errors with this exactly, so a swallowed exception
    // that was not logged would fail as well.
    expectedErrors = 1;
}

TEST_F(WidgetTest, TogglesFlipAndAGroupKeepsOneOn) {
    engine::Object& holder = Box("Tabs", nullptr, {0, 0}, {720, 100});
    auto& group = holder.AddComponent<engine::ToggleGroup>();
    engine::Toggle* tabs[3];
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        engine::Object& tab = Box("Tab" + std::to_string(i), &holder, {i * 240.0f, 0}, {240, 100});
        tab.AddComponent<engine::Image>();
        tabs[i] = &tab.AddComponent<engine::Toggle>();
        tabs[i]->graphic = &Box("Mark", &tab, {0, 0}, {20, 20});
        tabs[i]->onValueChanged.push_back(
            [&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
        tabs[i]->SetGroup(&group);
    }
    // Sets the start state without calling the listeners, so heard holds just what the click
    // causes. The mark must still follow, as checked below.
    tabs[0]->SetIsOnWithoutNotify(true);
    Step();
    EXPECT_TRUE(tabs[0]->graphic->activeSelf());
    EXPECT_FALSE(tabs[1]->graphic->activeSelf());

    // The tabs are 240 wide, so x = 300 falls in the second one, from 240 to 480.
    ClickAt({300, 50});
    // The order counts: the old tab reports off before the new one reports on.
    EXPECT_EQ(heard, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_EQ(group.ActiveToggle(), tabs[1]);
    EXPECT_TRUE(tabs[1]->graphic->activeSelf());
    EXPECT_FALSE(tabs[0]->graphic->activeSelf());

    ClickAt({300, 50});  // the one that is on stays on
    EXPECT_TRUE(tabs[1]->isOn());
    group.allowSwitchOff = true;
    // With allowSwitchOff set, the same click that was ignored before now leaves the group with no
    // active toggle.
    ClickAt({300, 50});
    EXPECT_EQ(group.ActiveToggle(), nullptr);

    // A lone switch flips both ways.
    engine::Object& sound = Box("Sound", nullptr, {0, 200}, {100, 100});
    sound.AddComponent<engine::Image>();
    auto& toggle = sound.AddComponent<engine::Toggle>();
    Step();
    ClickAt({50, 250});
    EXPECT_TRUE(toggle.isOn());
    ClickAt({50, 250});
    EXPECT_FALSE(toggle.isOn());
}

TEST_F(WidgetTest, ReachableItemsAreTheUncoveredInteractableOnes) {
    int clicks = 0;
    engine::Object& menu = Box("Menu", nullptr, {0, 0}, {720, 600});
    engine::Button& play = CountingButton("Play", &menu, {100, 100}, {200, 100}, &clicks);
    // The label fills the whole button, yet as its child it must not count as a cover, and its
    // text is what the item reports.
    engine::Object& label = Box("Label", &play.object(), {0, 0}, {200, 100});
    label.AddComponent<engine::Text>().SetText("Play");
    engine::Button& locked = CountingButton("Shop", &menu, {100, 300}, {200, 100}, &clicks);
    locked.interactable = false;
    CountingButton("Covered", &menu, {400, 100}, {200, 100}, &clicks);
    // A later sibling spanning x 380 to 680 and y 80 to 280, so it hides the whole of Covered,
    // which ends at {600, 200}.
    Box("Cover", &menu, {380, 80}, {300, 200}).AddComponent<engine::Image>();
    CountingButton("Hidden", &menu, {400, 400}, {100, 100}, &clicks).object().SetActive(false);
    engine::Camera::SetViewport({1440, 2560});
    Step();

    const auto items = EventSystem::ReachableItems();
    // Stops the test on a wrong count, since items[0] would be out of range on an empty list.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].path, "Canvas/Menu/Play");
    EXPECT_EQ(items[0].text, "Play");
    // Screen pixels, not canvas units: the centre of Play is {200, 150}, doubled by the 1440x2560
    // screen.
    EXPECT_FLOAT_EQ(items[0].screen.x, 400);
    EXPECT_FLOAT_EQ(items[0].screen.y, 300);
    EXPECT_EQ(items[0].widget, &play);
}

}  // namespace
}  // namespace widgettest
