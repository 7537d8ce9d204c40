/*
 * Exercises the upgrade popups of a running battle: the upgrade menu, powerups, the wall, the
 * tower start level, and the wall's sections and barricades. A test begins a battle, often with a
 * changed configuration, sets coins, gems and levels in the save, then presses rows or calls the
 * popup and compares the save, the widgets and the battle objects. Stored levels start at 0 while
 * the rows show them from 1. Widgets do not follow direct writes to the save by themselves, so
 * tests refresh or rebuild them after such a write.
 */
#include "game/drones/Crafter.h"
#include "game/powerups/PowerupFixture.h"

#include <tuple>

namespace poweruptest {
namespace {

class UpgradeMenusTest : public PowerupTest {
protected:
    // The pointer to member selects the popup's slot in PopupManager, and the template argument
    // gives the concrete type the tests work with. The accessors below follow the same pattern.
    game::UpgradeMenu& Menu() {
        return Popup<game::UpgradeMenu>(&game::PopupManager::popupUpgradeMenu);
    }
    game::UpgradeWall& WallPopup() {
        return Popup<game::UpgradeWall>(&game::PopupManager::popupUpgradeWall);
    }
    game::UpgradeTowerLevel& TowerLevel() {
        return Popup<game::UpgradeTowerLevel>(&game::PopupManager::popupUpgradeTowerLevel);
    }
    game::UpgradeTowerPopup& TowerNews() {
        return Popup<game::UpgradeTowerPopup>(&game::PopupManager::popupUpgradeTower);
    }
    // Returns the live entry and not a copy, so a test can change a price rule in the middle of a
    // battle. The key must exist, as the result of Find is dereferenced unchecked.
    game::Upgrade& Upgrade(const std::string& key) { return *Data().gm()->upgradesData.Find(key); }
    int MaxLevel(const std::string& key) { return Upgrade(key).MaxLevel(); }
    game::UpgradeItemView& Row(game::UpgradeUIHelper::RowList& rows, const std::string& key) {
        for (auto& [listed, row] : rows)
            if (listed == key) return *row;
        // A missing row ends the test with the key in the exception, where returning a null row
        // would crash it.
        throw std::out_of_range(key);
    }
    int ActiveRows(engine::Object& container) {
        int count = 0;
        // Adds one for each child whose own flag is on. Rows kept for reuse but hidden are
        // therefore left out, unlike in children().size().
        for (engine::Object* child : container.children()) count += child->activeSelf();
        return count;
    }
    /// Enough of both to buy anything once.
    void Rich() {
        // The amounts are set, not added, so a test can call this again after spending.
        Save().money = 1e7f;
        Save().gems = 1e5f;
    }
    // Counts workers whose objects are active, so one that is in the list but hidden does not pass
    // for a hired one.
    int WorkersOut() {
        int count = 0;
        for (game::Worker* worker : Workers().workers) count += worker->object().activeSelf();
        return count;
    }
};

TEST_F(UpgradeMenusTest, EachKindOfUpgradeChangesTheBattleAtOnce) {
    Begin();
    // The range, damage, accuracy and headshot cases read this tower, so it has to be standing
    // before the first upgrade.
    game::Tower& tower = *Buy(0).tower;
    Step(5);
    Rich();
    struct Case {
        const char* key;
        std::function<float()> number;
    };
    // The second member is a function, so the same case can be read before and after the purchase
    // and gives the battle's current number both times.
    const std::vector<Case> cases{
        {"tower_range", [&] { return tower.range; }},
        {"tower_damage", [&] { return tower.damage; }},
        {"tower_accuracy", [&] { return tower.accuracy; }},
        {"tower_headshot", [&] { return tower.headshot; }},
        {"workers", [&] { return static_cast<float>(WorkersOut()); }},
        {"carry", [&] { return Game().maxLoad; }},
        {"drones", [&] { return static_cast<float>(Drones().drones.size()); }},
        {"drones_damage", [&] { return Drones().damage; }},
        {"drones_ammo", [&] { return Drones().maxAmmo; }},
        {"drones_range", [&] { return Crafter().Range(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const float before = c.number();
        const int level = LevelOf(c.key);
        // The false asks for a paid upgrade. Two frames then pass before the number is read again.
        Menu().Upgrade(c.key, false);
        Step(2);
        EXPECT_EQ(LevelOf(c.key), level + 1);
        EXPECT_GT(c.number(), before);
        EXPECT_TRUE(Reward().IsOpen());
        // Closed again so that the check in the next case proves a new opening.
        Reward().Hide();
    }
    // The save also counts purchases for each kind; one level of each was bought, so these
    // counters stand at 1.
    EXPECT_FLOAT_EQ(Save().upgradeTowerRange, 1);
    EXPECT_FLOAT_EQ(Save().upgradeDronesRange, 1);
}

TEST_F(UpgradeMenusTest, RowsShowLevelValuesAndPricesAndAreReusedAcrossTabs) {
    Begin();
    // No coins, so the row's button has to be off and the shortcut to the shop visible.
    Save().money = 0;
    Menu().OpenCategory("tower");
    engine::Object& rows = *Menu().containerUpgrades;
    EXPECT_EQ(ActiveRows(rows), 4);
    game::UpgradeItemView& range = Row(Menu().upgradesDict, "tower_range");
    // The stored level is 0 and shown as 1. The description pairs the present value with the one
    // the next level brings.
    EXPECT_EQ(range.levelText->text(), "Level 1");
    EXPECT_EQ(range.descriptionText->text(), "Range 40 → 41");
    EXPECT_FALSE(range.button->interactable);
    EXPECT_TRUE(Menu().buttonShop->activeSelf());
    EXPECT_EQ(Menu().textShop->text(), "<bounce>Get coins</bounce>");

    Menu().ChangeCategory("armory");
    EXPECT_EQ(ActiveRows(rows), 3);
    EXPECT_EQ(rows.children().size(), 4u);  // the fourth row waits hidden
    Menu().ChangeCategory("tower");
    EXPECT_EQ(ActiveRows(rows), 4);
    EXPECT_EQ(rows.children().size(), 4u);
    // An unknown category hides all rows instead of failing.
    Menu().ChangeCategory("nothing");
    EXPECT_EQ(ActiveRows(rows), 0);

    Menu().ChangeCategory("tower");
    SetLevel("tower_range", MaxLevel("tower_range"));
    // With plenty of both currencies, the top level is the only thing left that can block the
    // purchase.
    Rich();
    Menu().UpdateValues();
    EXPECT_EQ(range.descriptionText->text(), "Maxed out");
    EXPECT_FALSE(range.priceContainer->activeSelf());
    EXPECT_FALSE(range.button->interactable);
    // The top stored level is 20 and is shown as 21.
    EXPECT_EQ(range.levelText->text(), "Level 21");
    range.button->Click();
    EXPECT_FALSE(Reward().IsOpen());
}

TEST_F(UpgradeMenusTest, ARowPressBuysOneLevelAndTheRewardPopupShowsIt) {
    Begin();
    Menu().OpenCategory("tower");
    game::UpgradeItemView& range = Row(Menu().upgradesDict, "tower_range");
    // The exact price of the first level becomes the whole purse, so one purchase leaves 0 and a
    // second press must fail for lack of coins.
    const float price = Upgrade("tower_range").CalculateUpgradeCost(*Data().gm(), 1);
    Save().money = price;
    // The coins were written straight into the save, so the row has to be refreshed before its
    // button can become usable.
    Menu().UpdateValues();
    ASSERT_TRUE(range.button->interactable);
    range.button->Click();
    EXPECT_EQ(LevelOf("tower_range"), 1);
    EXPECT_FLOAT_EQ(Save().money, 0);
    EXPECT_EQ(range.levelText->text(), "Level 2");
    ASSERT_TRUE(Reward().IsOpen());
    range.button->Click();  // nothing left to pay with
    EXPECT_EQ(LevelOf("tower_range"), 1);
}

TEST_F(UpgradeMenusTest, AFreeLevelCostsNothingAndCountsLikeABoughtOne) {
    Begin();
    Save().money = 0;
    Save().gems = 0;
    // The true makes the level a gift: it works with an empty purse, yet raises both the level and
    // the purchase counter.
    Menu().Upgrade("workers", true);
    EXPECT_EQ(LevelOf("workers"), 1);
    EXPECT_FLOAT_EQ(Save().money, 0);
    EXPECT_FLOAT_EQ(Save().upgradeWorkers, 1);
    SetLevel("workers", MaxLevel("workers"));
    // The first gift opened the reward popup; it is closed here so that the checks below speak
    // only about the refused calls.
    Reward().Hide();
    Menu().Upgrade("workers", true);  // past the top even a gift fails, so no popup shows
    EXPECT_FALSE(Reward().IsOpen());
    Menu().Upgrade("no_such_upgrade", true);
    EXPECT_FALSE(Reward().IsOpen());
}

TEST_F(UpgradeMenusTest, GemPricedUpgradesNeedBothPricesAndTheShortcutSaysWhatIsMissing) {
    // Only this one upgrade is switched to gems, and before the battle begins, so the range row
    // can serve as the comparison.
    Begin([](Json& json) { json["game_data"]["upgrades_v2"]["tower_damage"]["gems"] = true; });
    Menu().OpenCategory("tower");
    game::UpgradeItemView& damage = Row(Menu().upgradesDict, "tower_damage");
    EXPECT_TRUE(damage.gemsObject->activeSelf());
    EXPECT_FALSE(Row(Menu().upgradesDict, "tower_range").gemsObject->activeSelf());
    struct Case {
        float money, gems;
        bool canBuy;
        const char* shortcut;  // "" when hidden
    };
    // Covers both, only coins, only gems and neither. The shortcut names just what is missing, and
    // the button works only when both prices can be paid.
    for (const Case c :
         {Case{1e7f, 1e5f, true, ""}, Case{1e7f, 0, false, "Get gems"},
          Case{0, 1e5f, false, "Get coins"}, Case{0, 0, false, "Get gems and coins"}}) {
        SCOPED_TRACE(c.shortcut);
        Save().money = c.money;
        Save().gems = c.gems;
        Menu().ChangeCategory("tower");  // a rebuild looks at the shortcut at once
        EXPECT_EQ(damage.button->interactable, c.canBuy);
        game::UpgradeUIHelper::CheckShopButton(Menu().highestGoldCost, Menu().highestGemCost,
                                               Menu().buttonShop, Menu().textShop);
        EXPECT_EQ(Menu().buttonShop->activeSelf(), *c.shortcut != 0);
        if (*c.shortcut) {
            EXPECT_EQ(Menu().textShop->text(), fmt::format("<bounce>{}</bounce>", c.shortcut));
        }
    }
    // Calls the purchase directly, past the disabled button, to show that the missing gems stop it
    // there as well.
    Save().money = 1e7f;
    Save().gems = 0;
    Menu().Upgrade("tower_damage", false);
    EXPECT_EQ(LevelOf("tower_damage"), 0);
}

TEST_F(UpgradeMenusTest, PowerupUpgradesLengthenThePowerupAndRefreshTheirTimes) {
    Begin([](Json& json) {
        Json& upgrades = json["game_data"]["upgrades_v2"];
        // Start and step give the value at a level. One level takes the number from 3 to 4 and the
        // cooldown from 150 to 145 seconds, shown as 2:30 and then 2:25; a negative step shortens.
        for (const auto& [key, start, step] : {std::tuple{"zombie_nuke_duration", 6.0, 0.5},
                                               std::tuple{"zombie_nuke_cooldown", 150.0, -5.0},
                                               std::tuple{"zombie_nuke_number", 3.0, 1.0}}) {
            upgrades[key]["start"] = start;
            upgrades[key]["step"] = step;
        }
    });
    Rich();  // before the rows are set up, so their buttons take the taps
    auto& popup = Popup<game::UpgradePowerup>(&game::PopupManager::popupUpgradePowerup);
    popup.Setup("zombie_nuke", Record("zombie_nuke"));
    EXPECT_EQ(ActiveRows(*popup.containerUpgrades), 3);
    EXPECT_EQ(popup.textDuration->text(), "0:06");
    EXPECT_EQ(popup.textCooldown->text(), "2:30");
    Row(popup.upgradesDict, "zombie_nuke_number").button->Click();
    Row(popup.upgradesDict, "zombie_nuke_cooldown").button->Click();
    // The popup is not set up again after the clicks, so the new cooldown text must come from the
    // purchase itself.
    EXPECT_FLOAT_EQ(Value("zombie_nuke_number"), 4);
    EXPECT_EQ(popup.textCooldown->text(), "2:25");
    // Powerups can share an icon for the same kind of upgrade, and a key that belongs to no
    // powerup gives an empty name.
    EXPECT_EQ(game::UpgradePowerup::GetIcon("zombie_nuke_number"), "upgrade_nukes");
    EXPECT_EQ(game::UpgradePowerup::GetIcon("skyfall_cooldown"), "upgrade_cooldown");
    EXPECT_EQ(game::UpgradePowerup::GetIcon("wall_hp"), "");
}

TEST_F(UpgradeMenusTest, TheWallRisesInLevelsOfFiveAndEachNewLevelBringsGems) {
    Begin();
    Rich();
    game::UpgradeWall& popup = WallPopup();
    popup.Show();
    const float health = Wall().maxWallHealth;
    // Four presses bring the stored level to 4. Five stored levels make one wall level, so the
    // popup shows 4/5 and still wall level 1.
    for (int i = 0; i < 4; ++i) Row(popup.upgradesDict, "wall_hp").button->Click();
    EXPECT_GT(Wall().maxWallHealth, health);
    EXPECT_EQ(popup.progressText->text(), "4/5");
    EXPECT_EQ(popup.textCurLevel->text(), "1");
    // Longer than the delay of about one second measured below, so a gift given by mistake would
    // have shown up by now.
    Run(1.5f);
    EXPECT_FALSE(popup.rewardPopup->IsOpen());  // levels 1 to 4 bring nothing

    // Read before the fifth press, so the later equality also shows that the press itself cost no
    // gems.
    const float gems = Save().gems;
    // The fifth press completes a wall level: the stored 5 gives wall level 2 with 0 of 5 done, so
    // the bar starts again empty.
    Row(popup.upgradesDict, "wall_hp").button->Click();
    EXPECT_EQ(popup.textCurLevel->text(), "2");
    EXPECT_EQ(popup.textNextLevel->text(), "3");
    EXPECT_FLOAT_EQ(popup.progressFill->fillAmount, 0);
    // Stops just short of the delay and then steps just past it, which pins the opening between
    // 0.9 and 1.1 seconds.
    Run(0.9f);
    EXPECT_FALSE(popup.rewardPopup->IsOpen());
    Run(0.2f);
    ASSERT_TRUE(popup.rewardPopup->IsOpen());
    EXPECT_GE(popup.rewardDiamond, 1);
    EXPECT_LE(popup.rewardDiamond, 5);
    EXPECT_EQ(popup.rewardTextDiamond->text(), std::to_string(popup.rewardDiamond));
    EXPECT_FLOAT_EQ(Save().gems, gems + static_cast<float>(popup.rewardDiamond));

    // Starts at 6, so one press gives 7, which is one full wall level and 2 of 5, a fill of 0.4.
    SetLevel("wall_hp", 6);
    Row(popup.upgradesDict, "wall_hp").button->Click();  // level 7
    EXPECT_EQ(popup.progressText->text(), "2/5");
    EXPECT_FLOAT_EQ(popup.progressFill->fillAmount, 0.4f);
}

TEST_F(UpgradeMenusTest, AWallGiftIsPaidEvenWhenThePopupClosesBeforeItShows) {
    Begin();
    Rich();
    // One below a new wall level, so a single press earns the gift.
    SetLevel("wall_hp", 4);
    WallPopup().Show();
    Row(WallPopup().upgradesDict, "wall_hp").button->Click();
    // Read after the press, so the gems that follow can only be the gift. Its size varies, hence
    // the range of 1 to 5 instead of one number.
    const float gems = Save().gems;
    // The popup is hidden well before the delay ends, and the 2 seconds after that carry the run
    // past the moment the gift would have shown.
    Run(0.3f);
    WallPopup().Hide();
    Run(2);
    EXPECT_GE(Save().gems, gems + 1);
    EXPECT_LE(Save().gems, gems + 5);
}

TEST_F(UpgradeMenusTest, TheWallBadgeLightsExactlyWhenThePurchaseWouldGoThrough) {
    struct Case {
        const char* what;
        bool gemPriced;
        bool atTop;
        float money, gems;
    };
    const std::vector<Case> cases{
        {"coins enough", false, false, 1e7f, 0},
        {"coins short", false, false, 0, 1e5f},
        {"gem-priced, gems short", true, false, 1e7f, 0},
        {"gem-priced, both enough", true, false, 1e7f, 1e5f},
        {"at the top, rich", false, true, 1e7f, 1e5f},
    };
    Begin();
    WallPopup().Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Upgrade("wall_hp").gems = c.gemPriced;
        // The level is set anew for each case, because a purchase that went through in the
        // previous case raised it.
        SetLevel("wall_hp", c.atTop ? MaxLevel("wall_hp") : 0);
        Save().money = c.money;
        Save().gems = c.gems;
        // The badge is asked first, since the purchase changes the level and the money it depends
        // on.
        const bool lit = WallPopup().CanUpgradeWallHP();
        WallPopup().Upgrade("wall_hp");
        // True on the right means that the level rose by exactly one. With gems short, for
        // example, it stays 0, so the badge must have been off; at the top it stays at the
        // maximum, with the same result.
        EXPECT_EQ(lit, LevelOf("wall_hp") == (c.atTop ? MaxLevel("wall_hp") : 0) + 1);
    }
}

TEST_F(UpgradeMenusTest, TowerStartLevelWaitsForTheWavesAndShowsTheNewTower) {
    Begin([](Json& json) {
        // The waves needed for each start level. A stored level of 1 needs 10 waves for the next
        // one.
        json["game_data"]["tower_level_upgrades"] = Json::array({0, 10, 12, 15});
    });
    // Replaces the popup's list with 30 made-up names, so the news popup has an entry for the
    // tower it is to show.
    TowerNews().towers.clear();
    for (int level = 1; level <= 30; ++level)
        TowerNews().towers.push_back(fmt::format("t{}", level));
    Save().gems = 1e5f;
    SetLevel("tower_start_level", 1);
    // 7 of 10 waves leave 3 to go and fill the bar to 0.7. There are gems enough, so only the
    // waves hold the upgrade back.
    Save().totalWaves = 7;
    TowerLevel().Show();
    EXPECT_FALSE(TowerLevel().CanUpgrade());
    EXPECT_EQ(TowerLevel().progressText->text(), "Unlocks in 3 waves");
    EXPECT_FLOAT_EQ(TowerLevel().progressFill->fillAmount, 0.7f);
    EXPECT_TRUE(TowerLevel().lockIcon->activeSelf());

    // Exactly the required number is enough. The popup is refreshed by hand because the save was
    // changed under it.
    Save().totalWaves = 10;
    TowerLevel().UpdateValues();
    EXPECT_EQ(TowerLevel().progressText->text(), "Ready to upgrade");
    ASSERT_TRUE(TowerLevel().CanUpgrade());
    const float gems = Save().gems;
    TowerLevel().Upgrade();
    EXPECT_EQ(LevelOf("tower_start_level"), 2);
    EXPECT_LT(Save().gems, gems);
    ASSERT_TRUE(TowerNews().IsOpen());
    // Stored level 2 is shown as tower 3, compared with tower 2: one more gun and ten more rounds.
    EXPECT_EQ(TowerNews().towerLevel->text(), "3");
    EXPECT_EQ(TowerNews().info1PrevStats->text(), "2 guns");
    EXPECT_EQ(TowerNews().info1NewStats->text(), "3 guns");
    EXPECT_EQ(TowerNews().info2PrevStats->text(), "20 ammo");
    EXPECT_EQ(TowerNews().info2NewStats->text(), "30 ammo");
    EXPECT_EQ(game::UpgradeTowerLevel::GetMinWave(9), 15);  // past the list: its last wave
}

TEST_F(UpgradeMenusTest, TowerNewsPastTheLastLevelShowsNothing) {
    Begin();
    TowerNews().SetupTower(31, 30, 31, 300, 310);
    EXPECT_FALSE(TowerNews().IsOpen());
    // Level 1 shows nothing either; by the numbers passed, the tower before it would have 0 guns
    // and 0 ammo.
    TowerNews().SetupTower(1, 0, 1, 0, 10);
    EXPECT_FALSE(TowerNews().IsOpen());
}

TEST_F(UpgradeMenusTest, WallSectionsCostMoreEachAndABarricadeAFixedHundred) {
    Begin([](Json& json) {
        // The section price is picked by how many sections are owned: 50 for the first, 100 for
        // the second and 200 for the third. With five owned the list has run out and the last
        // price stays.
        json["game_data"]["expansions"]["base_expansion"] = Json::array({50, 100, 200});
        json["game_data"]["expansions"]["barricade_expansion"] = Json::array({5});
    });
    auto& sections = Popup<game::ExpandTowers>(&game::PopupManager::popupExpandTowers);
    Save().gems = 1000;
    Save().wallExtends = {1, 2};
    EXPECT_EQ(game::ExpandTowers::GetCost(), 200);
    Save().wallExtends = {1, 2, 4, 5, 6};
    EXPECT_EQ(game::ExpandTowers::GetCost(), 200);

    Save().wallExtends = {};
    sections.Setup(3);
    EXPECT_EQ(sections.cost->text(), "50");
    EXPECT_TRUE(sections.buttonBuy->interactable);
    sections.Buy();
    EXPECT_FLOAT_EQ(Save().gems, 950);
    EXPECT_EQ(Save().wallExtends, std::vector<std::int32_t>{3});
    EXPECT_TRUE(sectionExpand->activeSelf());  // the wall shows the section at once
    // Section 3 is now owned, so its button is off although 950 gems would cover the new price of
    // 100. Calling Buy directly must be refused too and leave the gems alone.
    sections.Setup(3);
    EXPECT_EQ(sections.cost->text(), "100");
    EXPECT_FALSE(sections.buttonBuy->interactable);
    sections.Buy();
    EXPECT_FLOAT_EQ(Save().gems, 950);

    auto& barricade = Popup<game::ExpandBarricade>(&game::PopupManager::popupExpandBarricade);
    barricade.Setup(1);
    // The 5 in the configuration does not enter into the price: it is 100, which takes the gems
    // from 950 to 850. The second Buy of the same barricade charges nothing and adds no duplicate.
    EXPECT_EQ(barricade.cost->text(), "100");
    barricade.Buy();
    barricade.Setup(1);
    EXPECT_FALSE(barricade.buttonBuy->interactable);
    barricade.Buy();
    EXPECT_FLOAT_EQ(Save().gems, 850);
    EXPECT_EQ(Save().wallBarricades, std::vector<std::int32_t>{1});
    // One gem short of the price, and for a barricade not yet owned, so the lack of gems alone
    // turns the button off.
    Save().gems = 99;
    barricade.Setup(2);
    EXPECT_FALSE(barricade.buttonBuy->interactable);
}

}  // namespace
}  // namespace poweruptest
