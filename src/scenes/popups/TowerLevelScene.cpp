/*
 * Builds two popups about the tower's level: one that sells a higher start level for gems, and one
 * that announces a new highest level with before and after pictures and stats. Both take the same
 * path: make a frame, put the popup component on it with FramedPopup, build the widgets, and store
 * pointers to them in the component's fields. The components work through those pointers, so a
 * widget that is added or replaced here must also be wired there. BuildTowerLevelPopups looks up
 * the PopupManager once and passes it to both builders, which register their popup if it is not
 * null.
 */
#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UpgradeTowerLevel.h"
#include "game/menus/UpgradeTowerPopup.h"
#include "scenes/game/HudFind.h"
#include "scenes/popups/UpgradeParts.h"
#include "scenes/popups/UpgradeScreens.h"

#include <fmt/format.h>

namespace scenes::upgrades {
namespace {

constexpr glm::vec2 kLevelSize{620, 760};
constexpr glm::vec2 kNewsSize{640, 800};
// Sets how many picture names the news popup receives. The loop counts from 1 but the list from 0,
// so level 7 is "towers/level_07/head" at index 6. Each level up to this number needs a picture of
// that name, with the level padded to two digits.
constexpr int kTowerLevels = 30;

// The start level: the tower's picture with its level, the waves still to go, and the gem price.
void BuildStartLevel(const Context& context, game::PopupManager* popups) {
    const kit::PopupFrame frame =
        kit::MakePopupFrame(context.canvas, "UpgradeTowerLevel", "Tower Level", kLevelSize);
    auto& popup = FramedPopup<game::UpgradeTowerLevel>(frame);
    engine::Object& content = frame.content;

    // The tile is placed by its centre, so at 150 with a height of 220 it covers 40 to 260. The
    // description follows at 280 to 370 and the bar at 390 to 438.
    engine::Object& tile =
        IconTile(content, "Tower", "icons/tower_start_level", {0.5f, 0}, {220, 220}, {0, 150});
    // Badge returns the text, not the box around it, so the next line goes through the text's
    // parent to resize the badge itself to 96 by 40.
    popup.textLevel = &kit::Badge(tile, "Level", {0.5f, 1}, "1", {0, -6});
    popup.textLevel->object().parent()->GetComponent<engine::RectTransform>()->sizeDelta = {96, 40};
    engine::Object& lock = kit::Box(tile, "Lock", {1, 0}, {70, 70}, {0.5f, 0.5f}, {-10, 10});
    kit::Picture(lock, "ui/lock").preserveAspect = true;
    popup.lockIcon = &lock;

    engine::Object& about =
        kit::Box(content, "Description", {0.5f, 0}, {520, 90}, {0.5f, 0}, {0, 280});
    popup.textDescription = &kit::Label(about, "", 30, engine::TextAlign::Center, kit::kInk, 0);
    popup.textDescription->style.wrap = true;

    const kit::Bar waves =
        kit::MakeBar(content, "Progress", "gold", {0.5f, 0}, {480, 48}, {0.5f, 0}, {0, 390});
    popup.progressFill = &waves.fill;
    popup.progressText = &waves.text;

    engine::Button& buy = kit::Button(content, "ButtonUpgrade", kit::Tone::Green, {0.5f, 1},
                                      {280, 90}, "", {0.5f, 1}, {0, -10});
    popup.textCost = &PriceButton(buy, "icons/gems");
    // The press goes straight to Upgrade; no price is checked at this point. The popup is held by
    // reference and sits on the frame that contains the button.
    buy.onClick.push_back([&popup] { popup.Upgrade(); });
    popup.buttonUpgrade = &buy;
    if (popups) popups->popupUpgradeTowerLevel = &popup;
}

// The parts of one stat card that the popup component needs to reach. The fields are references,
// so a const StatBlock still yields pointers to changeable widgets, as BuildTowerNews needs.
// BuildStat fills them by position, so their order here must match its return statement.
struct StatBlock {
    engine::Object& root;
    engine::Text& title;
    engine::Text& before;
    engine::Text& after;
    engine::Object& badge;
};

// "Guns: 2 » 3" in a card.
StatBlock BuildStat(engine::Object& parent, const std::string& name, float top) {
    // The row is re-anchored to the top centre so that `top` counts down from the parent's top
    // edge. Across its 540 the title takes 24 to 174, the old value 176 to 326, the arrow 332 to
    // 368 and the new value 374 to 524. The old value is right-aligned and the new one
    // left-aligned, so both hug the arrow.
    engine::Object& card = kit::Row(parent, name, 96);
    auto* rect = card.GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.5f, 0});
    rect->pivot = {0.5f, 0};
    rect->sizeDelta = {540, 96};
    rect->anchoredPosition = {0, top};
    engine::Text& title = InkText(card, "Title", {0, 0.5f}, {150, 50}, {0, 0.5f}, {24, 0}, "", 32,
                                  engine::TextAlign::Left);
    engine::Object& before = kit::Box(card, "Before", {0, 0.5f}, {150, 50}, {0, 0.5f}, {176, 0});
    engine::Text& beforeText = kit::Label(before, "", 30, engine::TextAlign::Right, kit::kInk, 0);
    engine::Object& arrow = kit::Box(card, "Arrow", {0, 0.5f}, {36, 36}, {0, 0.5f}, {332, 0});
    kit::Picture(arrow, "icons/arrow_right").preserveAspect = true;
    engine::Object& after = kit::Box(card, "After", {0, 0.5f}, {150, 50}, {0, 0.5f}, {374, 0});
    engine::Text& afterText =
        kit::Label(after, "", 30, engine::TextAlign::Left, kit::kGreenText, 0);
    // The block carries the badge's box rather than its text, so that the popup can show or hide
    // the whole badge.
    engine::Text& badge = kit::Badge(card, "LevelBadge", {1, 0}, "", {-30, 4});
    return {card, title, beforeText, afterText, *badge.object().parent()};
}

