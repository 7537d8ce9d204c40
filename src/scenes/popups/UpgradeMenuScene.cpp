/*
 * Builds the upgrade menu: three category tabs, a column for upgrade rows and a shop button that
 * starts hidden. The rows are not built here. RegisterRowTemplate gives the engine's World a
 * builder under kRowTemplate, and the menu component carries that same name together with the
 * column meant to hold the rows. Tabs and shop button pass their presses to the UpgradeMenu
 * component, which in turn gets pointers to the parts it has to switch or fill.
 */
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UpgradeMenu.h"
#include "game/upgrades/UpgradeItemView.h"
#include "scenes/game/HudFind.h"
#include "scenes/popups/UpgradeParts.h"
#include "scenes/popups/UpgradeScreens.h"

#include <array>

namespace scenes::upgrades {
namespace {

constexpr glm::vec2 kMenuSize{660, 900};
constexpr glm::vec2 kTabSize{184, 64};
constexpr float kTextLeft = 128;   // right of the tile
constexpr float kTextRight = 210;  // left of the price button

// A line of text between the tile and the price button, as wide as the row allows.
engine::Object& TextLine(engine::Object& row, const std::string& name, float top, float height) {
    // The line is stretched between the row's left and right edges, so sizeDelta.x is the
    // difference from the row's width instead of a width. In a row of 580 it is 580 - 338 = 242
    // wide and runs from 128 to 370. The price button starts at 580 - 14 - 186 = 380, which leaves
    // a gap of 10. Changing the tile or the button means changing kTextLeft or kTextRight too.
    engine::Object& line = kit::Box(row, name, {0, 0}, {0, height}, {0, 0}, {kTextLeft, top});
    auto* rect = line.GetComponent<engine::RectTransform>();
    rect->anchorMax = {1, 0};
    rect->sizeDelta.x = -(kTextLeft + kTextRight);
    return line;
}

// One upgrade's card: its tile with the level badge, its name and values, and the price button.
engine::Object& BuildRow(engine::Scene&, engine::Object* parent) {
    engine::Object& row = kit::Row(*parent, "UpgradeRow", kRowHeight);
    row.GetComponent<engine::RectTransform>()->sizeDelta = {580, kRowHeight};
    auto& view = row.AddComponent<game::UpgradeItemView>();

    engine::Object& tile = kit::Box(row, "Tile", {0, 0.5f}, {100, 100}, {0, 0.5f}, {14, -2});
    kit::Picture(tile, "ui/icon_tile");
    engine::Object& icon = kit::Fill(tile, "Icon", 14);
    view.iconImage = &kit::Picture(icon, "");
    view.iconImage->preserveAspect = true;
    view.levelText = &kit::Badge(tile, "Level", {0.5f, 1}, "", {0, -8});
    // Badge returns its text, so the parent is the badge's box, which lets the view hide the level
    // as a whole.
    view.levelContainer = view.levelText->object().parent();

    view.titleText =
        &kit::Label(TextLine(row, "Title", 18, 44), "", 32, engine::TextAlign::Left, kit::kInk, 0);
    view.descriptionText = &kit::Label(TextLine(row, "Description", 64, 40), "", 27,
                                       engine::TextAlign::Left, kit::kGreenText, 0);

    engine::Button& buy = kit::Button(row, "ButtonBuy", kit::Tone::Green, {1, 0.5f}, {186, 78}, "",
                                      {1, 0.5f}, {-14, -2});
    view.button = &buy;
    // The price container is the button's own object, so switching it off also takes away the
    // coins amount and the gems capsule, which are its children.
    view.priceContainer = &buy.object();
    view.coinsText = &PriceButton(buy, "icons/coins");
    const kit::Capsule gems = kit::MakeCapsule(buy.object(), "Gems", "icons/gems", {0.5f, 1},
                                               {120, 32}, {0.5f, 0.5f}, {8, 4});
    view.gemsObject = &gems.root;
    view.gemsText = &gems.text;
    // A fresh row shows the coin price alone until the gems capsule is switched on.
    gems.root.SetActive(false);
    return row;
}

// A tab of the menu: grey, with a gold face over it while it is the one shown.
engine::Object& MenuTab(engine::Object& parent, const std::string& name, const std::string& caption,
                        float x, game::UpgradeMenu& menu, const std::string& category) {
    // Returns the gold face, not the tab, because that is what the menu switches to mark the
    // chosen category. The label is created after the gold face so that it stays visible above it.
    engine::Object& tab = kit::Box(parent, name, {0, 0}, kTabSize, {0, 0}, {x, 0});
    kit::Picture(tab, "ui/tab_off", true);
    engine::Object& chosen = kit::Fill(tab, "Checkmark");
    kit::Picture(chosen, "ui/tab_on");
    engine::Object& text = kit::Fill(tab, "Label", 8);
    Translated(kit::Label(text, caption, kTabSize.y * 0.44f), "upgrade.tab." + category);
    auto& button = kit::Pressable(tab);
    // The category is captured by value: the parameter refers to a temporary string that is gone
    // once the tab is built. The menu is captured by reference and has to outlive the tab.
    button.onClick.push_back([&menu, category] { menu.ChangeCategory(category); });
    return chosen;
}

}  // namespace

void RegisterRowTemplate() {
    engine::World::Get().RegisterTemplate(kRowTemplate, BuildRow);
}

void BuildUpgradeMenu(const Context& context) {
    const kit::PopupFrame frame =
        kit::MakePopupFrame(context.canvas, "UpgradeMenu", "Upgrades", kMenuSize);
    auto& menu = frame.root.AddComponent<game::UpgradeMenu>();
    menu.rowTemplate = kRowTemplate;
    Translated(frame.title, "upgrade.menu.title");
    ClosesPopup(frame.close, menu);

    // Three tabs of 184 with gaps of 8 make 568. They start at 0, 192 and 384, so the last one
    // ends flush with the box.
    engine::Object& tabs = kit::Box(frame.content, "Tabs", {0.5f, 0},
                                    {3 * kTabSize.x + 16, kTabSize.y}, {0.5f, 0}, {0, 30});
    menu.checkmarkArmory = &MenuTab(tabs, "TabArmory", "Armory", 0, menu, "armory");
    menu.checkmarkTower = &MenuTab(tabs, "TabTower", "Towers", kTabSize.x + 8, menu, "tower");
    menu.checkmarkDrones =
        &MenuTab(tabs, "TabDrones", "Drones", 2 * (kTabSize.x + 8), menu, "drones");

    // The tabs end at 30 + 64 = 94, so the rows begin 18 below them.
    constexpr float kRowsTop = 112;
    menu.containerUpgrades =
        &RowColumn(frame.content, {580, 4 * (kRowHeight + kRowSpacing)}, kRowsTop);

    engine::Button& shop = kit::Button(frame.content, "ButtonShop", kit::Tone::Gold, {0.5f, 1},
                                       {400, 76}, "", {0.5f, 1}, {0, -6});
    // The button gets an empty caption and its own label, so that the menu can hold the text and
    // write it later.
    engine::Object& shopText = kit::Fill(shop.object(), "Label", 10);
    menu.textShop = &kit::Label(shopText, "", 32);
    shop.onClick.push_back([&menu] { menu.OpenShop(); });
    menu.buttonShop = &shop.object();
    shop.object().SetActive(false);
    // The rows' top is passed again because the card's height counts from it; it must equal the
    // value given to RowColumn.
    FitToRows(frame, *menu.containerUpgrades, kRowsTop, &shop.object(), true);

    if (auto* popups = hud::FindInScene<game::PopupManager>(context.scene))
        popups->popupUpgradeMenu = &menu;
}

}  // namespace scenes::upgrades
