/*
 * Builds the screen shown when the wall falls: a lead line, a row of three bonuses earned by ads,
 * a notice for when no ads are ready, and the buttons to retry or go on. Several parts share the
 * same place and differ only in which is active, so this code sets the starting state and gives
 * the screen component their objects to switch. Helpers fill that component piece by piece, so it
 * is created before they run. Unlike a popup held by the popup manager, the finished screen goes
 * to the enemy UI manager.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/data/Translator.h"
#include "game/hud/EnemyUIManager.h"
#include "game/menus/RewardCell.h"
#include "game/menus/UIPopupGameOver.h"
#include "scenes/game/HudFind.h"
#include "scenes/kit/Kit.h"
#include "scenes/popups/RewardPopups.h"

namespace scenes::rewards {
namespace {

constexpr glm::vec2 kScreenSize{660, 810};
constexpr glm::vec2 kCellSize{176, 250};
// A step of 192 leaves 16 between cells of 176. Three cells take 2 * 192 + 176 = 560, which fits
// the panel's 592 with 16 to spare on each side, so these sizes need to be changed together.
constexpr float kCellStep = 192;
constexpr glm::vec2 kPanelSize{592, 340};
constexpr float kPanelTop = 76;

// One bonus of the row: waiting, glowing as the next one, or ticked off once collected.
game::RewardCell& BuildBonusCell(engine::Object& panel, int index) {
    // Names count from 1 but the index from 0. Subtracting 1 centres the row: indexes 0, 1 and 2
    // land at -192, 0 and 192.
    engine::Object& card =
        kit::Box(panel, "RewardCell_" + std::to_string(index + 1), {0.5f, 0}, kCellSize, {0.5f, 0},
                 {static_cast<float>(index - 1) * kCellStep, 70});
    kit::Picture(card, "ui/row");
    engine::Object& glow = kit::Fill(card, "Glow");
    kit::Picture(glow, "ui/row_active");
    glow.SetActive(false);
    engine::Object& icon = kit::Box(card, "Icon", {0.5f, 0}, {100, 100}, {0.5f, 0}, {0, 20});
    engine::Image& picture = kit::Picture(icon, "");
    picture.preserveAspect = true;
    // A long name takes two lines rather than shrinking to nothing.
    engine::Object& title = kit::Box(card, "Title", {0.5f, 0}, {148, 60}, {0.5f, 0}, {0, 122});
    engine::Text& titleText = kit::Label(title, "", 28, engine::TextAlign::Center, kit::kInk, 0);
    titleText.style.wrap = true;
    engine::Object& badge = kit::Box(card, "Badge", {0.5f, 1}, {156, 46}, {0.5f, 1}, {0, -14});
    kit::Picture(badge, "ui/capsule");
    // The words keep clear of the capsule's round ends.
    engine::Object& words = kit::Fill(badge, "Text", 6);
    // Only the width is taken in, by 16, so the text keeps the height it got from the fill.
    words.GetComponent<engine::RectTransform>()->sizeDelta.x -= 16;
    engine::Text& badgeText = kit::Label(words, "", 24);
    // The tick is centred 14 inside the card's top right corner. Being 62 wide, it reaches 17 past
    // the edge on purpose of its placement, so the card must not clip it.
    engine::Object& check = kit::Box(card, "Check", {1, 0}, {62, 62}, {0.5f, 0.5f}, {-14, 14});
    kit::Picture(check, "ui/check").preserveAspect = true;
    check.SetActive(false);

    // This has to come before the cell's animator is read from the card below, or the cell would
    // not be given the one that plays the bonus motion.
    kit::Animate(card, kBonusMotion);
    auto& cell = card.AddComponent<game::RewardCell>();
    cell.title = &titleText;
    cell.percentage = &badgeText;
    cell.icon = &picture;
    cell.animator = card.GetComponent<engine::Animator>();
    return cell;
}

// The bonuses that ads buy, with the step reached; or, with no ad ready, a word that there are
// none right now.
void BuildBonuses(engine::Object& content, game::UIPopupGameOver& screen) {
    // The panel runs from 76 to 416 down the content, starting 12 below the lead line, which ends
    // at 64.
    engine::Object& panel =
        kit::Box(content, "Bonus", {0.5f, 0}, kPanelSize, {0.5f, 0}, {0, kPanelTop});
    engine::Object& heading = kit::Box(panel, "Heading", {0, 0}, {380, 48}, {0, 0}, {10, 6});
    kit::Inked(
        Caption(heading, "gameover.bonus", "Watch and fight on", 32, engine::TextAlign::Left));
    const kit::Capsule step =
        kit::MakeCapsule(panel, "Step", "icons/ad_video", {1, 0}, {150, 50}, {1, 0}, {-10, 6});
    screen.bonusStepText = &step.text;
    // The cells are stored from left to right, so the position in the list matches the order on
    // the screen.
    for (int i = 0; i < 3; ++i) screen.rewardCellList.push_back(&BuildBonusCell(panel, i));
    screen.bonusObject = &panel;

    // The notice has the same anchor, size and top as the bonus panel, so either can stand in for
    // the other without moving the rest. It starts hidden, with the panel showing, and the two
    // should not be active together.
    engine::Object& none =
        kit::Box(content, "NoAds", {0.5f, 0}, kPanelSize, {0.5f, 0}, {0, kPanelTop});
    kit::Picture(none, "ui/row");
    engine::Object& icon = Icon(none, "Icon", "icons/ad_video", {0.5f, 0.38f}, {130, 130});
    icon.GetComponent<engine::Image>()->alpha = 0.45f;
    engine::Object& text = kit::Box(none, "Text", {0.5f, 1}, {520, 60}, {0.5f, 1}, {0, -30});
    kit::Inked(Caption(text, "gameover.no_ads", "No bonus videos right now", 32));
    none.SetActive(false);
    screen.noAdsObject = &none;

    // Maps each bonus's key to its picture. A new kind of bonus needs an entry here as well, with
    // the key spelled the same.
    screen.rewardItemIcons = {{"main.repair", "icons/repair"},
                              {"main.refill", "icons/refill"},
                              {"main.firerain", "icons/firerain"}};
}

// Where the ad button was: the fire rain earned by the last ad, waiting for the wave.
void BuildSpecial(engine::Object& content, game::UIPopupGameOver& screen) {
    // Measured up from the bottom, this strip covers 116 to 236 and the ad button 120 to 216, so
    // they overlap and only one may be shown at a time.
    engine::Object& special =
        kit::Box(content, "Special", {0.5f, 1}, {560, 120}, {0.5f, 1}, {0, -116});
    engine::Object& glow = kit::Box(special, "Glow", {0, 0.5f}, {170, 170}, {0.5f, 0.5f}, {80, 0});
    kit::Picture(glow, "ui/glow");
    Icon(special, "Icon", "icons/firerain", {0, 0.5f}, {110, 110}, {80, 0});
    // The text is held to the right edge and covers 170 to 550 of the strip's 560, just clear of
    // the glow, which ends at 165.
    engine::Object& text = kit::Box(special, "Text", {1, 0.5f}, {380, 80}, {1, 0.5f}, {-10, 0});
    kit::Inked(
        Caption(text, "gameover.special.info", "Fire rain is ready!", 36, engine::TextAlign::Left));
    special.SetActive(false);
    screen.specialObject = &special;
}

// The bottom buttons: an ad for the next bonus, and one of retry, continue and the special
// button in the same place. The special button continues the wave with its fire rain.
void BuildButtons(engine::Object& content, game::UIPopupGameOver& screen) {
    // The screen is given whole objects, not the Button components, so that hiding one removes its
    // picture and caption too.
    engine::Button& bonus = PictureButton(content, "ButtonBonus", kit::Tone::Gold, "icons/ad_video",
                                          "gameover.get_bonus", "Get bonus", {0.5f, 1}, {380, 96},
                                          {0.5f, 1}, {0, -120});
    bonus.onClick.push_back([&screen] { screen.OnGetBonusClick(); });
    screen.claimBonusButtonObject = &bonus.object();

    // Retry is the one of the three bottom buttons left active. They are centred on the same spot,
    // 6 above the bottom edge, so when the screen shows another it has to hide this one.
    engine::Button& retry = kit::Button(content, "ButtonRetry", kit::Tone::Red, {0.5f, 1},
                                        {300, 92}, "Retry", {0.5f, 1}, {0, -6});
    Translate(retry, "main.retry");
    retry.onClick.push_back([&screen] { screen.OnRetryClick(); });
    screen.retryButtonObject = &retry.object();

    engine::Button& resume = kit::Button(content, "ButtonContinue", kit::Tone::Green, {0.5f, 1},
                                         {300, 92}, "Continue", {0.5f, 1}, {0, -6});
    Translate(resume, "main.continue");
    resume.onClick.push_back([&screen] { screen.OnContinueClick(); });
    screen.continueButtonObject = &resume.object();
    resume.object().SetActive(false);

    engine::Button& special = kit::Button(content, "ButtonSpecial", kit::Tone::Gold, {0.5f, 1},
                                          {340, 92}, "Fight on!", {0.5f, 1}, {0, -6});
    Translate(special, "gameover.special");
    // This calls the same handler as the continue button, so the handler itself has to tell
    // whether a fire rain is waiting; the click carries no sign of it.
    special.onClick.push_back([&screen] { screen.OnContinueClick(); });
    screen.specialButtonObject = &special.object();
    special.object().SetActive(false);
}

}  // namespace

void BuildGameOver(const Context& context) {
    const kit::PopupFrame frame =
        kit::MakePopupFrame(context.canvas, "PopupGameOver", "Wall down!", kScreenSize);
    auto& screen = frame.root.AddComponent<game::UIPopupGameOver>();
    frame.title.object().AddComponent<game::Translator>().textValue = "gameover.title";
    // The screen is left by retrying or going on, never by closing it.
    frame.close.object().SetActive(false);

    engine::Object& lead =
        kit::Box(frame.content, "Lead", {0.5f, 0}, {560, 50}, {0.5f, 0}, {0, 14});
    kit::Inked(Caption(lead, "gameover.lead", "The zombies broke through!", 34));
    // The three helpers store their parts in the screen and do not depend on each other's results,
    // but the order they run in is the order their objects are added to the content.
    BuildBonuses(frame.content, screen);
    BuildSpecial(frame.content, screen);
    BuildButtons(frame.content, screen);

    // The manager is given the screen last, when its cells, panels and buttons are set. If the
    // scene has no such manager, the screen is built but not linked.
    if (auto* ui = hud::FindInScene<game::EnemyUIManager>(context.scene)) ui->levelEnd = &screen;
}

}  // namespace scenes::rewards
