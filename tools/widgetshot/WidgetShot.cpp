// Builds one sample screen of every interface widget (panels, buttons in every state, switches,
// tabs, a drop-down list opened over everything, bars and a dial, a scrolled list cut to its
// window, a grid, a text field, texts with links and the moving tags) in the game's scripts,
// lays it out and draws it with no window, and writes it as a PNG at a phone size and at a tall
// high-density size.
//
//   widgetshot [out-folder] [art-folder]
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Time.h"
#include "engine/drawing/Camera.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"

#include "Shots.h"

namespace {

using engine::Color;
using engine::Object;
using engine::RectTransform;

constexpr Color kInk = Color::Rgb(0x2a2033);
constexpr Color kNight = Color::Rgb(0x3a3148);

// Each label names its font: Cyrillic and Vietnamese share the Latin one, while Chinese and Korean
// have their own.
const char* const kLatin = "Roboto:style=Black";
const char* const kChinese = "Noto Sans CJK SC:style=Bold";
const char* const kKorean = "Noto Sans CJK KR:style=Bold";

/// Makes the sample screen's objects in one scene.
class Builder {
public:
    // Keeps only a reference: the objects are made in the scene, which must outlive the builder.
    explicit Builder(engine::Scene& scene) : scene(scene) {}

    // Places a box of fixed size. Anchor and pivot default to the top left corner and y grows
    // downwards, so {50, 278} with size {180, 80} covers x 50 to 230 and y 278 to 358 of the
    // parent.
    Object& Box(const std::string& name, Object* parent, glm::vec2 at, glm::vec2 size,
                glm::vec2 anchor = {0, 0}, glm::vec2 pivot = {0, 0}) {
        Object& o = scene.CreateObject(name, parent);
        auto& rect = o.AddComponent<RectTransform>();
        rect.SetAnchors(anchor);
        rect.pivot = pivot;
        rect.anchoredPosition = at;
        rect.sizeDelta = size;
        return o;
    }
    // Follows the parent's size, unlike Box; `inset` is the margin left inside it.
    Object& Stretched(const std::string& name, Object* parent, float inset = 0) {
        Object& o = scene.CreateObject(name, parent);
        o.AddComponent<RectTransform>().Stretch(inset);
        return o;
    }
    engine::Image& Picture(Object& o, const std::string& sprite, Color tint = Color::White()) {
        auto& image = o.AddComponent<engine::Image>();
        image.SetSprite(sprite);
        image.color = tint;
        return image;
    }
    // Puts the text in a child object of its own that fills the parent, so the text can be inset
    // without touching the parent's picture.
    engine::Text& Label(Object& parent, const std::string& text, float size, Color color,
                        const char* font = kLatin, float outline = 0,
                        engine::TextAlign align = engine::TextAlign::Center) {
        Object& o = Stretched("Text", &parent);
        auto& label = o.AddComponent<engine::Text>();
        label.SetText(text);
        label.SetFont(font);
        label.style.size = size;
        label.style.outline = outline;
        label.style.align = align;
        label.style.verticalAlign = engine::TextVerticalAlign::Middle;
        // One line that shrinks to fit, down to half its size: 34 may go down to 17. Texts that
        // should run over several lines turn `wrap` back on afterwards.
        label.style.wrap = false;
        label.style.shrinkToFit = true;
        label.style.minSize = size * 0.5f;
        label.color = color;
        return label;
    }
    // The object's name contains the text, tags included. Shoot finds "Button Buy" by that name,
    // so changing that text means changing the path there.
    engine::Button& Button(Object* parent, const std::string& sprite, const std::string& text,
                           glm::vec2 at, glm::vec2 size, const char* font = kLatin) {
        Object& o = Box("Button " + text, parent, at, size);
        Picture(o, "ui/" + sprite);
        // The label fills the button, so a negative sizeDelta shrinks it: in a button of 180 by 80
        // the text gets 156 by 70, clear of the border.
        Label(o, text, 34, Color::White(), font, 3)
            .object()
            .GetComponent<RectTransform>()
            ->sizeDelta = {-24, -10};
        return o.AddComponent<engine::Button>();
    }
    // A row of 300 by 64 with the box at the left and the label from x 80, which leaves 16 between
    // them.
    engine::Toggle& Switch(Object* parent, const std::string& text, glm::vec2 at, bool on,
                           const char* font = kLatin) {
        Object& o = Box("Switch " + text, parent, at, {300, 64});
        Object& box = Box("Box", &o, {0, 0}, {64, 64});
        Picture(box, "ui/checkbox");
        Object& mark = Box("Check", &box, {0, 0}, {64, 64});
        Picture(mark, "ui/check");
        Object& label = Box("Label", &o, {80, 0}, {220, 64});
        Label(label, text, 30, kInk, font, 0, engine::TextAlign::Left);
        o.AddComponent<engine::Image>();  // the whole row takes the press
        auto& toggle = o.AddComponent<engine::Toggle>();
        toggle.graphic = &mark;
        // The state is set last, once the toggle knows which mark belongs to it, and without
        // telling listeners.
        toggle.SetIsOnWithoutNotify(on);
        return toggle;
    }

