/*
 * Tests the paid ammunition offer: when it opens, what share it gives, what it takes from the gems
 * and when it closes. PlayWith starts a battle with a given price and switch and attaches a hidden
 * offer to the game. Each test then sets the gems before calling Open, Refill or CloseIfNoGems,
 * because the outcome depends on the balance at the time of the call.
 */
#include "engine/animation/Animator.h"
#include "engine/widgets/Text.h"
#include "game/hud/AmmoRefill.h"
#include "game/world/BattleFixture.h"

namespace battletest {
namespace {

class RefillOfferTest : public BattleTest {
protected:
    void PlayWith(int cost, bool shown = true) {
        Play([cost, shown](Json& json) {
            json["game_data"]["settings"]["ammo_refill_cost"] = cost;
            json["game_data"]["settings"]["ingame_refill_show"] = shown;
        });
        engine::Object& object = engine::World::Get().activeScene()->CreateObject("AmmoRefill");
        offer = &object.AddComponent<game::AmmoRefill>();
        offer->textCost = &engine::World::Get()
                               .activeScene()
                               ->CreateObject("Cost", &object)
                               .AddComponent<engine::Text>();
        object.SetActive(false);
        Game().ammoRefill = offer;
    }
    bool Shown() const { return offer->object().activeSelf(); }

    game::AmmoRefill* offer = nullptr;
};

TEST_F(RefillOfferTest, AFreeOfferCostsOneGemAndNeedsIt) {
    // A configured price of 0 is raised to 1, so an empty purse keeps the offer shut and one gem
    // opens it.
    PlayWith(0);
    Save().gems = 0;
    offer->Open();
    EXPECT_FALSE(Shown());
    Save().gems = 1;
    offer->Open();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(offer->textCost->text(), "1");
}

TEST_F(RefillOfferTest, SwitchedOffItNeverOpens) {
    PlayWith(5, false);
    Save().gems = 100;
    offer->Open();
    EXPECT_FALSE(Shown());
}

TEST_F(RefillOfferTest, TheShareIsRolledOnOpeningAndKeptWhileOpen) {
    PlayWith(5);
    Save().gems = 100;
    offer->Open();
    const int share = offer->percentRefill;
    EXPECT_GE(share, 30);
    EXPECT_LE(share, 60);
    offer->Open();
    EXPECT_EQ(offer->percentRefill, share);
}

TEST_F(RefillOfferTest, ARefillFillsEveryTowerUpToItsCapacityAndIsPaidFor) {
    PlayWith(5);
    game::Tower& nearlyFull = *Buy(0).tower;
    game::Tower& empty = *Buy(1).tower;
    nearlyFull.bullets = nearlyFull.maxBullets * 0.9f;
    empty.bullets = 0;
    Save().gems = 12;
    offer->Open();
    // Set after Open, since opening rolls the share. The tower at 0.9 would reach 1.35 with 45
    // percent and is capped at its maximum, the empty one gets 0.45 of its own, and 12 gems less 5
    // leave 7.
    offer->percentRefill = 45;
    offer->Refill();
    EXPECT_FLOAT_EQ(nearlyFull.bullets, nearlyFull.maxBullets);
    EXPECT_FLOAT_EQ(empty.bullets, empty.maxBullets * 0.45f);
    EXPECT_FLOAT_EQ(Save().gems, 7);
    EXPECT_FALSE(Shown()) << "an offer without its motion hides at once";
}

TEST_F(RefillOfferTest, ItClosesWhenTheGemsNoLongerCoverIt) {
    PlayWith(5);
    Save().gems = 6;
    offer->Open();
    Save().gems = 4;
    offer->CloseIfNoGems();
    EXPECT_FALSE(Shown());
    // Calling Refill on the closed offer must leave the 4 gems alone, as the price is 5.
    offer->Refill();
    EXPECT_FLOAT_EQ(Save().gems, 4) << "nothing is bought without the gems";
}

}  // namespace
}  // namespace battletest
