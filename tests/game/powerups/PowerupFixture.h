/*
 * Builds a battle scene with the power-up manager, its two bars and a set of popups, all wired in
 * code, so tests can run power-ups, blessings and upgrade sales. SetUp registers the row and cell
 * templates and extends extraScene, so that Build adds its objects after the base fixture's. A
 * test then calls Begin, which edits the config, starts the game and fills both bars. The
 * accessors look up live objects through the manager singletons, so they are for use after Begin.
 */
#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/config/Powerup.h"
#include "game/hud/EnemyUIManager.h"
#include "game/hud/IconManager.h"
#include "game/menus/ExpandBarricade.h"
#include "game/menus/ExpandTowers.h"
#include "game/menus/PopupManager.h"
#include "game/menus/PowerupDetail.h"
#include "game/menus/Powerups.h"
#include "game/menus/PowerupsIdle.h"
#include "game/menus/UIBoosterActive.h"
#include "game/menus/UIBoosterSelect.h"
#include "game/menus/UpgradeMenu.h"
#include "game/menus/UpgradePopup.h"
#include "game/menus/UpgradePowerup.h"
#include "game/menus/UpgradeTowerLevel.h"
#include "game/menus/UpgradeTowerPopup.h"
#include "game/menus/UpgradeWall.h"
#include "game/powerups/GamePowerupManager.h"
#include "game/upgrades/UpgradeItemView.h"
#include "game/wall/BaseFixture.h"

namespace poweruptest {

using Json = nlohmann::ordered_json;

/// The base fixture's battle with the power-up manager and its fire overlay, the blessing badge,
/// both power-up bars, and every popup that sells an upgrade, each with plain texts and no
/// motion. Power-ups cost nothing to unlock unless a test says otherwise.
class PowerupTest : public basetest::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        RegisterTemplates();
        // Copied before the reassignment, since the new hook has to call the old one. The new hook
        // also captures this, because Build stores the badge and shop objects in the fixture.
        auto base = extraScene;
        extraScene = [this, base](engine::Scene& scene, engine::Object& managers) {
            base(scene, managers);
            Build(scene, managers);
        };
    }

    // Starts the game with the edited config. The test's edit runs after the costs are set to 0,
    // so it can put a price back. With no argument, edit is an empty function, and it is tested
    // first because calling an empty one throws.
    void Begin(const std::function<void(Json&)>& edit = {}) {
        Start([&edit](Json& json) {
            for (auto& [id, powerup] : json["game_data"]["powerups_v2"].items())
                powerup["cost"] = 0;
            if (edit) edit(json);
        });
        // The bars exist only once Start has built the scene. Until their buttons are created,
        // Cell and Entry have nothing to find.
        Bar().CreateButtons();
        IdleBar().CreateButtons();
    }

    game::GamePowerupManager& Powerups() { return *game::GamePowerupManager::Instance.get(); }
    game::Powerups& Bar() { return *Powerups().powerups; }
    game::PowerupsIdle& IdleBar() { return *Powerups().powerupsIdle; }
    // Finds a battle cell by id among those made by CreateButtons. It throws on an unknown id, so
    // a typo can't pass as a missing effect.
    game::PowerupCell& Cell(const std::string& id) {
        for (game::PowerupCell* cell : Bar().powerups)
            if (cell->id == id) return *cell;
        throw std::out_of_range(id);
    }
    game::PowerupIdle& Entry(const std::string& id) {
        for (game::PowerupIdle* entry : IdleBar().powerups)
            if (entry->id == id) return *entry;
        throw std::out_of_range(id);
    }
    // The id must be one the config holds, since the result of Find is dereferenced directly. The
    // reference leads into the live data, so writing through it changes what the game reads.
    game::Powerup& Record(const std::string& id) { return *Data().gm()->powerupData.Find(id); }
    game::PopupManager& Popups() { return *game::PopupManager::Instance.get(); }
    // Takes a pointer to one of PopupManager's members and casts the popup stored there, as Reward
    // does with popupUpgrade. T has to match the type that Build put into that slot: for an
    // unrelated type dynamic_cast gives null, and there would be nothing to refer to.
    template <typename T>
    T& Popup(game::UIPopup* game::PopupManager::*slot) {
        return *dynamic_cast<T*>(Popups().*slot);
    }
    /// Gives the icon list pictures for these names.
    static void Icons(std::initializer_list<const char*> names) {
        game::IconManager& icons = *game::IconManager::Instance.get();
        for (const char* name : names) icons.icons.push_back({name, std::string("icons/") + name});
        // Entries pushed straight into the list bypass the lookup, so it has to be rebuilt after
        // the last one.
        icons.RebuildLookup();
    }
    game::UpgradePopup& Reward() {
        return Popup<game::UpgradePopup>(&game::PopupManager::popupUpgrade);
    }

    // Writes the level into the save without a purchase, so no price is paid. The key must already
    // have an entry there.
    void SetLevel(const std::string& key, int level) {
        game::UpgradeHelper::FindEntry(Save().upgradeData, key)->level = level;
    }
    int LevelOf(const std::string& key) {
        return game::UpgradeHelper::GetLevel(Save().upgradeData, key);
    }
    // Works from the config and the save together, so it follows both an edit made in Begin and a
    // level set by SetLevel.
    float Value(const std::string& key) {
        return game::UpgradeHelper::GetCurrentValue(*Data().gm(), Save().upgradeData, key, -1);
    }

    // Both pointers are set by Build, so they are null until Start has run the scene hook. The
    // scene owns the objects; tests read or switch their active state directly.
    engine::Object* badgeObject = nullptr;
    engine::Object* shopObject = nullptr;