    engine::Scene& scene;
};

// Hangs from the middle of the top edge: anchor and pivot are both top centre, so the ribbon stays
// centred at any canvas width and covers y 24 to 120.
void BuildTop(Builder& b, Object& canvas) {
    Object& ribbon = b.Box("Ribbon", &canvas, {0, 24}, {460, 96}, {0.5f, 0}, {0.5f, 0});
    b.Picture(ribbon, "ui/popup_ribbon");
    b.Label(ribbon, "<bounce>Settings</bounce>", 44, Color::White(), kLatin, 4)
        .object()
        .GetComponent<RectTransform>()
        ->sizeDelta = {-120, -30};
}

// Builds the panel from top to bottom at fixed offsets from its top left corner. The rows mostly
// share the span from x 50 to 630, so moving one row means checking the y of those below it.
void BuildPanel(Builder& b, Object& canvas) {
    Object& panel = b.Stretched("Panel", &canvas);
    auto& rect = *panel.GetComponent<RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    // From under the ribbon to above the bottom bar.
    rect.sizeDelta = {-40, -325};
    // With a centred pivot, the 325 taken off the height would leave 162.5 at both ends; the shift
    // up by 32.5 makes that 130 above and 195 below. The ribbon ends at 120, and the line of terms
    // starts 184 from the bottom.
    rect.anchoredPosition = {0, -32.5f};
    b.Picture(panel, "ui/popup_frame");

    // Switches in three scripts.
    b.Switch(&panel, "Sound", {50, 50}, true);
    b.Switch(&panel, "Урон", {370, 50}, false);
    b.Switch(&panel, "Độ chính xác", {50, 122}, true);
    b.Switch(&panel, "爆头", {370, 122}, false, kChinese);

    // Tabs: a group of toggles whose "on" picture lies over the "off" one.
    Object& tabs = b.Box("Tabs", &panel, {50, 200}, {580, 60});
    auto& row = tabs.AddComponent<engine::LayoutGroup>();
    row.kind = engine::LayoutGroup::Kind::Row;
    row.spacing = 8;
    // The row sets the size of its tabs, which is why they are created with size 0 below.
    row.controlChildWidth = row.controlChildHeight = true;
    auto& group = tabs.AddComponent<engine::ToggleGroup>();
    const struct {
        const char* text;
        const char* font;
    } tabTexts[] = {{"Towers", kLatin}, {"헤드샷", kKorean}, {"Урон", kLatin}};
    // By reference on purpose: the selected tab is found by comparing addresses, and a copy would
    // match none.
    for (const auto& tab : tabTexts) {
        Object& o = b.Box(std::string("Tab ") + tab.text, &tabs, {0, 0}, {0, 0});
        b.Picture(o, "ui/tab_off");
        Object& on = b.Stretched("On", &o);
        b.Picture(on, "ui/tab_on");
        // Added after the "on" picture, so that the text is drawn over it.
        b.Label(o, tab.text, 28, Color::White(), tab.font, 3);
        auto& toggle = o.AddComponent<engine::Toggle>();
        toggle.graphic = &on;
        toggle.SetGroup(&group);
        // The second tab alone starts selected, as the tabs share one group.
        toggle.SetIsOnWithoutNotify(&tab == &tabTexts[1]);
    }

    // Buttons: plain, held down, locked, and with the moving tags.
    b.Button(&panel, "button_green", "Buy", {50, 278}, {180, 80});
    b.Button(&panel, "button_blue", "<shake>爆头</shake>", {250, 278}, {180, 80}, kChinese);
    b.Button(&panel, "button_gold", "Watch the video", {450, 278}, {180, 80});
    b.Button(&panel, "button_red", "헤드샷", {50, 370}, {180, 80}, kKorean);
    b.Button(&panel, "button_grey", "Locked", {250, 370}, {180, 80}).interactable = false;

    // Bars and a dial.
    Object& frame = b.Box("Bar", &panel, {50, 474}, {260, 40});
    b.Picture(frame, "ui/bar_frame");
    // The inset of 5 keeps the fill inside the frame's border.
    Object& fill = b.Stretched("Fill", &frame, 5);
    auto& shown = b.Picture(fill, "ui/bar_fill_green");
    shown.type = engine::Image::Type::Filled;
    // Matches the "65/100" written over it; change the two together.
    shown.fillAmount = 0.65f;
    b.Label(frame, "65/100", 24, Color::White(), kLatin, 3);
    Object& dial = b.Box("Dial", &panel, {330, 464}, {60, 60});
    b.Picture(dial, "icons/hud_boost");
    // A dark cover over the whole dial, of which the radial fill shows 35 percent, as a button
    // waiting to recharge would look.
    Object& sweep = b.Stretched("Sweep", &dial);
    auto& cover = b.Picture(sweep, "ui/dim", Color::Rgb(0x000000, 150));
    cover.type = engine::Image::Type::Filled;
    cover.fillMethod = engine::FillMethod::Radial;
    cover.fillAmount = 0.35f;
    // The box is deliberately not square, 40 by 60, to show that the icon keeps its proportions
    // inside it.
    Object& icon = b.Box("Aspect", &panel, {400, 464}, {40, 60});
    b.Picture(icon, "icons/gems").preserveAspect = true;

    // A drop-down list of the languages, opened over what lies below it.
    Object& language = b.Box("Language", &panel, {450, 378}, {180, 64});
    b.Picture(language, "ui/dropdown");
    Object& caption = b.Box("Caption", &language, {16, 0}, {96, 64});
    auto& dropdown = language.AddComponent<engine::Dropdown>();
    // The caption starts empty, as the drop-down fills it from the chosen option.
    dropdown.captionText = &b.Label(caption, "", 28, kInk, kLatin, 0, engine::TextAlign::Left);
    dropdown.listSprite = "ui/panel_paper";
    dropdown.itemSprite = "ui/row";
    dropdown.itemSelectedSprite = "ui/row_active";
    dropdown.itemFont = kLatin;
    dropdown.itemStyle.size = 28;
    dropdown.itemStyle.wrap = false;
    dropdown.itemStyle.shrinkToFit = true;
    dropdown.itemStyle.minSize = 16;
    dropdown.itemTextColor = kInk;
    dropdown.itemHeight = 58;
    dropdown.listPadding = 10;
    dropdown.AddOptions({"English", "Русский", "Tiếng Việt", "中文", "한국어"});
    // The value is an index into the options, so they have to be added first.
    dropdown.SetValueWithoutNotify(2);

    // A scrolled list cut to its window, with icons and a wrapped text in every row.
    Object& list = b.Box("Quests", &panel, {50, 540}, {580, 270});
    b.Picture(list, "ui/panel_slate");
    // The viewport does the cutting: its RectMask hides whatever part of the content lies outside
    // it.
    Object& view = b.Stretched("Viewport", &list, 14);
    view.AddComponent<engine::Image>();
    view.AddComponent<engine::RectMask>();
    // Anchored along the top edge from left to right, with a size of 0: it is as wide as the
    // viewport, and its height comes from the size fitter. The pivot at the top makes it grow
    // downwards.
    Object& content = b.Box("Content", &view, {0, 0}, {0, 0}, {0, 0}, {0.5f, 0});
    auto& contentRect = *content.GetComponent<RectTransform>();
    contentRect.anchorMax = {1, 0};
    auto& column = content.AddComponent<engine::LayoutGroup>();
    column.spacing = 8;
    column.controlChildWidth = true;
    content.AddComponent<engine::ContentSizeFitter>();
    // Six rows of 96 with gaps of 8 come to 616, against a viewport of 270 - 28 = 242, so there is
    // something to scroll.
    const struct {
        const char* icon;
        const char* text;
        const char* font;
    } quests[] = {
        {"icons/headshots", "Land 50 headshots with the <color=#ffd23f>sniper</color>", kLatin},
        {"icons/coins", "Нанесите 10 000 урона", kLatin},
        {"icons/gems", "Độ chính xác: bắn trúng 30 lần liên tiếp", kLatin},
        {"icons/nukes", "完成二十次爆头，无需重新装弹即可获得奖励", kChinese},
        {"icons/drones", "헤드샷 25회 달성하기", kKorean},
        {"icons/gift", "Open the daily gift", kLatin},
    };
    for (const auto& quest : quests) {
        // The width is left at 0 because the column sets it; the height of 96 is the row's own.
        Object& item = b.Box(quest.icon, &content, {0, 0}, {0, 96});
        b.Picture(item, "ui/row");
        Object& tile = b.Box("Icon", &item, {12, 12}, {72, 72});
        b.Picture(tile, quest.icon).preserveAspect = true;
        // Starts 12 after the icon, which ends at 84, and stops at 526 of the 552 the viewport
        // has.
        Object& words = b.Box("Words", &item, {96, 6}, {430, 84});
        auto& text = b.Label(words, quest.text, 26, kInk, quest.font, 0, engine::TextAlign::Left);
        // Long quests take several lines, and the text still shrinks if they do not fit in 84.
        text.style.wrap = true;
        text.style.verticalAlign = engine::TextVerticalAlign::Middle;
    }
    auto& scroll = list.AddComponent<engine::ScrollView>();
    // The view moves the content within the viewport, so it needs both; they exist by now because
    // it is added last.
    scroll.viewport = view.GetComponent<RectTransform>();
    scroll.content = &contentRect;

    // A text field with typed text, one with its placeholder, and a text with a link.
    const struct {
        const char* typed;
        float x;
    } fields[] = {{"Great game!", 50}, {"", 345}};
    for (const auto& f : fields) {
        Object& box = b.Box("Field", &panel, {f.x, 826}, {285, 60});
        b.Picture(box, "ui/capsule");
        auto& field = box.AddComponent<engine::InputField>();
        Object& hint = b.Box("Hint", &box, {20, 0}, {245, 60});
        b.Label(hint, "Tell us more", 26, Color::Rgb(0x8a8296), kLatin, 0, engine::TextAlign::Left);
        Object& typed = b.Box("Typed", &box, {20, 0}, {245, 60});
        field.textComponent =
            &b.Label(typed, "", 26, Color::White(), kLatin, 0, engine::TextAlign::Left);
        field.placeholder = &hint;
        // Set after the text component and the placeholder, since the typed text decides which of
        // them is seen.
        field.SetTextWithoutNotify(f.typed);
    }
}

// Anchored to the bottom edge, where a negative y moves up: the bar keeps 20 free below it and
// reaches 130 from the bottom.
void BuildBottom(Builder& b, Object& canvas) {
    Object& bar = b.Box("Bottom", &canvas, {0, -20}, {680, 110}, {0.5f, 1}, {0.5f, 1});
    b.Picture(bar, "ui/panel_paper");
    // Inside the inset of 14 the bar leaves 652 by 82. Seven cells of 82 with gaps of 10 take 634,
    // so they fit in one row; an eighth would not.
    Object& grid = b.Stretched("Grid", &bar, 14);
    auto& cells = grid.AddComponent<engine::LayoutGroup>();
    cells.kind = engine::LayoutGroup::Kind::Grid;
    cells.cellSize = {82, 82};
    cells.cellSpacing = {10, 10};
    cells.childAlignment = engine::ChildAlignment::MiddleCenter;
    const char* icons[] = {"hud_map",      "hud_quests",      "hud_shop",        "hud_daily",
                           "hud_settings", "hud_leaderboard", "hud_achievements"};
    for (const char* name : icons) {
        Object& tile = b.Box(name, &grid, {0, 0}, {82, 82});
        b.Picture(tile, "ui/icon_tile");
        Object& icon = b.Stretched("Icon", &tile, 10);
        b.Picture(icon, std::string("icons/") + name).preserveAspect = true;
    }
    // Its lower edge is 140 from the bottom, 10 above the bar.
    Object& terms = b.Box("Terms", &canvas, {0, -140}, {680, 44}, {0.5f, 1}, {0.5f, 1});
    b.Label(terms,
            "By playing you accept the <link=terms><color=#3f9fee>Terms of "
            "Service</color></link>",
            24, Color::White(), kLatin, 2);
}

// Runs the world at a fixed 60 frames a second instead of the real clock, so moving texts stand at
// the same point in every run.
void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine::World::Get().Frame(1.0 / 60);
        // Comes after the frame, so that input fed in between two calls is still new when the next
        // frame reads it.
        engine::Input::BeginFrame();
    }
}

