/*
 * Builds the boost popup: a header with the time left, a buy button beside an ad button, and a row
 * of marks that counts ads towards a gem bonus. The menu component is created first, because the
 * three helpers each take it and store in it the texts, buttons and marks they make. After that
 * the component drives the display through those pointers, and the buttons call back into it. The
 * popup manager, if the scene has one, gets the finished menu.
 */
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/data/Translator.h"
#include "game/menus/PopupManager.h"
#include "game/rewards/BoostMenu.h"
#include "scenes/ads/AdParts.h"
#include "scenes/ads/AdScreens.h"
#include "scenes/game/HudFind.h"

#include <fmt/format.h>

namespace scenes::ads {
namespace {

// Changing kMarks alters the number of marks built and their spacing sum, but not the caption,
// which says 4 in its own text.
constexpr glm::vec2 kSize{600, 860};
constexpr int kMarks = 4;  // boost ads for the gem bonus
constexpr glm::vec2 kMark{70, 70};
constexpr float kMarkGap = 22;

// The rocket, what a boost does and how long the current one still runs.
void BuildHeader(engine::Object& content, game::BoostMenu& menu) {
    engine::Object& glow = kit::Box(content, "Glow", {0.5f, 0}, {260, 260}, {0.5f, 0}, {0, -20});
    kit::Picture(glow, "ui/glow");
    Icon(content, "Icon", "icons/hud_boost", {0.5f, 0}, {150, 150}, {0, 100});
    engine::Object& about =
        kit::Box(content, "Description", {0.5f, 0}, {500, 80}, {0.5f, 0}, {0, 190});
    menu.textDescription = &kit::Label(about, "", 30, engine::TextAlign::Center, kit::kInk, 0);
    menu.textDescription->style.wrap = true;
    const kit::Capsule remain = kit::MakeCapsule(content, "TimeLeft", "icons/hud_speed", {0.5f, 0},
                                                 {260, 52}, {0.5f, 0}, {14, 280});
    menu.textRemain = &remain.text;
}

// Buy with gems (the first one free) or watch an ad; both add the same time.
void BuildButtons(engine::Object& content, game::BoostMenu& menu) {
    // The pivot is the button's top right corner, placed 10 left of the middle; the ad button uses
    // its top left corner 10 right of it. The pair therefore stays 20 apart whatever widths they
    // are given.
    engine::Button& buy = kit::Button(content, "ButtonBuy", kit::Tone::Green, {0.5f, 0}, {236, 124},
                                      "", {1, 0}, {-10, 356});
    engine::Object& duration =
        kit::Box(buy.object(), "Duration", {0.5f, 0}, {210, 44}, {0.5f, 0}, {0, 12});
    menu.textDuration = &kit::Label(duration, "", 30);
    engine::Object& price =
        kit::Box(buy.object(), "Price", {0.5f, 1}, {200, 50}, {0.5f, 1}, {0, -16});
    engine::Object& gem = Icon(price, "Gem", "icons/gems", {0, 0.5f}, {42, 42}, {28, 0});
    // The menu keeps the gem as a separate object from the price text, so the picture can be
    // changed or hidden without touching the amount.
    menu.buyIcon = &gem;
    engine::Object& amount =
        kit::Box(price, "Amount", {0.5f, 0.5f}, {130, 50}, {0.5f, 0.5f}, {22, 0});
    menu.textPrice = &kit::Label(amount, "", 36);
    buy.onClick.push_back([&menu] { menu.Buy(); });
    menu.buttonBuy = &buy;

    engine::Button& ad = WatchButton(content, {0.5f, 0}, {236, 124}, {0, 0}, {10, 356});
    // Two lines beside the mark, as large as the buy button's captions rather than a shout.
    ButtonLabel(ad).style.size = 34;
    ad.onClick.push_back([&menu] { menu.ShowAd(); });
    menu.buttonAd = &ad;
}

// A mark for each boost ad towards the bonus, the bonus's gems and its claim button.
void BuildBonusRow(engine::Object& content, game::BoostMenu& menu) {
    engine::Object& row = kit::Row(content, "BonusRow", 190);
    // The row's own placement is replaced: it is anchored to one point at the top centre, where
    // sizeDelta is the actual size, and starts 506 down, below the buttons that end at 356 + 124 =
    // 480.
    auto* rect = row.GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.5f, 0});
    rect->pivot = {0.5f, 0};
    rect->sizeDelta = {520, 190};
    rect->anchoredPosition = {0, 506};
    engine::Object& caption = kit::Box(row, "Caption", {0.5f, 0}, {480, 40}, {0.5f, 0}, {0, 12});
    Caption(caption, "boost.bonus_caption", "Watch 4 boost ads for a bonus", 26,
            engine::TextAlign::Center, kit::kInk, 0);
    // Four marks of 70 with three gaps of 22 make 346. The first centre is at -173 + 35 = -138 and
    // each next one is 92 further: -46, 46 and 138, evenly spread about the anchor.
    const float width = kMarks * kMark.x + (kMarks - 1) * kMarkGap;
    for (int i = 0; i < kMarks; ++i) {
        const float x = -width / 2 + kMark.x / 2 + static_cast<float>(i) * (kMark.x + kMarkGap);
        // The anchor at 0.36 of the row's 520 shifts the marks left of centre. They cover about 14
        // to 360, which leaves room for the bonus box at 374 to 504.
        engine::Object& mark =
            kit::Box(row, fmt::format("Mark_{}", i), {0.36f, 0}, kMark, {0.5f, 0}, {x, 62});
        kit::Picture(mark, "ui/mark_off");
        engine::Object& on = kit::Fill(mark, "On");
        kit::Picture(on, "ui/mark_on");
        // The lit picture lies over the unlit one and starts hidden, so showing it is enough to
        // light a mark. The list follows the marks from left to right, so its index is the mark's
        // number.
        menu.progressActiveObjects.push_back(&Hidden(on));
    }
    engine::Object& bonus = kit::Box(row, "Bonus", {1, 0}, {130, 70}, {1, 0}, {-16, 62});
    Icon(bonus, "Gem", "icons/gems_few", {0, 0.5f}, {56, 56}, {30, 0});
    engine::Object& amount = kit::Box(bonus, "Amount", {1, 0.5f}, {70, 50}, {1, 0.5f}, {0, 0});
    menu.textBonusReward = &kit::Label(amount, "", 36, engine::TextAlign::Left, kit::kInk, 0);
    // The claim button hangs on the popup's content and not on the row, placed from the bottom
    // edge. It starts hidden, and the menu gets its whole object so that it can show it.
    engine::Button& claim = kit::Button(content, "ButtonClaim", kit::Tone::Green, {0.5f, 1},
                                        {300, 90}, "", {0.5f, 1}, {0, -6});
    engine::Object& label = kit::Fill(claim.object(), "Label", 10);
    Caption(label, "boost.claim_bonus", "Claim Bonus", 36);
    claim.onClick.push_back([&menu] { menu.ClaimBonus(); });
    menu.buttonClaim = &Hidden(claim.object());
}

}  // namespace

void BuildBoostMenu(engine::Scene& scene, engine::Object& canvas) {
    const kit::PopupFrame frame = kit::MakePopupFrame(canvas, "PopupBoost", "Boost", kSize);
    frame.title.object().AddComponent<game::Translator>().textValue = "boost.title";
    auto& menu = frame.root.AddComponent<game::BoostMenu>();
    ClosesPopup(frame.close, menu);
    BuildHeader(frame.content, menu);
    BuildButtons(frame.content, menu);
    BuildBonusRow(frame.content, menu);
    // The menu is complete by now, with its texts, marks and buttons set, before the manager can
    // reach it.
    if (auto* popups = hud::FindInScene<game::PopupManager>(scene)) popups->popupBoost = &menu;
}

}  // namespace scenes::ads
