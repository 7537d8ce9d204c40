/*
 * Builds the daily reward popup: seven day cells, and below them either the claim buttons or a
 * timer. Each cell is a component that knows its own pictures and texts, and the popup component
 * holds the cells in day order. One helper gives a cell the looks shared by the seven days and
 * another adds a picture with its amount, after which the layers are put in order. Clicks on
 * claim, ad and close go to the popup component.
 */
#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/data/Translator.h"
#include "game/menus/DailyRewardPopup.h"
#include "game/menus/PopupManager.h"
#include "game/progression/GameProgressionManager.h"
#include "scenes/game/HudFind.h"
#include "scenes/kit/Kit.h"
#include "scenes/popups/SettingsScene.h"

#include <fmt/format.h>

namespace scenes::menus {
namespace {

constexpr glm::vec2 kCellSize{176, 210};
constexpr float kCellGap = 14;
constexpr int kColumns = 3;
constexpr glm::vec2 kClaimButton{276, 96};

// The looks a day's cell shares: its card, its title, the bright card of the day to claim and
// the tick of a claimed day; the picture and amount are set up by the caller.
void CellLooks(engine::Object& card, game::UICellDaily& cell) {
    // The layers are made from back to front, but the caller adds the reward pictures afterwards,
    // so it has to move the claimed layer and the title to the front again.
    kit::Picture(card, "ui/row", true);
    cell.stateActive = &kit::Fill(card, "StateActive");
    kit::Picture(*cell.stateActive, "ui/row_active");
    engine::Object& title =
        kit::Box(card, "Title", {0.5f, 0}, {kCellSize.x - 16, 44}, {0.5f, 0}, {0, 8});
    cell.textTitle = &kit::Inked(kit::Label(title, "", 30));
    cell.stateClaimed = &kit::Fill(card, "StateClaimed");
    kit::Picture(*cell.stateClaimed, "ui/row_done");
    engine::Object& tick = kit::Box(*cell.stateClaimed, "Tick", {0.5f, 0.55f}, {84, 84});
    kit::Picture(tick, "ui/map/completed");
}

// Makes a picture with an amount under it and gives back both: the image as the result, the text
// through the reference parameter. The amount follows the picture's horizontal anchor but sits at
// the card's bottom, so two pairs can share one wide card.
engine::Image& Amount(engine::Object& card, const std::string& name, glm::vec2 anchor,
                      engine::Text*& text) {
    engine::Object& box = kit::Box(card, name, anchor, {96, 96}, {0.5f, 0.5f}, {0, -6});
    engine::Image& image = kit::Picture(box, "icons/gems");
    engine::Object& amount =
        kit::Box(card, name + "Amount", {anchor.x, 1}, {kCellSize.x / 2, 44}, {0.5f, 1}, {0, -10});
    text = &kit::Inked(kit::Label(amount, "", 32));
    return image;
}

}  // namespace

// The HUD must already be on the canvas, because the last step looks up its daily button there by
// path. A scene without a progression manager skips that step.
void BuildDaily(const rewards::Context& context) {
    const kit::PopupFrame frame =
        kit::MakePopupFrame(context.canvas, "PopupDailyReward", "Daily Reward", {660, 990});
    auto& daily = frame.root.AddComponent<game::DailyRewardPopup>();
    frame.title.object().AddComponent<game::Translator>().textValue = "daily.title";
    frame.close.onClick.push_back([&daily] { daily.Close(); });
    daily.buttonClose = &frame.close.object();

    engine::Object& info =
        kit::Box(frame.content, "TextInfo", {0.5f, 0}, {560, 56}, {0.5f, 0}, {0, 4});
    daily.textInfo = &kit::Inked(kit::Label(info, "", 36));

    // Six days in two rows of three, the seventh as a wide card below them.
    const float rowWidth = kColumns * kCellSize.x + (kColumns - 1) * kCellGap;
    // Three cells of 176 and two gaps of 14 make a row of 556, so the columns are centred at -190,
    // 0 and 190 and the rows start at 70 and 294. For i = 4 the column is 1 and the row 1, which
    // puts Day_5 at (0, 294).
    for (int i = 0; i < 6; ++i) {
        const int column = i % kColumns;
        const int row = i / kColumns;
        const glm::vec2 at{-rowWidth / 2 + kCellSize.x / 2 + column * (kCellSize.x + kCellGap),
                           70 + row * (kCellSize.y + kCellGap)};
        engine::Object& card = kit::Box(frame.content, fmt::format("Day_{}", i + 1), {0.5f, 0},
                                        kCellSize, {0.5f, 0}, at);
        auto& cell = card.AddComponent<game::UICellDaily>();
        CellLooks(card, cell);
        cell.icon = &Amount(card, "Icon", {0.5f, 0.52f}, cell.textAmount);
        // The order of these two calls matters: the claimed layer goes in front of the reward
        // picture and amount, then the title in front of the claimed layer, so a claimed day can
        // still be read.
        cell.stateClaimed->SetAsLastSibling();
        cell.textTitle->object().SetAsLastSibling();
        daily.days.push_back(&cell);
    }
    // The seventh card is as wide as a full row and takes the place of a third one, at 70 + 2 *
    // 224 = 518.
    engine::Object& last = kit::Box(frame.content, "Day_7", {0.5f, 0}, {rowWidth, kCellSize.y},
                                    {0.5f, 0}, {0, 70 + 2 * (kCellSize.y + kCellGap)});
    // This cell type extends the plain one with a second picture and amount, so it can share the
    // looks and stand last in the same list of days.
    auto& seventh = last.AddComponent<game::UICellDaily7>();
    CellLooks(last, seventh);
    seventh.icon = &Amount(last, "Icon", {0.3f, 0.52f}, seventh.textAmount);
    seventh.icon2 = &Amount(last, "Icon2", {0.7f, 0.52f}, seventh.textAmount2);
    // Amount starts each picture as gems, so the second reward has to be given its own picture
    // here.
    seventh.icon2->SetSprite("icons/coins_sack");
    seventh.stateClaimed->SetAsLastSibling();
    seventh.textTitle->object().SetAsLastSibling();
    daily.days.push_back(&seventh);

    // The claim, or the time until the next one.
    engine::Object& bottom =
        kit::Box(frame.content, "Claim", {0.5f, 1}, {600, 110}, {0.5f, 1}, {0, -6});
    // The two claim buttons share one parent, so they can be switched as a pair against the timer,
    // which fills the same area. Neither is hidden here; which one shows is left to the popup.
    daily.buttons = &kit::Fill(bottom, "Buttons");
    engine::Button& claim =
        kit::Button(*daily.buttons, "ButtonClaim", kit::Tone::Green, {0.5f, 0.5f}, kClaimButton,
                    "Claim", {0.5f, 0.5f}, {-146, 0});
    rewards::Translate(claim, "main.claim");
    // The plain claim passes 1 straight to ClaimDaily, while the x2 button beside it goes through
    // WatchAd instead.
    claim.onClick.push_back([&daily] { daily.ClaimDaily(1); });
    engine::Button& ad = rewards::PictureButton(*daily.buttons, "ButtonAd", kit::Tone::Gold,
                                                "icons/ad_video", "daily.claim_double", "x2",
                                                {0.5f, 0.5f}, kClaimButton, {0.5f, 0.5f}, {146, 0});
    ad.onClick.push_back([&daily] { daily.WatchAd(); });
    daily.buttonAd = &ad;
    daily.textTimer = &kit::Inked(kit::Label(kit::Fill(bottom, "TextTimer"), "", 52));

    context.popups.popupDailyReward = &daily;
    // The HUD's daily button shows from the wave that brings the daily reward.
    if (auto* progression = hud::FindInScene<game::GameProgressionManager>(context.scene))
        progression->buttonDaily = context.canvas.Find("LeftIdle/ButtonDaily");
}

}  // namespace scenes::menus
