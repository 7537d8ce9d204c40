/*
 * Builds the settings popup and starts the building of the menus used between waves. Rows are
 * stacked from the top by a running index: the switches come from a table, then follow the
 * language list, the death-mode control and the social links. Controls call methods of the
 * MenuSettings component on the frame's root, and that component gets pointers to the check marks,
 * buttons and texts it has to update. The values shown are not set here beyond a few starting
 * texts.
 */
#include "scenes/popups/SettingsScene.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/data/Translator.h"
#include "game/menus/MenuSettings.h"
#include "game/menus/PopupManager.h"
#include "scenes/kit/Kit.h"

#include <array>

namespace scenes {
namespace menus {
namespace {

constexpr float kRowHeight = 96;
constexpr float kRowGap = 12;
constexpr float kRowWidth = 540;
// The death mode's caption ends before its minus button.
constexpr float kDeathLabelWidth = 190;

// Rows are 96 high with 12 between them, so each index adds 108 to the top: row 0 starts at 8, row
// 1 at 116, row 5 at 548. The icon spans 28 to 92 from the left and the caption starts at 104.
// `labelWidth` must end the caption before the row's control: the default 300 ends at 404, and a
// check box starts at 446.
engine::Object& SettingRow(engine::Object& content, const std::string& name, int index,
                           const std::string& icon, const std::string& key,
                           const std::string& english, float labelWidth = 300) {
    engine::Object& row = kit::Panel(content, name, {0.5f, 0}, {kRowWidth, kRowHeight}, true,
                                     {0.5f, 0}, {0, 8 + index * (kRowHeight + kRowGap)});
    rewards::Icon(row, "Icon", icon, {0, 0.5f}, {64, 64}, {60, 0});
    engine::Object& label =
        kit::Box(row, "Label", {0, 0.5f}, {labelWidth, 60}, {0, 0.5f}, {104, 0});
    // A long name takes two lines rather than shrinking.
    kit::Inked(rewards::Caption(label, key, english, 34, engine::TextAlign::Left)).style.wrap =
        true;
    return row;
}

// A check box at the row's right end; the returned object is its check mark.
engine::Object& CheckBox(engine::Object& row, void (game::MenuSettings::*flip)(),
                         game::MenuSettings& menu) {
    engine::Object& box = kit::Box(row, "CheckBox", {1, 0.5f}, {76, 76}, {1, 0.5f}, {-18, 0});
    kit::Picture(box, "ui/checkbox", true);
    auto& button = kit::Pressable(box);
    // `flip` is a pointer to a member function and is copied into the handler; the menu is held by
    // reference. Pressing only calls that method, so showing or hiding the mark is left to the
    // menu.
    button.onClick.push_back([&menu, flip] { (menu.*flip)(); });
    engine::Object& mark = kit::Fill(box, "Check", 6);
    kit::Picture(mark, "ui/check");
    // The mark is returned in its default state, not matched to any saved setting.
    return mark;
}

}  // namespace

void BuildSettings(const rewards::Context& context) {
    const kit::PopupFrame frame =
        kit::MakePopupFrame(context.canvas, "PopupSettings", "Settings", {640, 940});
    auto& menu = frame.root.AddComponent<game::MenuSettings>();
    frame.title.object().AddComponent<game::Translator>().textValue = "settings.title";
    rewards::Closes(frame.close, menu);

    // A table row ties a switch's looks to two members of MenuSettings: the method its press calls
    // and the field that receives its check mark. A new switch needs both members and one entry
    // here.
    struct Switch {
        const char* name;
        const char* icon;
        const char* key;
        const char* english;
        void (game::MenuSettings::*flip)();
        engine::Object* game::MenuSettings::*mark;
    };
    // The array's size follows from its entries. An added switch pushes every later row and the
    // social links down by 108, but the popup's height of 940 is a separate number.
    const std::array switches{
        Switch{"RowSound", "icons/sound", "settings.sound", "Sounds",
               &game::MenuSettings::ToggleSound, &game::MenuSettings::checkMarkSound},
        Switch{"RowMusic", "icons/music", "settings.music", "Music",
               &game::MenuSettings::ToggleMusic, &game::MenuSettings::checkMarkMusic},
        Switch{"RowPerformance", "icons/performance", "settings.performance", "High frame rate",
               &game::MenuSettings::TogglePerformance, &game::MenuSettings::checkMarkPerformance},
        Switch{"RowTracking", "icons/info", "settings.tracking", "Personalised ads",
               &game::MenuSettings::ToggleTracking, &game::MenuSettings::checkMarkTracking},
    };
    int index = 0;
    for (const Switch& entry : switches) {
        engine::Object& row =
            SettingRow(frame.content, entry.name, index++, entry.icon, entry.key, entry.english);
        // Writes through the pointer to member: for RowSound this sets menu.checkMarkSound to the
        // mark that CheckBox made.
        menu.*entry.mark = &CheckBox(row, entry.flip, menu);
    }

    // The language list, each language under its own name.
    engine::Object& languageRow =
        SettingRow(frame.content, "RowLanguage", index++, "icons/language", "settings.language",
                   "Language", 180);
    // The caption, 180 wide, ends at 284. The list is 230 wide and ends 18 from the right of the
    // 540-wide row, so it starts at 292.
    engine::Object& list =
        kit::Box(languageRow, "Dropdown", {1, 0.5f}, {230, 72}, {1, 0.5f}, {-18, 0});
    kit::Picture(list, "ui/dropdown", true);
    auto& dropdown = list.AddComponent<engine::Dropdown>();
    // The caption starts empty and no options are added here, so the list has nothing to show
    // until it is filled.
    dropdown.captionText =
        &kit::Label(kit::Box(list, "Label", {0, 0.5f}, {170, 60}, {0, 0.5f}, {14, 0}), "", 28,
                    engine::TextAlign::Left, kit::kInk, 0);
    dropdown.listSprite = "ui/panel_slate";
    dropdown.itemSprite = "ui/row";
    dropdown.itemSelectedSprite = "ui/row_active";
    dropdown.itemFont = kit::kFont;
    dropdown.itemStyle.size = 28;
    // A long language name shrinks on its one line rather than spilling out of its row.
    dropdown.itemStyle.wrap = false;
    dropdown.itemStyle.shrinkToFit = true;
    dropdown.itemStyle.minSize = 18;
    dropdown.itemTextColor = kit::kInk;  // on the paper rows of the list
    dropdown.itemHeight = 60;
    // The chosen index is dropped and LanguageChange takes no argument; the menu has the dropdown
    // itself through the pointer set below.
    dropdown.onValueChanged.push_back([&menu](int) { menu.LanguageChange(); });
    menu.dropdown = &dropdown;

    // The death-mode factor in use, halved and doubled within what the player has reached.
    engine::Object& deathRow =
        SettingRow(frame.content, "RowDeathMode", index++, "icons/death_mode",
                   "settings.death_mode", "Death mode", kDeathLabelWidth);
    // The right edges lie 170, 88 and 18 from the row's right, so minus spans 306 to 370, the
    // factor 372 to 452 and plus 458 to 522. The caption ends at 104 + 190 = 294, 12 before minus.
    engine::Object& minus =
        kit::Box(deathRow, "ButtonMinus", {1, 0.5f}, {64, 64}, {1, 0.5f}, {-170, 0});
    kit::Picture(minus, "ui/button_minus", true);
    menu.buttonDeathModeMinus = &kit::Pressable(minus);
    // Both buttons are kept in the menu as well as wired, so it can change them and not just react
    // to presses.
    menu.buttonDeathModeMinus->onClick.push_back([&menu] { menu.OnMinusDeathMode(); });
    engine::Object& factor =
        kit::Box(deathRow, "TextFactor", {1, 0.5f}, {80, 60}, {1, 0.5f}, {-88, 0});
    menu.textCurrentDeathMode = &kit::Inked(kit::Label(factor, "x1", 34));
    engine::Object& plus =
        kit::Box(deathRow, "ButtonPlus", {1, 0.5f}, {64, 64}, {1, 0.5f}, {-18, 0});
    kit::Picture(plus, "ui/button_plus", true);
    menu.buttonDeathModePlus = &kit::Pressable(plus);
    menu.buttonDeathModePlus->onClick.push_back([&menu] { menu.OnPlusDeathMode(); });

    // The social links.
    const float socialTop = 8 + static_cast<float>(index) * (kRowHeight + kRowGap) + 10;
    engine::Object& social =
        kit::Box(frame.content, "Social", {0.5f, 0}, {kRowWidth, 110}, {0.5f, 0}, {0, socialTop});
    struct Link {
        const char* name;
        const char* icon;
        void (game::MenuSettings::*open)();
        // Offset from the box's middle. With 170 between centres and buttons 120 wide, 50 stays
        // free between neighbours.
        float x;
    };
    for (const Link& link :
         {Link{"ButtonPhotos", "icons/star", &game::MenuSettings::OpenPhotoPage, -170},
          Link{"ButtonSocial", "icons/social_mail", &game::MenuSettings::OpenSocialPage, 0},
          Link{"ButtonChat", "icons/social_chat", &game::MenuSettings::OpenChatInvite, 170}}) {
        engine::Button& button =
            kit::IconButton(social, link.name, kit::Tone::Blue, link.icon, {0.5f, 0.5f}, {120, 100},
                            "", {0.5f, 0.5f}, {link.x, 0});
        // The method pointer is copied into the handler because `link` refers to a temporary list
        // that is gone once the loop ends.
        button.onClick.push_back([&menu, open = link.open] { (menu.*open)(); });
    }

    // Anchored to the bottom edge, unlike the rows, so it doesn't move when rows are added. The
    // text is empty until the menu fills it.
    engine::Object& version =
        kit::Box(frame.content, "TextVersion", {0.5f, 1}, {kRowWidth, 40}, {0.5f, 1}, {0, -4});
    menu.textVersion = &kit::Inked(kit::Label(version, "", 26));

    context.popups.popupSettings = &menu;
}

}  // namespace menus

void BuildBetweenWaveMenus(engine::Scene& scene) {
    const std::optional<rewards::Context> found = rewards::FindContext(scene);
    // Until both the canvas and the popup manager exist this returns without building any menu,
    // and it doesn't try again by itself.
    if (!found) return;
    const rewards::Context& context = *found;
    menus::BuildProlonger(context);
    menus::BuildMap(context);
    menus::BuildDaily(context);
    menus::BuildSettings(context);
}

}  // namespace scenes
