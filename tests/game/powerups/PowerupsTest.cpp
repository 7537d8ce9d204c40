/*
 * Runs a battle's power-ups through the fixture's helpers: a test calls Begin, which can first
 * rewrite the JSON configuration, presses Buy on a cell and moves game time on with Run. It then
 * looks at the same power-up from several sides: the saved record, the cell's state objects and
 * texts, the indicator, and the effect on towers or zombies. Waits are set a little past or before
 * the moment in question, so that frame rounding can't decide a result. The later tests leave the
 * battle and cover unlocking for coins, where the list's buttons follow the money in the save.
 */
#include "game/powerups/PowerupFixture.h"

namespace poweruptest {
namespace {

class PowerupsTest : public PowerupTest {
protected:
    // Goes through Buy on each call, so a test calls it once for a slot and keeps the reference.
    game::Tower& TowerOn(int slot) { return *Buy(slot).tower; }
    // Uses the id's place in kIndicatorIds as the index into powerupGame, so the two must keep the
    // same order. An id outside the table also gives false, so EXPECT_FALSE says something only
    // about a listed id.
    bool Indicator(const char* id) {
        for (std::size_t i = 0; i < game::GamePowerupManager::kIndicatorIds.size(); ++i)
            if (std::string_view(game::GamePowerupManager::kIndicatorIds[i]) == id)
                return Powerups().powerupGame[i]->activeSelf();
        return false;
    }
    engine::Object& Fire() { return *Powerups().fireRain; }
    // Raises the flag alone; the zombies of the wave are whatever the test has placed itself.
    void StartWave() { Enemies().waveActive = true; }
};

TEST_F(PowerupsTest, DrumsAndFrenzyLastTheirTimeThenTheTowersGoBack) {
    Begin();
    game::Tower& tower = TowerOn(0);
    const float damage = tower.damage;
    const float headshot = tower.headshot;
    // A tower already at 1 would hide the frenzy, which raises the headshot chance to exactly 1.
    ASSERT_LT(headshot, 1);

    Cell("battle_drums").Buy();
    Cell("tower_frenzy").Buy();
    // Still three times with both running: the frenzy leaves the damage to the drums.
    EXPECT_FLOAT_EQ(tower.damage, 3 * damage);
    EXPECT_FLOAT_EQ(tower.headshot, 1);
    EXPECT_TRUE(Indicator("battle_drums"));
    EXPECT_TRUE(Cell("battle_drums").stateActive->activeSelf());

    Run(Value("tower_frenzy_duration") + 0.1f);  // 6 s: the frenzy ends, the drums (8 s) go on
    EXPECT_FLOAT_EQ(tower.headshot, headshot);
    EXPECT_FLOAT_EQ(tower.damage, 3 * damage);
    EXPECT_TRUE(Cell("tower_frenzy").stateCooldown->activeSelf());
    // 6.1 s and 2 s make 8.1 s, just past the drums' 8 s.
    Run(2);
    EXPECT_FLOAT_EQ(tower.damage, damage);
    EXPECT_FALSE(Indicator("battle_drums"));
    EXPECT_FALSE(Record("battle_drums").isActive);
}

TEST_F(PowerupsTest, ABattleStartEndsWhatStillRunsAndMakesEveryPowerupReady) {
    Begin();
    game::Tower& tower = TowerOn(0);
    const float damage = tower.damage;
    Cell("battle_drums").Buy();
    Cell("zombie_emp").Buy();
    Run(Value("zombie_emp_duration") + 0.1f);  // the shock cools down, the drums still beat
    ASSERT_TRUE(Cell("zombie_emp").isCooldown);

    // The reset meets one power-up in each phase, the drums active and the shock cooling down, and
    // must bring both to the same ready state.
    Bar().ResetActive();
    // The damage has to be taken back as well, not just the record's flag.
    EXPECT_FLOAT_EQ(tower.damage, damage);
    EXPECT_FALSE(Indicator("battle_drums"));
    for (const char* id : {"battle_drums", "zombie_emp"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Record(id).isActive);
        EXPECT_TRUE(Cell(id).stateNormal->activeSelf());
        // A ready cell has no time to count, so the component itself is switched off.
        EXPECT_FALSE(Cell(id).enabled());
    }
}

TEST_F(PowerupsTest, ShockHoldsEveryZombieUntilItsTimeRunsOut) {
    Begin();
    game::Enemy& near = Zombie({10, 0});
    game::Enemy& far = Zombie({20, 0});
    // The two zombies stand 10 units apart, so a shock bound to a small area would miss one.
    Cell("zombie_emp").Buy();
    EXPECT_TRUE(near.IsShocked());
    EXPECT_TRUE(far.IsShocked());
    Run(Value("zombie_emp_duration") + 0.1f);
    EXPECT_FALSE(near.IsShocked());
    EXPECT_FALSE(far.IsShocked());
}

TEST_F(PowerupsTest, NukesFallOneByOneOnDifferentZombiesAndSpareTheBoss) {
    Begin([](Json& json) {
        Json& upgrades = json["game_data"]["upgrades_v2"];
        // Three nukes over 6 s fall 2 s apart: at 0, 2 and 4 s.
        upgrades["zombie_nuke_number"]["start"] = 3;
        upgrades["zombie_nuke_duration"]["start"] = 6;
    });
    game::Enemy& first = Zombie({10, 0}, 900);
    game::Enemy& beside = Zombie({11.5f, 0}, 900);  // 1.5 units from the first nuke
    // One unit from the first nuke, nearer than the zombie beside it, so unchanged health comes
    // from being a boss and not from distance.
    game::Enemy& boss = Zombie({10, 1}, 900);
    boss.enemyType = game::enemyTypes::boss;

    Cell("zombie_nuke").Buy();
    EXPECT_TRUE(first.nukeTarget);
    EXPECT_FALSE(beside.nukeTarget);
    Run(0.2f);
    EXPECT_FLOAT_EQ(first.health, 0);  // the whole of it at the centre
    // At 1.5 units the blast takes 66% of 900, which is 594, and leaves 306.
    EXPECT_NEAR(beside.health, 900 * 0.34f, 0.01f);
    EXPECT_FLOAT_EQ(boss.health, 900);

    // 0.2 s and 1.7 s make 1.9 s, just before the second nuke; the next 0.2 s reach 2.1 s, just
    // after it.
    Run(1.7f);  // the second falls at 2 s
    EXPECT_FALSE(beside.nukeTarget);
    Run(0.2f);
    // The first zombie is at zero health, so the nuke goes to this one; the boss is taken when
    // nobody else is left.
    EXPECT_TRUE(beside.nukeTarget);
    Run(2);  // the third at 4 s finds only the boss, which shrugs it off
    EXPECT_TRUE(boss.nukeTarget);
    EXPECT_FLOAT_EQ(boss.health, 900);
}

TEST_F(PowerupsTest, SkyfallBurnsEveryZombieWhileTheWaveLasts) {
    Begin([](Json& json) {
        Json& upgrades = json["game_data"]["upgrades_v2"];
        upgrades["skyfall_damage"]["start"] = 50;
        upgrades["skyfall_duration"]["start"] = 30;
    });
    game::Enemy& zombie = Zombie({10, 0}, 1000);
    StartWave();
    Cell("skyfall").Buy();
    EXPECT_TRUE(Fire().activeSelf());
    EXPECT_FLOAT_EQ(zombie.health, 990);  // 10 at once, then every 0.2 s
    Run(1.1f);                            // "skyfall_damage" is the damage of a second, in fifths
    // Burns at 0, 0.2 and so on up to 1.0 s are six, so 1000 - 60 = 940. The tolerance allows one
    // burn more or less at the edge, and the next check still demands whole burns of 10.
    EXPECT_NEAR(zombie.health, 940, 10.01f);
    EXPECT_FLOAT_EQ(std::fmod(1000 - zombie.health, 10), 0);

    Enemies().waveActive = false;
    // Longer than the 0.2 s between burns, so the fire has had a turn to notice the wave's end.
    Run(0.3f);
    EXPECT_FALSE(Fire().activeSelf());  // the wave's end puts the fire out before the power-up
    EXPECT_TRUE(Record("skyfall").isActive);
    const float left = zombie.health;
    Run(1);
    EXPECT_FLOAT_EQ(zombie.health, left);
}

TEST_F(PowerupsTest, ContinueFireRainStopsWhenATenthOfTheWaveIsLeft) {
    struct Case {
        int alive;
        int stopsAt;
    };
    // Halves go to the even number: always rounding up would give 3 for 25, and always rounding
    // down would give 3 for 35, so the two cases together pin the rule.
    for (const Case c : {Case{25, 2}, Case{35, 4}}) {  // 2.5 rounds to 2, 3.5 to 4
        SCOPED_TRACE(c.alive);
        // Both cases share one battle, so just the first pass starts it.
        if (!game::GamePowerupManager::Instance) Begin();
        // Enough health to outlast the fire while the test sets enemyCount by hand. Floats near
        // 1e9 lie 64 apart, so a burn must exceed 32 to show up at all.
        game::Enemy& zombie = Zombie({10, 0}, 1e9f);
        StartWave();
        Enemies().enemyCount = c.alive;
        Powerups().StartFireRain();
        Run(0.3f);
        EXPECT_LT(zombie.health, 1e9f);
        // One above the limit must keep burning; together with the next count this fixes the exact
        // point of stopping.
        Enemies().enemyCount = c.stopsAt + 1;
        Run(0.3f);
        EXPECT_TRUE(Fire().activeSelf());
        Enemies().enemyCount = c.stopsAt;
        Run(0.3f);
        EXPECT_FALSE(Fire().activeSelf());
        // Leaves the list empty, so the next pass has just its own zombie in it.
        Enemies().enemies.clear();
    }
}

TEST_F(PowerupsTest, TimersTickByTheWholeSecondAndACooldownOfNothingSkipsCooling) {
    Begin([](Json& json) {
        Json& upgrades = json["game_data"]["upgrades_v2"];
        upgrades["battle_drums_duration"]["start"] = 10;
        upgrades["battle_drums_cooldown"]["start"] = 0;
        // Both parts are zeroed, so that no step can add to the cooldown's start.
        upgrades["battle_drums_cooldown"]["step"] = 0;
    });
    game::PowerupCell& cell = Cell("battle_drums");
    cell.Buy();
    Run(0.5f);
    // The text rounds up: 9.5 s and 9.1 s left both read 0:10, and 8.9 s left reads 0:09. The bar
    // moves between those changes, every frame or so.
    EXPECT_EQ(cell.textTime->text(), "0:10");
    const float fill = cell.progressFill->fillAmount;
    Run(0.4f);
    EXPECT_EQ(cell.textTime->text(), "0:10");
    EXPECT_LT(cell.progressFill->fillAmount, fill);
    Run(0.2f);
    EXPECT_EQ(cell.textTime->text(), "0:09");

    // 1.1 s and 9 s make 10.1 s, past the 10 s of the drums.
    Run(9);
    EXPECT_FALSE(Record("battle_drums").isActive);
    EXPECT_FALSE(cell.isCooldown);
    EXPECT_TRUE(cell.stateNormal->activeSelf());
    EXPECT_FALSE(cell.enabled());
}

TEST_F(PowerupsTest, LockedPowerupsOpenTheirUnlockPopupAndUnlockForCoins) {
    Begin([](Json& json) {
        json["game_data"]["powerups_v2"]["skyfall"]["cost"] = 300;
        json["game_data"]["powerups_v2"]["zombie_emp"]["cost"] = 0.5;
    });
    EXPECT_TRUE(game::PowerupDetail::IsUnlocked("zombie_emp"));  // below one coin: free
    game::PowerupCell& cell = Cell("skyfall");
    EXPECT_TRUE(cell.stateDisabled->activeSelf());
    // Pressing a locked cell must not start the power-up.
    cell.Buy();
    EXPECT_FALSE(Record("skyfall").isActive);

    game::PowerupIdle* entry = &Entry("skyfall");
    Save().money = 299;
    // The money was written straight into the save, so the list has to be told to look again.
    IdleBar().UpdateValues();
    EXPECT_FALSE(entry->button->interactable);
    // More than the price, so that the 50 left over shows exactly 300 was taken.
    Save().money = 350;
    IdleBar().UpdateValues();
    EXPECT_TRUE(entry->button->interactable);

    entry->ShowDetail();
    auto& detail = Popup<game::PowerupDetail>(&game::PopupManager::popupPowerupDetail);
    ASSERT_TRUE(detail.IsOpen());
    EXPECT_TRUE(detail.buttonUnlock->interactable);
    detail.Buy();
    EXPECT_FLOAT_EQ(Save().money, 50);
    EXPECT_FALSE(detail.IsOpen());
    EXPECT_TRUE(entry->stateUnlocked->activeSelf());
    EXPECT_TRUE(cell.stateNormal->activeSelf());
    detail.Buy();  // a second press pays nothing more
    EXPECT_FLOAT_EQ(Save().money, 50);

    entry->ShowDetail();  // unlocked: its upgrades instead
    EXPECT_TRUE(Popup<game::UpgradePowerup>(&game::PopupManager::popupUpgradePowerup).IsOpen());
}

// Coins won while the list is away (a battle's rewards) count when it comes back.
TEST_F(PowerupsTest, TheBetweenWaveListTakesTheCoinsWonWhileItWasHidden) {
    Begin([](Json& json) { json["game_data"]["powerups_v2"]["skyfall"]["cost"] = 300; });
    game::PowerupIdle* entry = &Entry("skyfall");
    Save().money = 0;
    IdleBar().UpdateValues();
    ASSERT_FALSE(entry->button->interactable);
    IdleBar().object().SetActive(false);
    Save().money = 1000;
    IdleBar().UpdateValues();  // the wallet's refresh skips a hidden list
    // Showing the list must refresh it by itself; no UpdateValues follows.
    IdleBar().object().SetActive(true);
    EXPECT_TRUE(entry->button->interactable);
}

TEST_F(PowerupsTest, APowerupUnlockedElsewhereOpensItsUpgradesWhateverTheCoins) {
    Begin([](Json& json) { json["game_data"]["powerups_v2"]["skyfall"]["cost"] = 300; });
    game::PowerupIdle* entry = &Entry("skyfall");
    Save().money = 0;
    IdleBar().UpdateValues();
    // With no coins the locked entry can't be pressed, so the change below can come from the
    // unlocking alone.
    ASSERT_FALSE(entry->button->interactable);
    Save().powerupUnlocked.emplace_back("skyfall");  // as the next level's record brings it
    IdleBar().UpdateValues();
    EXPECT_TRUE(entry->button->interactable);
}

}  // namespace
}  // namespace poweruptest
