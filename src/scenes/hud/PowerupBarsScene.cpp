/*
 * Builds what a battle shows of its power-ups and wires it to one GamePowerupManager: the bar of
 * cells, the idle list, an indicator for each power-up, the fire rain and the blessing badge.
 * BuildPowerupBattle is the way in. It first registers builders for the parts made on demand, and
 * after that the bars, the manager and the auras hold just template names, so those constants tie
 * both sides together. Explosions, auras, indicators, fire rain and badge start inactive and wait
 * for the game to show them. A rig that can't be built doesn't stop the rest: its part is left out
 * or gets a plain badge.
 */
#include "engine/drawing/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/buildings/BulletExplosion.h"
#include "game/hud/PanelHelpers.h"
#include "game/menus/Powerups.h"
#include "game/menus/PowerupsIdle.h"
#include "game/menus/UIBoosterActive.h"
#include "game/powerups/GamePowerupManager.h"
#include "game/powerups/PowerupAura.h"
#include "scenes/game/HudFind.h"
#include "scenes/kit/Kit.h"
#include "scenes/popups/UpgradeParts.h"
#include "scenes/popups/UpgradeScreens.h"
#include "scenes/templates/Rig.h"

namespace scenes::upgrades {
namespace {

constexpr const char* kCellTemplate = "PowerupCell";
constexpr const char* kEntryTemplate = "PowerupIdleEntry";
constexpr const char* kNukeTemplate = "NukeExplosion";
// Each of these two names serves as the template's key, as the rig that BuildAura loads and as the
// name of the object it creates, so renaming one needs a rig of the new name.
constexpr const char* kDrumsAura = "powerup_drums";
constexpr const char* kFrenzyAura = "powerup_frenzy";
// Five cells fit the bar that BattleContainer makes: 5 * 124 plus four gaps of 10 is 660 of its
// 680, while six would need 794.
constexpr glm::vec2 kCellSize{124, 106};
constexpr glm::vec2 kEntrySize{96, 100};
constexpr float kNukeSeconds = 0.9f;
constexpr float kCameraDepth = 10;  // the camera stands this far before the field

// One look of a battle cell: a button face with the power-up's icon.
engine::Object& CellLook(engine::Object& cell, const std::string& name, const std::string& face,
                         engine::Image*& icon) {
    // The looks of a cell fill the same space, so one at a time is meant to be active. The icon's
    // address goes back through the reference, straight into the component's own field.
    engine::Object& look = kit::Fill(cell, name);
    kit::Picture(look, face, true);
    engine::Object& picture = kit::Box(look, "Icon", {0.5f, 0.46f}, {70, 70});
    icon = &kit::Picture(picture, "");
    icon->preserveAspect = true;
    return look;
}

// A sweep over a look that shows the share of the time left, and the time itself.
void Countdown(engine::Object& look, engine::Image*& fill, engine::Text*& time, float alpha) {
    // Same anchor as the icon in CellLook: move one and the other has to follow, or the sweep no
    // longer sits on the icon.
    engine::Object& sweep = kit::Box(look, "Fill", {0.5f, 0.46f}, {84, 84});
    fill = &kit::Picture(sweep, "ui/badge_round");
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::FillMethod::Radial;
    fill->alpha = alpha;
    engine::Object& text = kit::Box(look, "Time", {0.5f, 1}, {110, 34}, {0.5f, 1}, {0, -2});
    time = &kit::Label(text, "", 26);
}

// Builds one cell of the battle bar, with a look for each of its four states. Order matters
// inside: CellLook fills in the state and icon pointers, and the Countdown, alpha and lock lines
// dereference them right after. Which look shows is not chosen here.
engine::Object& BuildCell(engine::Scene&, engine::Object* parent) {
    engine::Object& root = kit::Box(*parent, "PowerupCell", {0, 0}, kCellSize);
    auto& cell = root.AddComponent<game::PowerupCell>();
    cell.button = &kit::Pressable(root);
    // The reference stays good because the component sits on the same object as the button that
    // calls it.
    cell.button->onClick.push_back([&cell] { cell.Buy(); });
    cell.stateNormal = &CellLook(root, "Normal", "ui/button_blue", cell.iconNormal);
    cell.stateActive = &CellLook(root, "Active", "ui/button_green", cell.iconActive);
    Countdown(*cell.stateActive, cell.progressFill, cell.textTime, 0.35f);
    cell.stateCooldown = &CellLook(root, "Cooldown", "ui/button_grey", cell.iconCooldown);
    Countdown(*cell.stateCooldown, cell.progressFillCooldown, cell.textCooldownTime, 0.55f);
    cell.iconCooldown->alpha = 0.6f;
    cell.stateDisabled = &CellLook(root, "Disabled", "ui/button_grey", cell.iconDisabled);
    cell.iconDisabled->alpha = 0.4f;
    engine::Object& lock = kit::Box(*cell.stateDisabled, "Lock", {1, 0}, {40, 40}, {1, 0}, {-4, 4});
    kit::Picture(lock, "ui/lock").preserveAspect = true;
    return root;
}

// Builds one entry of the idle list. It works like a battle cell with two looks, but a press opens
// the detail instead of buying.
engine::Object& BuildEntry(engine::Scene&, engine::Object* parent) {
    engine::Object& root = kit::Box(*parent, "PowerupIdle", {0, 0}, kEntrySize);
    auto& entry = root.AddComponent<game::PowerupIdle>();
    entry.button = &kit::Pressable(root);
    entry.button->onClick.push_back([&entry] { entry.ShowDetail(); });
    entry.stateUnlocked = &CellLook(root, "Unlocked", "ui/button_blue", entry.iconUnlocked);
    entry.stateLocked = &CellLook(root, "Locked", "ui/button_grey", entry.iconLocked);
    entry.iconLocked->alpha = 0.5f;
    // The price hangs under the locked look, so it disappears together with it once the entry
    // shows as unlocked.
    const kit::Capsule price = kit::MakeCapsule(*entry.stateLocked, "Cost", "icons/coins",
                                                {0.5f, 1}, {96, 30}, {0.5f, 0.5f}, {4, -4});
    entry.textCost = &price.text;
    return root;
}

// Builds one explosion. The timer goes on the root and not on the rig, so an explosion whose rig
// is missing still has its hideTime of 0.9 seconds and can end like the others.
engine::Object& BuildNuke(engine::Scene& scene, engine::Object* parent) {
    engine::Object& root = scene.CreateObject(kNukeTemplate, parent);
    if (engine::Object* blast = BuildRig(scene, root, "nuke_explosion", "Blast"))
        SetRigLayer(*blast, engine::FieldLayer::Effects);
    root.AddComponent<game::BulletExplosion>().hideTime = kNukeSeconds;
    root.SetActive(false);
    return root;
}

// An effect a tower wears while a power-up works on it.
engine::Object& BuildAura(engine::Scene& scene, engine::Object* parent, const char* rig) {
    // The rig's name is also the object's name. Without the rig the root is still returned, as an
    // effect with nothing to see, so callers get an object either way.
    engine::Object& root = scene.CreateObject(rig, parent);
    if (engine::Object* look = BuildRig(scene, root, rig, "Look"))
        SetRigLayer(*look, engine::FieldLayer::Effects);
    root.SetActive(false);
    return root;
}

// Has to run before anything asks for one of these templates by name, which is why
// BuildPowerupBattle starts with it.
void RegisterTemplates() {
    engine::World& world = engine::World::Get();
    world.RegisterTemplate(kCellTemplate, BuildCell);
    world.RegisterTemplate(kEntryTemplate, BuildEntry);
    world.RegisterTemplate(kNukeTemplate, BuildNuke);
    for (const char* rig : {kDrumsAura, kFrenzyAura})
        world.RegisterTemplate(
            rig, [rig](engine::Scene& scene, engine::Object* parent) -> engine::Object& {
                // The builder runs long after the loop has ended, so it keeps its own copy of the
                // pointer. The text behind it is a constant and lives for the whole run.
                return BuildAura(scene, parent, rig);
            });
}

engine::LayoutGroup& Line(engine::Object& object, float spacing) {
    auto& layout = object.AddComponent<engine::LayoutGroup>();
    layout.kind = engine::LayoutGroup::Kind::Row;
    layout.spacing = spacing;
    layout.childAlignment = engine::ChildAlignment::MiddleCenter;
    return layout;
}

// The idle list sits down the right edge, across from the side menu.
engine::Object& IdleContainer(const Context& context) {
    // A column already on the canvas is used with the layout it has; the layout below is added
    // just to a column made here.
    if (engine::Object* found = context.canvas.FindChild("PowerupsIdle")) return *found;
    // Room for five entries: 5 * (100 + 10) is 550, and five entries with four gaps take 540.
    engine::Object& column = kit::Box(context.canvas, "PowerupsIdle", {1, 0},
                                      {kEntrySize.x, 5 * (kEntrySize.y + 10)}, {1, 0}, {-14, 250});
    auto& layout = column.AddComponent<engine::LayoutGroup>();
    layout.kind = engine::LayoutGroup::Kind::Column;
    layout.spacing = 10;
    return column;
}

engine::Object& BattleContainer(const Context& context) {
    // The place in the footer comes first; otherwise the bar hangs from the canvas itself. Both
    // get their row layout from BuildPowerupBattle, unlike the idle column.
    if (engine::Object* found = context.canvas.Find("Footer/PowerupsBattle")) return *found;
    return kit::Box(context.canvas, "PowerupsBattle", {0.5f, 1}, {680, 112}, {0.5f, 1}, {0, -24});
}

// What shows that a power-up is at work: auras on the towers, a shock wave over the field, or a
// badge over the interface for those whose work shows on the zombies themselves.
engine::Object& Indicator(const Context& context, engine::Object& holder, engine::Object& camera,
                          const std::string& id, int slot) {
    // Still null after the branches for an id that has none and for an EMP rig that could not be
    // built; both then get the badge.
    engine::Object* shown = nullptr;
    if (id == "battle_drums" || id == "tower_frenzy") {
        // This object has no picture of its own. It carries the name of the template for the aura,
        // one of the two that RegisterTemplates has filed.
        shown = &context.scene.CreateObject("Powerup_" + id, &holder);
        shown->AddComponent<game::PowerupAura>().effectTemplate =
            id == "battle_drums" ? kDrumsAura : kFrenzyAura;
    } else if (id == "zombie_emp") {
        shown = BuildRig(context.scene, camera, "powerup_emp", "Powerup_" + id);
        if (shown) {
            // As a child of the camera it moves with the view, and the depth puts it on the
            // field's plane.
            shown->SetLocalPosition({0, 0, kCameraDepth});
            SetRigLayer(*shown, engine::FieldLayer::Overlay);
        }
    }
    if (!shown) {
        // Badges run leftwards from the right edge in steps of 78, 70 for the badge and 8 between:
        // slot 0 sits at -14, slot 2 at -170. The slot is the index among all indicators, so those
        // shown in another way leave their place empty.
        shown = &kit::Box(context.canvas, "Powerup_" + id, {1, 0}, {70, 70}, {1, 0},
                          {-14 - 78 * static_cast<float>(slot), 196});
        kit::Picture(*shown, "ui/glow");
        kit::Picture(kit::Fill(*shown, "Icon", 12), "icons/" + id).preserveAspect = true;
    }
    shown->SetActive(false);
    return *shown;
}

}  // namespace

void BuildPowerupBattle(const Context& context) {
    RegisterTemplates();
    engine::Object& holder = context.scene.CreateObject("PowerupManager");
    auto& manager = holder.AddComponent<game::GamePowerupManager>();
    manager.nukeExplosion = {kNukeTemplate};
    manager.nukeContainer = &context.scene.CreateObject("Nukes");

    engine::Object& battle = BattleContainer(context);
    Line(battle, 10);
    kit::Animate(battle, kit::kPanelMotion);
    battle.AddComponent<game::CloseAnimation>();
    auto& bar = battle.AddComponent<game::Powerups>();
    bar.entryTemplate = kCellTemplate;
    manager.powerups = &bar;
    manager.containerPowerupsBattle = &battle;

    engine::Object& idle = IdleContainer(context);
    kit::Animate(idle, kit::kPanelMotion);
    idle.AddComponent<game::CloseAnimation>();
    auto& list = idle.AddComponent<game::PowerupsIdle>();
    list.entryTemplate = kEntryTemplate;
    manager.powerupsIdle = &list;
    manager.containerPowerupIdle = &idle;

    // Without a camera the effects of the view hang from the manager's object instead, so the code
    // below needs no null check.
    auto* camera = hud::FindInScene<engine::Camera>(context.scene);
    engine::Object& view = camera ? camera->object() : holder;
    // The manager finds an indicator by its index, so powerupGame and kIndicatorIds must keep the
    // same order, and the ids must be at least as many as the slots.
    for (std::size_t i = 0; i < manager.powerupGame.size(); ++i)
        manager.powerupGame[i] = &Indicator(
            context, holder, view, game::GamePowerupManager::kIndicatorIds[i], static_cast<int>(i));

    // With no rig, manager.fireRain is not set here, so code that uses it has to allow for that.
    if (engine::Object* fire = BuildRig(context.scene, view, "fire_rain", "FireRain")) {
        fire->SetLocalPosition({0, 0, kCameraDepth});
        SetRigLayer(*fire, engine::FieldLayer::Overlay);
        auto& rain = fire->AddComponent<game::FireRain>();
        rain.animator = RigAnimator(*fire);
        fire->SetActive(false);
        manager.fireRain = fire;
    }

    // The blessing of the wave, under the wave indicator.
    engine::Object& badge =
        kit::Box(context.canvas, "BlessingActive", {0, 0}, {96, 96}, {0, 0}, {14, 250});
    kit::Picture(badge, "ui/icon_tile");
    auto& active = badge.AddComponent<game::UIBoosterActive>();
    active.icon = &kit::Picture(kit::Fill(badge, "Icon", 12), "");
    active.icon->preserveAspect = true;
    // Must come before the next line, which looks for the Animator on the badge.
    kit::Animate(badge, kBadgeMotion);
    active.animator = badge.GetComponent<engine::Animator>();
    badge.SetActive(false);
    manager.boosterActive = &active;
}

}  // namespace scenes::upgrades
