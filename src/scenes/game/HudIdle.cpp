/*
 * Builds the HUD for the time between waves: the upgrade bar along the bottom, a column of menu
 * buttons on the left, and the start button with the wave's number. Presses in the bar and the
 * column go to the UIMainHud on the canvas, while the start press goes to a WaveSetter. That
 * UIMainHud and the managers' EnemyUIManager must exist before BuildIdleLayout runs. The object
 * names are a contract too: BuildProgression finds these buttons by paths such as
 * Canvas/LeftIdle/ButtonQuests, and a renamed one would silently lose its badge.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/data/Translator.h"
#include "game/hud/EnemyUIManager.h"
#include "game/hud/PanelHelpers.h"
#include "game/hud/UIMainHud.h"
#include "game/hud/WaveSetter.h"
#include "game/services/ButtonSoundPlayer.h"
#include "game/world/GameManager.h"
#include "scenes/game/Hud.h"
#include "scenes/game/HudFind.h"
#include "scenes/kit/Kit.h"

#include <array>

namespace scenes::hud {
namespace {

constexpr glm::vec2 kSideButton{104, 112};
// Six buttons and five gaps take 6 * 108 + 5 * 5 = 673 of the bar's 700, so a seventh does not fit
// at this size.
constexpr glm::vec2 kBarButton{108, 112};
constexpr float kBarHeight = 132;
constexpr float kMargin = 14;
constexpr float kSideSpacing = 10;
constexpr float kBarSpacing = 5;

// The start button sits over the wall's health bar, which sits over the bottom bar.
constexpr float kStartBottom = 206;

void BuildStartButton(const Context& context, game::EnemyUIManager& ui) {
    // The wall's bar spans 158 to 196 above the canvas's bottom, so the container starts 10 over
    // it at 206 and ends at 356. Inside, the 48 high capsule and the 96 high button use 144 of the
    // 150.
    engine::Object& container = kit::Box(context.canvas, "ButtonStartContainer", {0.5f, 1},
                                         {340, 150}, {0.5f, 1}, {0, -kStartBottom});
    kit::Animate(container, kit::kPanelMotion);
    container.AddComponent<game::CloseAnimation>();

    engine::Object& next = kit::Box(container, "NextWave", {0.5f, 0}, {210, 48}, {0.5f, 0});
    kit::Picture(next, "ui/capsule_light");
    // "Wave" and its number meet near the middle of the capsule.
    engine::Object& word = kit::Box(next, "Caption", {0, 0.5f}, {110, 40}, {1, 0.5f}, {128, 0});
    kit::Label(word, "Wave", 28, engine::TextAlign::Right, kit::kInk, 0);
    word.AddComponent<game::Translator>().textValue = "main.wave";
    engine::Object& number = kit::Box(next, "Number", {0, 0.5f}, {70, 40}, {0, 0.5f}, {136, 0});
    // One label with two writers: the WaveSetter and the GameManager both receive its address, so
    // a replacement has to be given to both.
    auto& label = kit::Label(number, "", 30, engine::TextAlign::Left, kit::kInk, 0);
    auto& setter = next.AddComponent<game::WaveSetter>();
    setter.waveText = &label;
    setter.nextWave = true;
    // The level's set-up writes the restored wave here; the setter only counts on its enabling.
    if (auto* game = FindInScene<game::GameManager>(context.scene)) game->wave = &label;

    engine::Button& start =
        kit::IconButton(container, "ButtonStartWave", kit::Tone::Green, "icons/hud_start_wave",
                        {0.5f, 1}, {300, 96}, "", {0.5f, 1});
    // The button is made without a caption and its icon is then moved to the left, which leaves
    // room for the larger caption added below.
    auto* startIcon = start.object().FindChild("Icon")->GetComponent<engine::RectTransform>();
    startIcon->SetAnchors({0, 0.46f});
    startIcon->anchoredPosition = {50, 0};
    // The box is centred at 150 + 36 = 186 and spans 91 to 281 of the button's 300, to the right
    // of the icon's place at 50.
    engine::Object& caption =
        kit::Box(start.object(), "Label", {0.5f, 0.46f}, {190, 60}, {0.5f, 0.5f}, {36, 0});
    kit::Label(caption, "START", 44);
    caption.AddComponent<game::Translator>().textValue = "main.start";
    // The setter sits on the NextWave capsule, not on this button, so both must live as long as
    // the container that holds them.
    start.onClick.push_back([&setter] { setter.StartWave(); });

    // The bottom pivot and the -8 lift the tip above the container's top edge, outside its box. As
    // a child it still moves and hides with the container.
    engine::Object& tip =
        kit::Box(container, "StartWaveToolTip", {0.5f, 0}, {380, 64}, {0.5f, 1}, {0, -8});
    kit::Picture(tip, "ui/tooltip");
    engine::Object& tipText = kit::Fill(tip, "Text", 10);
    kit::Label(tipText, "Build a tower on a free slot", 26, engine::TextAlign::Center, kit::kInk,
               0);
    tipText.AddComponent<game::Translator>().textValue = "main.build_tip";
    tip.SetActive(false);

    // The container stays active, as do the side column and the upgrade bar: the idle layout
    // starts shown and the battle widgets start hidden.
    ui.buttonSpawn = &container;
    ui.buttonStartWave = &start;
    ui.startWaveToolTip = &tip;
}

// While boost time is left the boost button counts it down in place of its caption; a dot calls
// for the free first boost.
void BuildBoostTimer(engine::Object& button) {
    // Two units narrower than the button on either side (104 - 4 = 100) and set along its bottom,
    // where the caption is.
    engine::Object& timer =
        kit::Box(button, "Timer", {0.5f, 1}, {kSideButton.x - 4, 36}, {0.5f, 1}, {0, -4});
    kit::Picture(timer, "ui/capsule");
    kit::Label(kit::Fill(timer, "Text", 4), "", 24, engine::TextAlign::Center,
               engine::Color::Rgb(0xffd23f), 2);
    timer.SetActive(false);
    kit::AlertDot(button, {1, 0}).SetActive(false);
}

// The menus that matter only between waves, down the left edge.
void BuildSideMenu(const Context& context, game::EnemyUIManager& ui) {
    auto* hud = context.canvas.GetComponent<game::UIMainHud>();
    // The height is four buttons with a gap each, 4 * (112 + 10) = 488. The 4 is written by hand,
    // so a fifth entry in the table below needs it raised.
    engine::Object& side =
        kit::Box(context.canvas, "LeftIdle", {0, 0},
                 {kSideButton.x, 4 * (kSideButton.y + kSideSpacing)}, {0, 0}, {kMargin, 250});
    kit::Animate(side, kit::kPanelMotion);
    side.AddComponent<game::CloseAnimation>();
    // Buttons show as their features unlock; those shown close up from the top.
    auto& column = side.AddComponent<engine::LayoutGroup>();
    column.kind = engine::LayoutGroup::Kind::Column;
    column.spacing = kSideSpacing;
    struct Entry {
        const char* name;
        const char* icon;
        const char* caption;
        // A pointer to the handler lets one loop wire the whole table; the call goes through the
        // hud captured with it.
        void (game::UIMainHud::*open)();
    };
    const std::array entries{
        Entry{"ButtonQuests", "icons/hud_quests", "Quests", &game::UIMainHud::OpenQuests},
        Entry{"ButtonBoost", "icons/hud_boost", "Boost", &game::UIMainHud::OpenBoostMenu},
        Entry{"ButtonMap", "icons/hud_map", "Map", &game::UIMainHud::OpenMap},
        Entry{"ButtonDaily", "icons/hud_daily", "Daily", &game::UIMainHud::OpenDaily},
    };
    for (const Entry& entry : entries) {
        engine::Button& button = kit::IconButton(side, entry.name, kit::Tone::Blue, entry.icon,
                                                 {0, 0}, kSideButton, entry.caption, {0, 0});
        // The pointer is copied into the handler because the entry belongs to a local table that
        // is gone by the time of a press.
        button.onClick.push_back([hud, open = entry.open] { (hud->*open)(); });
    }
    // The name must match the table's entry, since the result of the search is dereferenced
    // unchecked.
    BuildBoostTimer(*side.FindChild("ButtonBoost"));
    ui.leftIdle = &side;
}

// The upgrade bar along the bottom; the tutorial points at the workers' button's target.
void BuildUpgradeBar(const Context& context) {
    auto* hud = context.canvas.GetComponent<game::UIMainHud>();
    engine::Object& bar = kit::Panel(context.canvas, "LeftMenu", {0.5f, 1}, {700, kBarHeight},
                                     false, {0.5f, 1}, {0, -kMargin});
    // Animate returns the object it was given, now with an Animator; the reference is kept for the
    // GameManager at the end.
    auto& motion = *kit::Animate(bar, kit::kPanelMotion).GetComponent<engine::Animator>();
    bar.AddComponent<game::LeftMenuHelper>();
    // The level and merge buttons join the row as they unlock; the row stays centred.
    auto& row = bar.AddComponent<engine::LayoutGroup>();
    row.kind = engine::LayoutGroup::Kind::Row;
    row.spacing = kBarSpacing;
    row.childAlignment = engine::ChildAlignment::MiddleCenter;
    struct Entry {
        const char* name;
        kit::Tone tone;
        const char* icon;
        const char* caption;
        const char* key;  // of the caption's translations
        // An entry sets either this or the category and leaves the other null. The wall, level and
        // merge buttons call a method of their own, while the first three share OpenUpgrade and
        // differ in its argument.
        void (game::UIMainHud::*open)();
        const char* category;  // of the upgrade menu
    };
    const std::array entries{
        Entry{"ButtonUpgradeWorkers", kit::Tone::Blue, "icons/hud_armory", "Armory",
              "upgrade.tab.armory", nullptr, "armory"},
        Entry{"ButtonUpgradeTowers", kit::Tone::Blue, "icons/hud_towers", "Towers",
              "upgrade.tab.tower", nullptr, "tower"},
        Entry{"ButtonUpgradeDrones", kit::Tone::Blue, "icons/drones", "Drones",
              "upgrade.tab.drones", nullptr, "drones"},
        Entry{"ButtonUpgradeWall", kit::Tone::Blue, "icons/wall_hp", "Wall", "upgrade.wall.title",
              &game::UIMainHud::OpenWallUpgrade, nullptr},
        Entry{"ButtonTowerLevel", kit::Tone::Blue, "icons/tower_start_level", "Level", "main.level",
              &game::UIMainHud::OpenTowerLevelup, nullptr},
        Entry{"ButtonAutoMerge", kit::Tone::Gold, "icons/hud_auto_merge", "Merge", "main.merge",
              &game::UIMainHud::AutoMergeTowers, nullptr},
    };
    for (const Entry& entry : entries) {
        engine::Button& button = kit::IconButton(bar, entry.name, entry.tone, entry.icon, {0, 0.5f},
                                                 kBarButton, entry.caption, {0, 0.5f});
        button.object().GetComponent<game::ButtonSoundPlayer>()->sideMenu = true;
        // Relies on IconButton naming its caption child "Label", the name that BindAutoMerge also
        // looks up to switch the merge button's caption.
        button.object().FindChild("Label")->AddComponent<game::Translator>().textValue = entry.key;
        kit::Box(button.object(), "Target", {0.5f, 0}, {10, 10});
        if (entry.open) button.onClick.push_back([hud, open = entry.open] { (hud->*open)(); });
        // The category becomes a string owned by the handler, so that a press does not build it
        // anew.
        if (entry.category)
            button.onClick.push_back(
                [hud, category = std::string(entry.category)] { hud->OpenUpgrade(category); });
    }
    // These buttons work without a GameManager too; then the bar and its motion are just not
    // handed on.
    if (auto* game = FindInScene<game::GameManager>(context.scene)) {
        game->leftMenu = &bar;
        game->animatorLeftMenu = &motion;
    }
}

}  // namespace

// The three builders are independent of one another, but they have to finish before
// BuildProgression, which binds the finished buttons.
void BuildIdleLayout(const Context& context) {
    auto& ui = *context.managers.GetComponent<game::EnemyUIManager>();
    BuildUpgradeBar(context);
    BuildSideMenu(context, ui);
    BuildStartButton(context, ui);
}

}  // namespace scenes::hud