// Runs once per size in the same process, so the shared world, clock, input and event state are
// reset first; otherwise the second shot would start from the first one's pressed button and open
// list.
void Shoot(glm::ivec2 size, const std::filesystem::path& out, const std::filesystem::path& art) {
    engine::World::Reset();
    engine::Time::Reset();
    engine::Input::Reset();
    engine::EventSystem::Reset();
    engine::Display display({"widgetshot", size, true});
    // Built on the display and declared after it, so it is destroyed before it.
    engine::Graphics graphics(display, art);
    engine::Camera::SetViewport(glm::vec2(display.DrawableSize()));

    engine::World& world = engine::World::Get();
    // Only registers how the scene is made; the objects come into being when LoadSceneNow runs
    // this.
    world.RegisterScene("Sample", [](engine::Scene& scene) {
        Builder b(scene);
        Object& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        BuildTop(b, canvas);
        BuildPanel(b, canvas);
        BuildBottom(b, canvas);
    });
    world.LoadSceneNow("Sample");
    // The layout needs frames to settle before sizes and screen positions can be relied on below.
    Step(2);
    engine::Scene& scene = *world.activeScene();
    // Scrolled a little way into the list, the first button held, the first field typed into.
    scene.Find("Canvas/Panel/Quests")
        ->GetComponent<engine::ScrollView>()
        ->SetNormalizedPosition({0, 0.3f});
    const auto* buy = scene.Find("Canvas/Panel/Button Buy")->GetComponent<RectTransform>();
    // The position comes from the laid-out button, so the press lands on it at either window size.
    engine::Input::MouseMoved(buy->ScreenPosition());
    // Never released, so the button is still drawn held when the picture is taken.
    engine::Input::MouseButton(0, true);
    // The press gets a frame of its own, before the field and the list are opened.
    Step(1);
    scene.Find("Canvas/Panel/Field")->GetComponent<engine::InputField>()->ActivateInputField();
    scene.Find("Canvas/Panel/Language")->GetComponent<engine::Dropdown>()->Show();
    // Gives the opened list and the active field time to be laid out before drawing.
    Step(2);

    // The canvases are first collected into the graphics and finished; the display is cleared
    // before Submit, as clearing after it would wipe the drawing.
    graphics.BeginFrame();
    engine::Canvas::DrawAll(graphics);
    graphics.Finish();
    display.Clear(kNight);
    graphics.Submit();
    const std::filesystem::path file = shots::ShotFile(out, "widgetshot", size);
    // Saved after Submit, when the drawing is on the display.
    display.SaveScreenshot(file.string());
    const engine::FrameStats stats = graphics.Stats();
    std::printf("%s: %d draw calls, %d quads, %zu reachable widgets\n", file.string().c_str(),
                stats.drawCalls, stats.quads, engine::EventSystem::ReachableItems().size());
    // Drops the scene while the graphics and the display still exist, and after the reachable
    // widgets have been counted.
    engine::World::Reset();
}

}  // namespace

int main(int argc, char** argv) {
    // WIDGETSHOT_ART is a macro the build must define; it is the art folder used when the command
    // line names none.
    return shots::RunAtPhoneSizes(argc, argv, WIDGETSHOT_ART, Shoot);
}