// The news of a new highest tower level: the tower before and after, and what it gained.
void BuildTowerNews(const Context& context, game::PopupManager* popups) {
    const kit::PopupFrame frame =
        kit::MakePopupFrame(context.canvas, "UpgradeTowerPopup", "Level Up!", kNewsSize);
    auto& popup = FramedPopup<game::UpgradeTowerPopup>(frame);
    engine::Object& content = frame.content;

    // Shares its centre with the new tower's tile, and is created first so that it shines from
    // behind it.
    engine::Object& glow =
        kit::Box(content, "Glow", {0.5f, 0}, {340, 340}, {0.5f, 0.5f}, {120, 190});
    kit::Picture(glow, "ui/glow");
    engine::Object& before = IconTile(content, "CurTower1", "", {0.5f, 0}, {170, 170}, {-150, 190});
    // Relies on IconTile naming its picture's child "Icon"; a new name there has to be followed
    // here and for the new tower below.
    popup.curTower1 = before.FindChild("Icon")->GetComponent<engine::Image>();
    engine::Object& arrow =
        kit::Box(content, "Arrow", {0.5f, 0}, {70, 60}, {0.5f, 0.5f}, {-20, 190});
    kit::Picture(arrow, "icons/arrow_right").preserveAspect = true;
    engine::Object& after = IconTile(content, "NewTower", "", {0.5f, 0}, {230, 230}, {120, 190});
    popup.newTower = after.FindChild("Icon")->GetComponent<engine::Image>();
    // The second picture of the old tower is the small one on the new tower's badge.
    engine::Object& small = kit::Box(after, "CurTower2", {0, 1}, {70, 70}, {0.5f, 0.5f}, {6, -6});
    popup.curTower2 = &kit::Picture(small, "");
    popup.curTower2->preserveAspect = true;
    engine::Object& level =
        kit::Box(after, "TowerLevel", {0.5f, 1}, {96, 44}, {0.5f, 0.5f}, {0, -6});
    kit::Picture(level, "ui/badge_level");
    popup.towerLevel = &kit::Label(kit::Fill(level, "Text", 4), "", 28);

    // Each card is 96 high, so the first ends at 446 and the second starts 14 below it.
    const StatBlock guns = BuildStat(content, "Info1", 350);
    const StatBlock ammo = BuildStat(content, "Info2", 460);
    popup.info1 = &guns.root;
    popup.info1Title = &guns.title;
    popup.info1PrevStats = &guns.before;
    popup.info1NewStats = &guns.after;
    popup.info1LvlBadge = &guns.badge;
    popup.info2 = &ammo.root;
    popup.info2Title = &ammo.title;
    popup.info2PrevStats = &ammo.before;
    popup.info2NewStats = &ammo.after;
    popup.info2LvlBadge = &ammo.badge;

    engine::Button& claim = kit::Button(content, "ButtonClaim", kit::Tone::Green, {0.5f, 1},
                                        {260, 84}, "Great!", {0.5f, 1}, {0, -6});
    TranslatedCaption(claim, "upgrade.great");
    // Claiming just closes the popup, as the frame's own close button does through FramedPopup.
    ClosesPopup(claim, popup);

    // Each level's tower is known by the dome that its level paints.
    for (int level = 1; level <= kTowerLevels; ++level)
        popup.towers.push_back(fmt::format("towers/level_{:02}/head", level));
    if (popups) popups->popupUpgradeTower = &popup;
}

}  // namespace

void BuildTowerLevelPopups(const Context& context) {
    auto* popups = hud::FindInScene<game::PopupManager>(context.scene);
    BuildStartLevel(context, popups);
    BuildTowerNews(context, popups);
}

}  // namespace scenes::upgrades
