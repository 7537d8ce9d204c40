/*
 * Builds the battle half of the game HUD: the footer, the wall's health bar, the wave indicator,
 * the speed button, the ammo refill offer and two banners. BuildBattleLayout takes the
 * EnemyUIManager from the managers object, which must already carry it, and passes it to the
 * builders that have something to register there. The refill offer and the wall's bar are bound
 * instead to the GameManager and WallManager found in the scene, and stay unbound when there is
 * none. Apart from the wall's bar, the widgets are left inactive, so that game code shows them
 * when they are due.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/data/Translator.h"
#include "game/hud/AmmoRefill.h"
#include "game/hud/ButtonTime.h"
#include "game/hud/EnemyUIManager.h"
#include "game/hud/PanelHelpers.h"
#include "game/hud/WaveSetter.h"
#include "game/wall/WallManager.h"
#include "game/world/GameManager.h"
#include "scenes/game/Hud.h"
#include "scenes/game/HudFind.h"
#include "scenes/kit/Kit.h"

namespace scenes::hud {
namespace {

constexpr float kMargin = 14;
// The footer's top lies 14 + 132 = 146 above the canvas's bottom, so the wall's bar at 158 clears
// it by 12; change one and the other has to follow.
constexpr float kFooterHeight = 132;
constexpr float kWallBarBottom = 158;  // above the bottom bar
// The speed button is 96 high and reaches 160 + 96 = 256; the refill offer starts 110 above this
// line, at 270, which leaves a gap of 14.
constexpr float kSpeedBottom = 160;

// Hands the object back, so that a builder can hide it and store its address in one expression.
engine::Object& Hidden(engine::Object& object) {
    object.SetActive(false);
    return object;
}

// A closing panel hides itself when its motion ends.
void Closes(engine::Object& panel, const char* motion) {
    kit::Animate(panel, motion);
    panel.AddComponent<game::CloseAnimation>();
}

// "Wave 12" at the top, with the zombies left and the kills below it.
void BuildWaveIndicator(const Context& context, game::EnemyUIManager& ui) {
    engine::Object& indicator =
        kit::Box(context.canvas, "WaveIndicator", {0.5f, 0}, {300, 130}, {0.5f, 0}, {0, 100});
    Closes(indicator, kit::kPanelMotion);
    engine::Object& plate = kit::Box(indicator, "Plate", {0.5f, 0}, {250, 62}, {0.5f, 0});
    kit::Picture(plate, "ui/capsule_light");
    // Centred at 36 and 60 wide, the icon ends at 66, where the caption's box begins (166 - 100).
    // The number starts at 176, 10 past the caption's right edge.
    engine::Object& icon = kit::Box(plate, "Icon", {0, 0.5f}, {60, 60}, {0.5f, 0.5f}, {36, -2});
    kit::Picture(icon, "icons/zombie").preserveAspect = true;
    // "Wave" and its number meet in the middle, so that "Wave 1" reads as one word pair.
    engine::Object& word = kit::Box(plate, "Caption", {0, 0.5f}, {100, 44}, {1, 0.5f}, {166, 0});
    kit::Label(word, "Wave", 32, engine::TextAlign::Right, kit::kInk, 0);
    word.AddComponent<game::Translator>().textValue = "main.wave";
    engine::Object& number = kit::Box(plate, "Number", {0, 0.5f}, {70, 44}, {0, 0.5f}, {176, 0});
    auto& setter = indicator.AddComponent<game::WaveSetter>();
    setter.waveText = &kit::Label(number, "", 34, engine::TextAlign::Left, kit::kInk, 0);
    setter.nextWave = true;

    const kit::Capsule left = kit::MakeCapsule(indicator, "ZombieCounter", "icons/zombie",
                                               {0.5f, 1}, {136, 42}, {1, 1}, {-6, 0});
    // Animate gives the counter its Animator, so it has to run before GetComponent reads it below.
    kit::Animate(left.root, kit::kPulseMotion);
    const kit::Capsule kills = kit::MakeCapsule(indicator, "Kills", "icons/headshots", {0.5f, 1},
                                                {136, 42}, {0, 1}, {6, 0});
    // The capsules are locals, but their members refer to objects in the scene, so these addresses
    // outlive this function.
    ui.enemyText = &left.text;
    ui.animatorEnemy = left.root.GetComponent<engine::Animator>();
    ui.textEnemyKilled = &kills.text;
    ui.waveIndicator = &Hidden(indicator);
}

// A ribbon across the field that shows and leaves by itself.
engine::Object& Banner(const Context& context, const std::string& name, const std::string& text,
                       float size) {
    engine::Object& banner =
        kit::Box(context.canvas, name, {0.5f, 0.32f}, {520, 112}, {0.5f, 0.5f});
    kit::Picture(banner, "ui/popup_ribbon");
    engine::Object& caption = kit::Fill(banner, "Text", 18);
    kit::Label(caption, text, size);
    Closes(banner, kit::kBannerMotion);
    return Hidden(banner);
}

// The start banner is made with an empty text and then split: its caption is narrowed to the left
// part and a number box is added on the right. The clear banner is used as Banner returns it.
void BuildBanners(const Context& context, game::EnemyUIManager& ui) {
    engine::Object& start = Banner(context, "WaveStart", "", 58);
    // "Wave" and the number of the wave that begins.
    auto* caption = start.FindChild("Text")->GetComponent<engine::RectTransform>();
    // The ribbon is 520 wide, so the split falls at 0.58 * 520, about 302, and the number starts 4
    // past it. The number's anchor repeats the 0.58 and must move with this one.
    caption->anchorMax = {0.58f, 1};
    start.FindChild("Text")->GetComponent<engine::Text>()->SetText("Wave");
    start.FindChild("Text")->AddComponent<game::Translator>().textValue = "main.wave";
    engine::Object& number =
        kit::Box(start, "Number", {0.58f, 0.5f}, {150, 80}, {0, 0.5f}, {4, -4});
    auto& setter = start.AddComponent<game::WaveSetter>();
    setter.waveText = &kit::Label(number, "", 64, engine::TextAlign::Left);
    setter.nextWave = true;
    // Right alignment keeps a short translation of the word next to the number.
    start.FindChild("Text")->GetComponent<engine::Text>()->style.align = engine::TextAlign::Right;
    ui.waveStart = &start;
    ui.waveClear = &Banner(context, "WaveClear", "Wave cleared!", 50);
}

void BuildFooter(const Context& context, game::EnemyUIManager& ui) {
    // The same 700 by 132 strip as the idle layout's LeftMenu bar, so the wall's bar fits above
    // either of them.
    engine::Object& footer = kit::Panel(context.canvas, "Footer", {0.5f, 1}, {700, kFooterHeight},
                                        false, {0.5f, 1}, {0, -kMargin});
    Closes(footer, kit::kPanelMotion);
    kit::Fill(footer, "PowerupsBattle", 12);
    ui.footer = &Hidden(footer);
}

void BuildSpeedButton(const Context& context, game::EnemyUIManager& ui) {
    engine::Button& button = kit::Button(context.canvas, "ButtonTime", kit::Tone::Gold, {1, 1},
                                         {100, 96}, "", {1, 1}, {-20, -kSpeedBottom});
    // The two boxes meet near the button's middle: the "x" ends at 50 - 6 = 44 and the digits
    // start at 50 - 8 = 42 of 100.
    engine::Object& times =
        kit::Box(button.object(), "Times", {0.5f, 0.46f}, {30, 40}, {1, 0.5f}, {-6, 4});
    kit::Label(times, "x", 30, engine::TextAlign::Right);
    engine::Object& value =
        kit::Box(button.object(), "Text", {0.5f, 0.46f}, {44, 56}, {0, 0.5f}, {-8, 0});
    auto& speed = button.object().AddComponent<game::ButtonTime>();
    speed.textTimeModifier = &kit::Label(value, "1", 46, engine::TextAlign::Left);
    // The capture refers to the component itself, not to this local name, and the component sits
    // on the same button that holds the handler.
    button.onClick.push_back([&speed] { speed.OnClick(); });
    ui.buttonTime = &speed;
    Hidden(button.object());
}

void BuildRefillOffer(const Context& context) {
    engine::Button& button = kit::Button(context.canvas, "AmmoRefill", kit::Tone::Gold, {1, 1},
                                         {156, 112}, "", {1, 1}, {-20, -kSpeedBottom - 110});
    engine::Object& offer = button.object();
    kit::Animate(offer, kit::kOfferMotion);
    offer.AddComponent<game::CloseAnimation>();
    auto& refill = offer.AddComponent<game::AmmoRefill>();
    refill.animator = offer.GetComponent<engine::Animator>();
    engine::Object& icon = kit::Box(offer, "Icon", {0, 0.4f}, {56, 56}, {0, 0.5f}, {10, 0});
    kit::Picture(icon, "icons/ammo").preserveAspect = true;
    engine::Object& percent = kit::Box(offer, "Percent", {1, 0.4f}, {84, 44}, {1, 0.5f}, {-10, 0});
    refill.textPercentRefill = &kit::Label(percent, "", 34);
    // Centred 4 above the button's lower edge and 34 high, the price hangs 17 - 4 = 13 below it,
    // down to 270 - 13 = 257, just over the speed button's top at 256.
    const kit::Capsule cost =
        kit::MakeCapsule(offer, "Cost", "icons/gems", {0.5f, 1}, {100, 34}, {0.5f, 0.5f}, {6, -4});
    refill.textCost = &cost.text;
    button.onClick.push_back([&refill] { refill.Refill(); });
    if (auto* game = FindInScene<game::GameManager>(context.scene)) game->ammoRefill = &refill;
    Hidden(offer);
}

// The wall's health, between the layouts; the tutorial points at its target.
void BuildWallHealth(const Context& context) {
    const kit::Bar bar = kit::MakeBar(context.canvas, "WallHealth", "green", {0.5f, 1}, {320, 38},
                                      {0.5f, 1}, {0, -kWallBarBottom});
    kit::Box(bar.root, "TutorialTarget", {0.5f, 0}, {10, 10});
    // Without a WallManager the bar is still drawn, but it is bound to nothing and gets no level
    // badge.
    if (auto* wall = FindInScene<game::WallManager>(context.scene)) {
        wall->wallProgress = &bar.fill;
        wall->wallText = &bar.text;
        // The wall's level sits on the bar's left end, as a tower's sits beside its bar.
        wall->wallCurLevel = &kit::Badge(bar.root, "Level", {0, 0.5f}, "", {0, 0});
    }
}

}  // namespace

// No builder uses another's result. The banners come last and so become the later siblings on the
// canvas, which lie over earlier ones.
void BuildBattleLayout(const Context& context) {
    auto& ui = *context.managers.GetComponent<game::EnemyUIManager>();
    BuildFooter(context, ui);
    BuildWallHealth(context);
    BuildWaveIndicator(context, ui);
    BuildSpeedButton(context, ui);
    BuildRefillOffer(context);
    BuildBanners(context, ui);
}

}  // namespace scenes::hud
