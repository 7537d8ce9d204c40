/*
 * Checks the battle-wide bonuses: what each one changes, how it is taken back, and how the offer
 * popup prices, sells or skips it. Grant sets activeBlessing and calls the badge's Setup, which
 * applies the effect, and the badge's CleanUp undoes it. The offer tests run the popup itself and
 * watch the save's money and the blessingOption flag, which has to be cleared before the battle
 * goes on. Config changes go into the callback given to Begin, and Step and Run then move the
 * battle forward.
 */
#include "game/powerups/PowerupFixture.h"
#include "game/workers/Worker.h"

namespace poweruptest {
namespace {

class BlessingsTest : public PowerupTest {
protected:
    game::UIBoosterSelect& Offer() {
        return Popup<game::UIBoosterSelect>(&game::PopupManager::popupBooster);
    }
    game::UIBoosterActive& Badge() { return *Powerups().boosterActive; }
    // An unknown id throws, so a misspelt one fails the test at once.
    const game::BlessingData& Blessing(const std::string& id) {
        for (const game::BlessingData& blessing : Data().gm()->blessings)
            if (blessing.id == id) return blessing;
        throw std::out_of_range(id);
    }
    /// Makes a blessing the wave's and lets the battle begin, as a purchase does.
    void Grant(const std::string& id) {
        // Setup takes no argument, so the blessing has to be in place before it runs.
        Powerups().activeBlessing = Blessing(id);
        Badge().Setup();
    }
    int EpicWorkers() {
        int count = 0;
        // Inactive workers are skipped, so one that stays in the list after being switched off
        // doesn't count.
        for (game::Worker* worker : Workers().workers)
            if (worker->object().activeSelf() && worker->workerType == game::WorkerType::Epic)
                ++count;
        return count;
    }
    int DronesFlying() { return static_cast<int>(Drones().drones.size()); }
    /// Only one blessing can be drawn: the one named.
    static void OnlyBlessing(Json& json, const std::string& id) {
        // A chance of 0 rules out the others, which turns a random draw into a fixed one.
        for (Json& blessing : json["game_data"]["blessings"])
            blessing["chance"] = blessing["id"] == id ? 1 : 0;
    }
};

TEST_F(BlessingsTest, EachBlessingChangesTheBattleUntilItIsTakenBack) {
    Begin([](Json& json) {
        // The test expects two epic workers from 2.9, so the fraction is cut off; rounding would
        // give three.
        for (Json& blessing : json["game_data"]["blessings"])
            if (blessing["id"] == "epic_worker") blessing["amount"] = 2.9;
    });
    // Named after the blessing ids, because the sprite check below expects "icons/" plus the id.
    Icons({"tower_rof", "tower_range", "double_coins", "headshots", "emp_bullets", "nukes",
           "drones", "epic_worker"});
    Step(5);
    // The baseline for the drones case, which expects three more than were already flying.
    const int drones = DronesFlying();
    game::GamePowerupManager& p = Powerups();
    struct Case {
        const char* id;
        std::function<bool()> granted;
    };
    // The checks capture by reference and read live state, so they mean something only when called
    // after Grant.
    const std::vector<Case> cases{
        {"tower_rof", [&] { return p.blessingRofBonus == 0.6f; }},
        {"tower_range", [&] { return p.blessingRangeBonus == 1.3f; }},
        {"double_coins", [&] { return p.blessingCoinsBonus == 2; }},
        {"headshots", [&] { return p.blessingHeadShots == 30; }},
        {"emp_bullets", [&] { return p.blessingEmpShots == 40; }},
        {"nukes", [&] { return p.blessingNukes; }},
        {"drones", [&] { return DronesFlying() == drones + 3; }},
        {"epic_worker",
         [&] {
             return EpicWorkers() == 2 && p.blessingEpicWorkerModifierSpeed == 1.5f &&
                    p.blessingEpicWorkerModifierCarry == 2;
         }},
    };
    // The state with no blessing: factors at 1, counters at 0, no epic workers and the drones at
    // their baseline. Testing it on both sides of each grant pins a leftover on the blessing that
    // caused it.
    const auto neutral = [&] {
        return p.blessingRofBonus == 1 && p.blessingRangeBonus == 1 && p.blessingCoinsBonus == 1 &&
               p.blessingHeadShots == 0 && p.blessingEmpShots == 0 && !p.blessingNukes &&
               DronesFlying() == drones && EpicWorkers() == 0 &&
               p.blessingEpicWorkerModifierSpeed == 1 && p.blessingEpicWorkerModifierCarry == 1;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(neutral());
        Grant(c.id);
        EXPECT_TRUE(c.granted());
        EXPECT_TRUE(badgeObject->activeSelf());
        EXPECT_EQ(Badge().icon->sprite(), std::string("icons/") + c.id);
        Badge().CleanUp();
        EXPECT_TRUE(neutral());
        EXPECT_FALSE(badgeObject->activeSelf());
        // Cleared by hand, so the next case starts with no blessing whether or not CleanUp dropped
        // it.
        p.activeBlessing.reset();
        Step(2);
    }
}

TEST_F(BlessingsTest, APaidBlessingWithoutAPictureStillActsAndEndsWithTheWave) {
    Begin();
    Grant("double_coins");  // the icon list has no pictures at all
    EXPECT_FLOAT_EQ(Powerups().blessingCoinsBonus, 2);
    EXPECT_TRUE(badgeObject->activeSelf());
    Badge().CleanUp();
    EXPECT_FLOAT_EQ(Powerups().blessingCoinsBonus, 1);
}

TEST_F(BlessingsTest, CountedShotsEndTheBlessingWithTheLastOne) {
    // With an amount of 3, two removals leave the blessing active and the third empties it and
    // hides the badge.
    Begin([](Json& json) {
        for (Json& blessing : json["game_data"]["blessings"])
            if (blessing["id"] == "headshots") blessing["amount"] = 3;
    });
    Grant("headshots");
    Powerups().RemoveBlessingHeadShot();
    Powerups().RemoveBlessingHeadShot();
    EXPECT_TRUE(Powerups().activeBlessing.has_value());
    Powerups().RemoveBlessingHeadShot();
    EXPECT_FALSE(Powerups().activeBlessing.has_value());
    EXPECT_EQ(Powerups().blessingHeadShots, 0);
    EXPECT_FALSE(badgeObject->activeSelf());
    Powerups().RemoveBlessingHeadShot();  // nothing left to count
    // The count stays at 0 and doesn't go to -1.
    EXPECT_EQ(Powerups().blessingHeadShots, 0);
}

TEST_F(BlessingsTest, NukeStormThrowsEveryCooldownAndOnceMoreAfterItIsStopped) {
    Begin();
    // Placed 5 apart, at x = 10, 15, 20 and 25, so that one blast takes one zombie and the missing
    // zombies count the nukes.
    for (int i = 0; i < 4; ++i) Zombie({10.0f + 5 * static_cast<float>(i), 20});
    Grant("nukes");  // every 8 s
    // A nuke takes the whole of the zombie it falls on.
    const auto thrown = [this] { return 4 - static_cast<int>(Enemies().enemies.size()); };
    // The first nuke comes after a full wait: none at 7.9 s, one by 8.2 s.
    Run(7.9f);
    EXPECT_EQ(thrown(), 0);
    Run(0.3f);
    EXPECT_EQ(thrown(), 1);
    Powerups().StartThrowingNukes();  // a second start adds no loop
    Run(4);
    Badge().CleanUp();  // in the middle of a wait
    // The clock goes from 12.2 s to 16.5 s. The wait already running still ends in a throw at
    // about 16 s, and then the loop stops. A second loop begun at 8.2 s would have thrown by 16.2
    // s and made the count 3.
    Run(4.3f);
    EXPECT_EQ(thrown(), 2);
    Run(10);
    EXPECT_EQ(thrown(), 2);
}

TEST_F(BlessingsTest, TheOfferIsPricedByTheWaveAndBoughtOnce) {
    Begin([](Json& json) {
        OnlyBlessing(json, "double_coins");
        json["game_data"]["blessing_price"] = Json::array({10, 20, 30});
    });
    struct Case {
        int wave;
        float price;
    };
    // The wave is the index into the price list, and the last price holds from there on: wave 7
    // still costs 30.
    for (const Case c : {Case{0, 10}, Case{1, 20}, Case{2, 30}, Case{7, 30}}) {
        Enemies().wave = c.wave;
        Offer().Setup();
        EXPECT_FLOAT_EQ(Offer().Price(), c.price) << c.wave;
    }
    // The loop left the offer at wave 7, so one purchase takes 100 to 70; a second would leave 40.
    Save().money = 100;
    Enemies().blessingOption = true;
    Offer().BuyBlessing();
    Offer().BuyBlessing();
    Step(2);
    EXPECT_FLOAT_EQ(Save().money, 70);
    ASSERT_TRUE(Powerups().activeBlessing.has_value());
    EXPECT_EQ(Powerups().activeBlessing->id, "double_coins");
    EXPECT_FALSE(Offer().IsOpen());
    EXPECT_FALSE(Enemies().blessingOption);  // the spawner may go
}

TEST_F(BlessingsTest, ShortOfCoinsTheShopOpensAndTheCountdownWaitsForIt) {
    Begin([](Json& json) {
        OnlyBlessing(json, "tower_rof");
        // A single price applies to any wave, and 50 is more than the 10 coins in the save.
        json["game_data"]["blessing_price"] = Json::array({50});
        json["game_data"]["settings"]["blessing_timer"] = 2;
    });
    Save().money = 10;
    Enemies().blessingOption = true;
    Offer().Setup();
    Offer().BuyBlessing();
    EXPECT_TRUE(shopObject->activeSelf());
    EXPECT_FLOAT_EQ(Save().money, 10);
    // Longer than the 2 s countdown, so the offer would be gone if time counted while the shop is
    // open.
    Run(3);
    EXPECT_TRUE(Offer().IsOpen());  // standing still while the shop is open
    shopObject->SetActive(false);
    // The countdown resumes here: 1 s leaves part of the bar, and 1.1 s more passes the 2 s limit.
    Run(1);
    EXPECT_TRUE(Offer().IsOpen());
    EXPECT_GT(Offer().progress->fillAmount, 0);
    Run(1.1f);
    EXPECT_FALSE(Offer().IsOpen());
    EXPECT_FALSE(Powerups().activeBlessing.has_value());
    // An offer that runs out has to clear the flag too, or the battle would go on waiting for an
    // answer.
    EXPECT_FALSE(Enemies().blessingOption);
}

TEST_F(BlessingsTest, WithNoBlessingToDrawTheBattleBeginsAtOnce) {
    Begin([](Json& json) { json["game_data"]["blessings"] = Json::array(); });
    // Raised by hand, so the last check proves that Setup lowered it.
    Enemies().blessingOption = true;
    Offer().Setup();
    EXPECT_FALSE(Offer().IsOpen());
    EXPECT_FALSE(Enemies().blessingOption);
}

TEST_F(BlessingsTest, WithNoPriceTheBattleBeginsAtOnce) {
    // The blessings are still in the config, so the empty price list alone makes Setup skip the
    // offer.
    Begin([](Json& json) { json["game_data"]["blessing_price"] = Json::array(); });
    Enemies().blessingOption = true;
    Offer().Setup();
    EXPECT_FALSE(Offer().IsOpen());
    EXPECT_FALSE(Enemies().blessingOption);
}

}  // namespace
}  // namespace poweruptest
