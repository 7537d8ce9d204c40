/*
 * Builds the one popup shared by all reward kinds, including an upgrade's new level. Every kind
 * gets its own full-size group in the same content area, created hidden, and the popup component
 * receives pointers to the groups and to the texts and pictures inside them. To show a reward, its
 * group must be activated and its empty texts filled; nothing here does either. The finished popup
 * is stored in the popup manager.
 */
#include "engine/scene/Object.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UpgradePopup.h"
#include "scenes/kit/Kit.h"
#include "scenes/popups/RewardPopups.h"

namespace scenes::rewards {
namespace {

constexpr glm::vec2 kPopupSize{600, 640};
// Shared by the glow, the icon and the amount, so moving this point moves the whole prize
// together.
constexpr glm::vec2 kPrizeCentre{0.5f, 0.38f};

// One reward kind: a glowing picture and its amount below it. Returns the amount's text.
engine::Text& BuildPrize(engine::Object& content, const std::string& name, const std::string& icon,
                         engine::Object*& state) {
    // The group fills the content, so the prizes lie on top of one another and only one should be
    // active at a time.
    engine::Object& prize = kit::Fill(content, name);
    engine::Object& glow = kit::Box(prize, "Glow", kPrizeCentre, {340, 340});
    kit::Picture(glow, "ui/glow");
    Icon(prize, "Icon", icon, kPrizeCentre, {190, 190});
    // The amount's centre is 150 below the prize's. The icon reaches 95 down and the text box
    // begins at 150 - 36 = 114, so 19 stays free between them.
    engine::Object& amount =
        kit::Box(prize, "Amount", kPrizeCentre, {480, 72}, {0.5f, 0.5f}, {0, 150});
    engine::Text& text = kit::Inked(kit::Label(amount, "", 52));
    prize.SetActive(false);
    // `state` is a reference to the popup's own pointer, so this writes the field the caller
    // named, while the return value supplies the matching text.
    state = &prize;
    return text;
}

// The new level of an upgrade: its picture on a tile, and a row with its name, the old and the
// new value and the level reached.
void BuildUpgradeResult(engine::Object& content, game::UpgradePopup& popup) {
    engine::Object& result = kit::Fill(content, "StateUpgrade");
    engine::Object& glow = kit::Box(result, "Glow", {0.5f, 0.28f}, {320, 320});
    kit::Picture(glow, "ui/glow");
    engine::Object& tile = kit::Box(result, "Tile", {0.5f, 0.28f}, {170, 170});
    kit::Picture(tile, "ui/icon_tile");
    engine::Object& icon = kit::Box(tile, "Icon", {0.5f, 0.5f}, {120, 120});
    // This icon is only a first picture; the popup keeps the Image so that it can be changed for
    // the upgrade being shown.
    popup.upgradeIcon = &kit::Picture(icon, "icons/upgrade_damage");
    popup.upgradeIcon->preserveAspect = true;
    engine::Object& badge = kit::Box(tile, "LevelBadge", {0.5f, 1}, {120, 36});
    kit::Picture(badge, "ui/badge_level");
    popup.info1LvlBadge = &badge;
    popup.info1LvlBadgeText = &kit::Label(kit::Fill(badge, "Text", 4), "", 22);
    popup.stateUpgrade = &result;

    engine::Object& row = kit::Box(result, "Info1", {0.5f, 0.66f}, {500, 120});
    kit::Picture(row, "ui/row");
    popup.info1 = &row;
    engine::Object& title = kit::Box(row, "Title", {0.5f, 0}, {440, 50}, {0.5f, 0}, {0, 10});
    popup.info1Title = &kit::Label(title, "", 34, engine::TextAlign::Center, kit::kInk, 0);
    // The old value ends 40 left of the row's middle and the new one starts 40 right of it. The
    // 44-wide arrow sits in that gap of 80 with 18 free on each side, and its centre, 36 above the
    // row's bottom, matches that of the 48-high values lifted by 12.
    engine::Object& before = kit::Box(row, "Prev", {0.5f, 1}, {180, 48}, {1, 1}, {-40, -12});
    popup.info1PrevStats =
        &kit::Label(before, "", 32, engine::TextAlign::Right, kit::kGreenText, 0);
    Icon(row, "Arrow", "icons/arrow_right", {0.5f, 1}, {44, 36}, {0, -36});
    engine::Object& after = kit::Box(row, "New", {0.5f, 1}, {180, 48}, {0, 1}, {40, -12});
    popup.info1NewStats = &kit::Label(after, "", 32, engine::TextAlign::Left, kit::kGreenText, 0);
    result.SetActive(false);
}

}  // namespace

void BuildRewardPopup(const Context& context) {
    const kit::PopupFrame frame =
        kit::MakePopupFrame(context.canvas, "UpgradePopup", "Reward", kPopupSize);
    // Whoever opened it, the reward shows over every other popup and menu, but under an ad.
    frame.root.GetComponent<engine::Canvas>()->sortOrder = kit::kRewardCanvasOrder;
    // The title gets no Translator, unlike a popup with a fixed heading: the component holds the
    // Text and can set it for each reward.
    auto& popup = frame.root.AddComponent<game::UpgradePopup>();
    popup.textTitle = &frame.title;
    Closes(frame.close, popup);

    BuildUpgradeResult(frame.content, popup);
    popup.textRewardCoin =
        &BuildPrize(frame.content, "StateCoins", "icons/coins_pile", popup.stateRewardCoin);
    popup.textRewardGem =
        &BuildPrize(frame.content, "StateGems", "icons/gems_pile", popup.stateRewardGem);
    popup.textRewardTime =
        &BuildPrize(frame.content, "StateBoost", "icons/hud_boost", popup.stateRewardTimeboost);
    popup.textRewardAutoMerge = &BuildPrize(frame.content, "StateAutoMerge", "icons/hud_auto_merge",
                                            popup.stateRewardAutoMerge);
    popup.textRewardRefill =
        &BuildPrize(frame.content, "StateRefill", "icons/refill", popup.stateRewardRefill);
    popup.textRewardRepair =
        &BuildPrize(frame.content, "StateRepair", "icons/repair", popup.stateRewardRepair);
    popup.textRewardDeathMode = &BuildPrize(frame.content, "StateDeathMode", "icons/death_mode",
                                            popup.stateRewardDeathMode);

    engine::Button& claim = kit::Button(frame.content, "ButtonClaim", kit::Tone::Green, {0.5f, 1},
                                        {280, 88}, "Claim", {0.5f, 1}, {0, -4});
    Translate(claim, "main.claim");
    // Claiming only closes the popup, exactly as the close button does. No reward is granted by
    // this handler.
    Closes(claim, popup);
    context.popups.popupUpgrade = &popup;
}

}  // namespace scenes::rewards