private:
    // Each template is a function that builds one object under the given parent and returns its
    // root. The names must match the entryTemplate and rowTemplate strings set in Build, or the
    // bars and menus can't find them.
    static void RegisterTemplates() {
        engine::World& world = engine::World::Get();
        world.RegisterTemplate(
            "TestUpgradeRow", [](engine::Scene& scene, engine::Object* parent) -> engine::Object& {
                engine::Object& root = scene.CreateObject("Row", parent);
                auto& row = root.AddComponent<game::UpgradeItemView>();
                row.button = &root.AddComponent<engine::Button>();
                // Captures root and scene by reference, which is fine because the helper is used
                // only while the row is being built.
                const auto text = [&](const char* name) {
                    return &scene.CreateObject(name, &root).AddComponent<engine::Text>();
                };
                row.iconImage = &scene.CreateObject("Icon", &root).AddComponent<engine::Image>();
                row.titleText = text("Title");
                // The text sits on the container itself, so hiding the container hides the level.
                row.levelContainer = &scene.CreateObject("Level", &root);
                row.levelText = &row.levelContainer->AddComponent<engine::Text>();
                row.descriptionText = text("Description");
                row.priceContainer = &scene.CreateObject("Price", &root);
                row.coinsText =
                    &scene.CreateObject("Coins", row.priceContainer).AddComponent<engine::Text>();
                // The gems are an object of their own beside the coins, so they can be hidden
                // alone, while hiding the price container hides both.
                row.gemsObject = &scene.CreateObject("Gems", row.priceContainer);
                row.gemsText = &row.gemsObject->AddComponent<engine::Text>();
                return root;
            });
        world.RegisterTemplate(
            "TestPowerupCell", [](engine::Scene& scene, engine::Object* parent) -> engine::Object& {
                engine::Object& root = scene.CreateObject("Cell", parent);
                auto& cell = root.AddComponent<game::PowerupCell>();
                cell.button = &root.AddComponent<engine::Button>();
                // The four states are siblings, so one can be shown while the others are off.
                cell.stateNormal = &scene.CreateObject("Normal", &root);
                cell.stateActive = &scene.CreateObject("Active", &root);
                cell.stateCooldown = &scene.CreateObject("Cooldown", &root);
                cell.stateDisabled = &scene.CreateObject("Disabled", &root);
                // The times sit on their state objects and the fills below them, so each shows
                // only along with its state.
                cell.textTime = &cell.stateActive->AddComponent<engine::Text>();
                cell.textCooldownTime = &cell.stateCooldown->AddComponent<engine::Text>();
                cell.progressFill =
                    &scene.CreateObject("Fill", cell.stateActive).AddComponent<engine::Image>();
                cell.progressFillCooldown =
                    &scene.CreateObject("Fill", cell.stateCooldown).AddComponent<engine::Image>();
                return root;
            });
        world.RegisterTemplate("TestPowerupEntry",
                               [](engine::Scene& scene, engine::Object* parent) -> engine::Object& {
                                   engine::Object& root = scene.CreateObject("Entry", parent);
                                   auto& entry = root.AddComponent<game::PowerupIdle>();
                                   entry.button = &root.AddComponent<engine::Button>();
                                   entry.stateLocked = &scene.CreateObject("Locked", &root);
                                   entry.stateUnlocked = &scene.CreateObject("Unlocked", &root);
                                   // The cost is on the locked state, so it disappears when that
                                   // state is hidden.
                                   entry.textCost =
                                       &entry.stateLocked->AddComponent<engine::Text>();
                                   return root;
                               });
    }

    // Makes a parentless object with the popup on it and leaves it closed. The caller wires the
    // fields afterwards, while the object is inactive, so a popup's fields must all be in place
    // before a test opens it.
    template <typename T>
    static T& AddPopup(engine::Scene& scene, const char* name) {
        engine::Object& object = scene.CreateObject(name);
        auto& popup = object.AddComponent<T>();
        object.SetActive(false);
        return popup;
    }
    static engine::Text* TextOn(engine::Scene& scene, engine::Object& parent, const char* name) {
        return &scene.CreateObject(name, &parent).AddComponent<engine::Text>();
    }

    void Build(engine::Scene& scene, engine::Object& managers) {
        auto& manager = managers.AddComponent<game::GamePowerupManager>();
        engine::Object& fire = scene.CreateObject("FireRain");
        fire.AddComponent<game::FireRain>();
        fire.SetActive(false);
        manager.fireRain = &fire;
        manager.nukeContainer = &scene.CreateObject("Nukes");
        // Names and slots are paired by index, so kIndicatorIds needs an entry for each slot in
        // powerupGame, in the same order.
        for (std::size_t i = 0; i < manager.powerupGame.size(); ++i) {
            manager.powerupGame[i] =
                &scene.CreateObject(game::GamePowerupManager::kIndicatorIds[i]);
            manager.powerupGame[i]->SetActive(false);
        }
        // The offer popup further down also gets an object named Blessing, so reach the badge
        // through this pointer and not by its name.
        badgeObject = &scene.CreateObject("Blessing");
        manager.boosterActive = &badgeObject->AddComponent<game::UIBoosterActive>();
        manager.boosterActive->icon =
            &scene.CreateObject("Icon", badgeObject).AddComponent<engine::Image>();
        badgeObject->SetActive(false);
        auto& bar = scene.CreateObject("PowerupsBattle").AddComponent<game::Powerups>();
        // Just the template's name is stored here; the cells are created in Begin, when the config
        // is loaded.
        bar.entryTemplate = "TestPowerupCell";
        manager.powerups = &bar;
        auto& idle = scene.CreateObject("PowerupsIdle").AddComponent<game::PowerupsIdle>();
        idle.entryTemplate = "TestPowerupEntry";
        manager.powerupsIdle = &idle;
        managers.AddComponent<game::EnemyUIManager>();
        // Added with no pictures, so a test that checks a sprite has to call Icons first.
        managers.AddComponent<game::IconManager>();

        auto& popups = managers.AddComponent<game::PopupManager>();
        // A plain popup with no contents is enough to tell whether the shop was opened.
        auto& shop = AddPopup<game::UIPopup>(scene, "Shop");
        shopObject = &shop.object();
        popups.popupShop = &shop;
        popups.popupUpgrade = &AddPopup<game::UpgradePopup>(scene, "Reward");

        auto& menu = AddPopup<game::UpgradeMenu>(scene, "UpgradeMenu");
        menu.rowTemplate = "TestUpgradeRow";
        menu.containerUpgrades = &scene.CreateObject("Rows", &menu.object());
        menu.buttonShop = &scene.CreateObject("Shop", &menu.object());
        menu.textShop = &menu.buttonShop->AddComponent<engine::Text>();
        popups.popupUpgradeMenu = &menu;

        auto& wall = AddPopup<game::UpgradeWall>(scene, "UpgradeWall");
        wall.rowTemplate = "TestUpgradeRow";
        wall.containerUpgrades = &scene.CreateObject("Rows", &wall.object());
        wall.progressText = TextOn(scene, wall.object(), "Progress");
        wall.progressFill =
            &scene.CreateObject("Fill", &wall.object()).AddComponent<engine::Image>();
        wall.textCurLevel = TextOn(scene, wall.object(), "Current");
        wall.textNextLevel = TextOn(scene, wall.object(), "Next");
        // A popup inside the wall popup. It is built by hand because AddPopup gives its objects no
        // parent, and it is switched off here for the same reason as the others, to start closed.
        auto& gift = scene.CreateObject("Gift", &wall.object()).AddComponent<game::UIPopup>();
        gift.object().SetActive(false);
        wall.rewardPopup = &gift;
        wall.rewardTextDiamond = TextOn(scene, gift.object(), "Gems");
        popups.popupUpgradeWall = &wall;

        auto& level = AddPopup<game::UpgradeTowerLevel>(scene, "TowerLevel");
        level.textLevel = TextOn(scene, level.object(), "Level");
        level.progressText = TextOn(scene, level.object(), "Progress");
        level.progressFill =
            &scene.CreateObject("Fill", &level.object()).AddComponent<engine::Image>();
        level.buttonUpgrade =
            &scene.CreateObject("Buy", &level.object()).AddComponent<engine::Button>();
        // Separate from the button, so either can be shown without the other.
        level.lockIcon = &scene.CreateObject("Lock", &level.object());
        popups.popupUpgradeTowerLevel = &level;

        auto& tower = AddPopup<game::UpgradeTowerPopup>(scene, "TowerNews");
        tower.towerLevel = TextOn(scene, tower.object(), "Level");
        // Each statistic has a text for the old value and one for the new: info1 for the guns,
        // info2 for the ammunition.
        tower.info1PrevStats = TextOn(scene, tower.object(), "GunsBefore");
        tower.info1NewStats = TextOn(scene, tower.object(), "GunsAfter");
        tower.info2PrevStats = TextOn(scene, tower.object(), "AmmoBefore");
        tower.info2NewStats = TextOn(scene, tower.object(), "AmmoAfter");
        popups.popupUpgradeTower = &tower;

        // This popup and the barricade one below are wired alike, each with a cost text and a buy
        // button of its own.
        auto& sections = AddPopup<game::ExpandTowers>(scene, "ExpandTowers");
        sections.cost = TextOn(scene, sections.object(), "Cost");
        sections.buttonBuy =
            &scene.CreateObject("Buy", &sections.object()).AddComponent<engine::Button>();
        popups.popupExpandTowers = &sections;
        auto& barricade = AddPopup<game::ExpandBarricade>(scene, "ExpandBarricade");
        barricade.cost = TextOn(scene, barricade.object(), "Cost");
        barricade.buttonBuy =
            &scene.CreateObject("Buy", &barricade.object()).AddComponent<engine::Button>();
        popups.popupExpandBarricade = &barricade;

        auto& offer = AddPopup<game::UIBoosterSelect>(scene, "Blessing");
        offer.textPrice = TextOn(scene, offer.object(), "Price");
        // The countdown bar, whose fillAmount tells a test how far the offer's time has run.
        offer.progress = &scene.CreateObject("Bar", &offer.object()).AddComponent<engine::Image>();
        popups.popupBooster = &offer;

        auto& detail = AddPopup<game::PowerupDetail>(scene, "PowerupDetail");
        detail.buttonUnlock =
            &scene.CreateObject("Unlock", &detail.object()).AddComponent<engine::Button>();
        // A bare object without a text, unlike the cooldown below, so it can only be shown or
        // hidden.
        detail.duration = &scene.CreateObject("Duration", &detail.object());
        detail.textCooldown = TextOn(scene, detail.object(), "Cooldown");
        popups.popupPowerupDetail = &detail;
        auto& upgrades = AddPopup<game::UpgradePowerup>(scene, "UpgradePowerup");
        // The same row as in the upgrade menu and the wall popup, so a change to that template
        // reaches all three.
        upgrades.rowTemplate = "TestUpgradeRow";
        upgrades.containerUpgrades = &scene.CreateObject("Rows", &upgrades.object());
        upgrades.textCooldown = TextOn(scene, upgrades.object(), "Cooldown");
        upgrades.textDuration = TextOn(scene, upgrades.object(), "Duration");
        popups.popupUpgradePowerup = &upgrades;
    }
};

}  // namespace poweruptest
