/*
 * Builds the two power-up popups: one for upgrading a power-up, one for unlocking it in the
 * current level. Both share BuildHeader for the tile with its text and TimeCapsule for the
 * duration and cooldown, then pass the resulting widgets to the popup component that will fill
 * them. BuildPowerupPopups looks up the PopupManager once and gives it to both builders, which
 * register their popup only if one was found.
 */
#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/menus/PopupManager.h"
#include "game/menus/PowerupDetail.h"
#include "game/menus/UpgradePowerup.h"
#include "scenes/game/HudFind.h"
#include "scenes/popups/UpgradeParts.h"
#include "scenes/popups/UpgradeScreens.h"

namespace scenes::upgrades {
namespace {

// The two popups differ in width, which is why the header's text is stretched to its parent
// instead of given a fixed width.
constexpr glm::vec2 kUpgradeSize{660, 900};
constexpr glm::vec2 kDetailSize{600, 660};
constexpr float kTextLeft = 196;  // right of the tile
constexpr float kTextRight = 16;

// Only carries the two widgets out of BuildHeader. The references point at components owned by the
// scene, so taking their addresses stays valid after this struct is gone.
struct Header {
    engine::Image& icon;
    engine::Text& description;
};

// The power-up's tile, with what it does beside it.
Header BuildHeader(engine::Object& content) {
    engine::Object& tile = IconTile(content, "Tile", "", {0, 0}, {150, 150}, {100, 104});
    auto* icon = tile.FindChild("Icon")->GetComponent<engine::Image>();
    // The description fills what the tile leaves of the paper, in either popup's width.
    engine::Object& about =
        kit::Box(content, "Description", {0, 0}, {0, 140}, {0, 0}, {kTextLeft, 34});
    auto* aboutRect = about.GetComponent<engine::RectTransform>();
    // With the anchors spread over the parent's full width, sizeDelta.x is the difference from
    // that width. It is -(196 + 16) = -212, so a content 500 wide leaves 288 for the text, which
    // starts at 196 and ends 16 short of the right edge.
    aboutRect->anchorMax = {1, 0};
    aboutRect->sizeDelta.x = -(kTextLeft + kTextRight);
    engine::Text& text = kit::Label(about, "", 28, engine::TextAlign::Left, kit::kInk, 0);
    text.style.wrap = true;
    return {*icon, text};
}

// "Duration 0:06" and "Cooldown 2:30" in capsules; returns the two times' texts.
std::pair<engine::Text*, engine::Object*> TimeCapsule(engine::Object& parent,
                                                      const std::string& name,
                                                      const std::string& icon, float x, float top) {
    // Here x is the distance of the capsule's centre from the middle of the parent. At -120 and
    // 120, two capsules 220 wide leave 20 between them.
    const kit::Capsule capsule =
        kit::MakeCapsule(parent, name, icon, {0.5f, 0}, {220, 48}, {0.5f, 0}, {x, top});
    // The text is for writing the time, the root for showing or hiding the capsule as a whole.
    return {&capsule.text, &capsule.root};
}

void BuildUpgrades(const Context& context, game::PopupManager* popups) {
    const kit::PopupFrame frame =
        kit::MakePopupFrame(context.canvas, "UpgradePowerup", "", kUpgradeSize);
    auto& popup = FramedPopup<game::UpgradePowerup>(frame);
    // The popup makes its upgrade rows from this template name, so the template must be registered
    // under it before rows are needed.
    popup.rowTemplate = kRowTemplate;
    const Header header = BuildHeader(frame.content);
    popup.icon = &header.icon;

    // The description stays folded away behind the information button.
    engine::Button& info = kit::IconButton(frame.content, "ButtonInfo", kit::Tone::Blue,
                                           "icons/info", {1, 0}, {64, 64}, "", {1, 0}, {-4, 0});
    info.onClick.push_back([&popup] { popup.ShowInfo(); });
    engine::Object& panel =
        kit::Panel(frame.content, "InfoDesc", {0.5f, 0}, {560, 170}, true, {0.5f, 0}, {0, 70});
    engine::Object& panelText = kit::Fill(panel, "Text", 20);
    // In this popup textDesc is the folded panel's text, not the header's; the header holds a
    // fixed hint instead.
    popup.textDesc = &kit::Label(panelText, "", 28, engine::TextAlign::Center, kit::kInk, 0);
    popup.textDesc->style.wrap = true;
    popup.infoDesc = &panel;
    panel.SetActive(false);
    // The English words are set first, and Translated then ties the text to its key.
    header.description.SetText("Make it last longer and come back sooner.");
    Translated(header.description, "powerup.upgrade.hint");

    popup.textDuration =
        TimeCapsule(frame.content, "Duration", "icons/upgrade_duration", -120, 196).first;
    popup.textCooldown =
        TimeCapsule(frame.content, "Cooldown", "icons/upgrade_cooldown", 120, 196).first;
    // The column and FitToRows must be given the same top. The capsules end at 196 + 48 = 244, so
    // the rows start 28 below them.
    constexpr float kRowsTop = 272;
    // The column is first sized for three rows with their spacing; FitToRows then works on the
    // frame and this column together.
    popup.containerUpgrades =
        &RowColumn(frame.content, {580, 3 * (kRowHeight + kRowSpacing)}, kRowsTop);
    FitToRows(frame, *popup.containerUpgrades, kRowsTop);
    if (popups) popups->popupUpgradePowerup = &popup;
}

void BuildDetail(const Context& context, game::PopupManager* popups) {
    const kit::PopupFrame frame =
        kit::MakePopupFrame(context.canvas, "PowerupDetail", "", kDetailSize);
    auto& popup = FramedPopup<game::PowerupDetail>(frame);
    const Header header = BuildHeader(frame.content);
    popup.icon = &header.icon;
    // Unlike in the upgrade popup, the power-up's own description goes straight into the header
    // beside the tile.
    popup.textDesc = &header.description;

    auto [duration, durationRow] =
        TimeCapsule(frame.content, "Duration", "icons/upgrade_duration", -120, 220);
    popup.textDuration = duration;
    // The whole capsule is kept, not just its text, so the popup can treat the duration as a unit;
    // the cooldown keeps only its text.
    popup.duration = durationRow;
    popup.textCooldown =
        TimeCapsule(frame.content, "Cooldown", "icons/upgrade_cooldown", 120, 220).first;

    Translated(InkText(frame.content, "Unlock", {0.5f, 0}, {520, 50}, {0.5f, 0}, {0, 300},
                       "Unlock it for this level", 30),
               "powerup.unlock.caption");
    engine::Button& unlock = kit::Button(frame.content, "ButtonUnlock", kit::Tone::Green, {0.5f, 1},
                                         {280, 90}, "", {0.5f, 1}, {0, -10});
    popup.textCost = &PriceButton(unlock, "icons/coins");
    unlock.onClick.push_back([&popup] { popup.Buy(); });
    popup.buttonUnlock = &unlock;
    // Without a manager the popup is still built, but nothing is given a pointer to open it by.
    if (popups) popups->popupPowerupDetail = &popup;
}

}  // namespace

void BuildPowerupPopups(const Context& context) {
    auto* popups = hud::FindInScene<game::PopupManager>(context.scene);
    BuildUpgrades(context, popups);
    BuildDetail(context, popups);
}

}  // namespace scenes::upgrades
