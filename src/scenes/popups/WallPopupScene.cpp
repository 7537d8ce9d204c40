/*
 * Puts together two popups on the context's canvas, the wall upgrade and the gem gift, and wires
 * both to a single `game::UpgradeWall` component. That component is added right after the wall
 * popup's frame, because the later steps store their widgets in it or capture it. The level
 * badges, the progress bar, the column of rows, the shop button and the gift popup all end up as
 * pointers on it. The scene's popup manager is told of the component last, when every one of those
 * pointers is set.
 */
#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UpgradeWall.h"
#include "scenes/game/HudFind.h"
#include "scenes/popups/UpgradeParts.h"
#include "scenes/popups/UpgradeScreens.h"

namespace scenes::upgrades {
namespace {

// As wide as the upgrade menu, so that its rows have the same room.
constexpr glm::vec2 kWallSize{660, 640};
constexpr glm::vec2 kGiftSize{520, 520};

// "Level 1 → 2" beside the wall's picture, over the steps still to buy.
void BuildLevels(engine::Object& content, game::UpgradeWall& wall) {
    IconTile(content, "WallIcon", "icons/wall_hp", {0, 0}, {150, 150}, {100, 110});
    Translated(InkText(content, "Caption", {0, 0}, {300, 40}, {0, 0}, {200, 46}, "Wall level", 30,
                       engine::TextAlign::Left),
               "upgrade.wall.level");
    // The three pieces share one row with gaps of 20: the current level covers x 0 to 80, the
    // arrow 100 to 156 and the next level 176 to 256, within the row's 300.
    engine::Object& levels = kit::Box(content, "Levels", {0, 0}, {300, 64}, {0, 0}, {200, 88});
    engine::Object& current = kit::Box(levels, "Current", {0, 0.5f}, {80, 64}, {0, 0.5f});
    kit::Picture(current, "ui/badge_round");
    // The "1" here and the "2" below are starting texts; the component keeps both labels so that
    // they can be rewritten.
    wall.textCurLevel = &kit::Inked(kit::Label(kit::Fill(current, "Text", 8), "1", 36));
    engine::Object& arrow = kit::Box(levels, "Arrow", {0, 0.5f}, {56, 48}, {0, 0.5f}, {100, 0});
    kit::Picture(arrow, "icons/arrow_right").preserveAspect = true;
    engine::Object& next = kit::Box(levels, "Next", {0, 0.5f}, {80, 64}, {0, 0.5f}, {176, 0});
    kit::Picture(next, "ui/badge_round");
    wall.textNextLevel = &kit::Inked(kit::Label(kit::Fill(next, "Text", 8), "2", 36));

    // Starts at 204 and is 44 high, so it ends at 248 and leaves 32 free above the rows, which
    // begin at `kRowsTop`, 280. Moving one means checking the other.
    const kit::Bar steps =
        kit::MakeBar(content, "Progress", "green", {0.5f, 0}, {480, 44}, {0.5f, 0}, {0, 204});
    wall.progressFill = &steps.fill;
    wall.progressText = &steps.text;
}

// The gift of gems for a finished wall level, over everything.
game::UIPopup& BuildGift(const Context& context, game::UpgradeWall& wall) {
    const kit::PopupFrame frame =
        kit::MakePopupFrame(context.canvas, "WallGift", "Wall level up!", kGiftSize);
    // The gift is a popup in its own right, so its cross and its claim button are tied to `gift`
    // and not to the wall popup that it belongs to.
    auto& gift = frame.root.AddComponent<game::UIPopup>();
    Translated(frame.title, "upgrade.wall.gift");
    ClosesPopup(frame.close, gift);
    engine::Object& glow = kit::Box(frame.content, "Glow", {0.5f, 0.4f}, {300, 300});
    kit::Picture(glow, "ui/glow");
    engine::Object& gems = kit::Box(frame.content, "Gems", {0.5f, 0.4f}, {170, 170});
    kit::Picture(gems, "icons/gems_pile").preserveAspect = true;
    // "+3": the sign ends where the number begins, under the middle of the pile.
    engine::Object& amount =
        kit::Box(frame.content, "Amount", {0.5f, 0.4f}, {60, 70}, {1, 0.5f}, {0, 110});
    kit::Label(amount, "+", 52, engine::TextAlign::Right, kit::kInk, 0);
    // The sign's box has its right edge at 0 and this one its left edge at 2, each with its text
    // aligned to the shared seam. A longer number therefore grows to the right and the sign stays
    // where it is.
    engine::Object& number =
        kit::Box(frame.content, "Number", {0.5f, 0.4f}, {120, 70}, {0, 0.5f}, {2, 110});
    wall.rewardTextDiamond = &kit::Label(number, "", 52, engine::TextAlign::Left, kit::kInk, 0);
    engine::Button& claim = kit::Button(frame.content, "ButtonClaim", kit::Tone::Green, {0.5f, 1},
                                        {260, 84}, "Great!", {0.5f, 1}, {0, -4});
    TranslatedCaption(claim, "upgrade.great");
    ClosesPopup(claim, gift);
    return gift;
}

}  // namespace

void BuildWallPopup(const Context& context) {
    const kit::PopupFrame frame =
        kit::MakePopupFrame(context.canvas, "UpgradeWall", "Wall", kWallSize);
    auto& wall = frame.root.AddComponent<game::UpgradeWall>();
    wall.rowTemplate = kRowTemplate;
    Translated(frame.title, "upgrade.wall.title");
    ClosesPopup(frame.close, wall);
    BuildLevels(frame.content, wall);
    constexpr float kRowsTop = 280;
    // Room for two rows, each counted with one spacing. The component keeps the column, and
    // `FitToRows` below needs it, so it has to be made first.
    wall.containerUpgrades =
        &RowColumn(frame.content, {580, 2 * (kRowHeight + kRowSpacing)}, kRowsTop);

    engine::Button& shop = kit::Button(frame.content, "ButtonShop", kit::Tone::Gold, {0.5f, 1},
                                       {400, 76}, "", {0.5f, 1}, {0, -6});
    // The button is made with an empty caption and gets this label instead, so that the component
    // holds a text it can fill.
    wall.textShop = &kit::Label(kit::Fill(shop.object(), "Label", 10), "", 32);
    // Captures the component itself through the reference, not a local of this function, so the
    // handler stays valid after the return for as long as the component lives.
    shop.onClick.push_back([&wall] { wall.OpenShop(); });
    wall.buttonShop = &shop.object();
    shop.object().SetActive(false);
    // Takes both the column and the shop button, so it comes after the two are built; the button
    // is passed along even though it starts hidden.
    FitToRows(frame, *wall.containerUpgrades, kRowsTop, &shop.object());

    wall.rewardPopup = &BuildGift(context, wall);
    // A scene without a popup manager still gets the finished popup; it is just not registered
    // anywhere.
    if (auto* popups = hud::FindInScene<game::PopupManager>(context.scene))
        popups->popupUpgradeWall = &wall;
}

}  // namespace scenes::upgrades
