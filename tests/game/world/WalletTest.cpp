/*
 * Checks that coins and gems can be overspent with each change announced, and that the ammunition
 * offer opens and closes with the towers' bullets. The fixture adds an enemy manager and a hidden
 * offer to the battle scene.
 */
#include "game/common/EventManager.h"
#include "game/hud/AmmoRefill.h"
#include "game/waves/EnemyManager.h"
#include "game/world/BattleFixture.h"

namespace battletest {
namespace {

class Wallet : public BattleTest {
protected:
    // Hides the base Play. The hook has to be set first, since the scene is built during the base
    // call.
    void Play() {
        extraScene = [](engine::Scene& scene, engine::Object& managers) {
            managers.AddComponent<game::EnemyManager>();
            engine::Object& offer = scene.CreateObject("AmmoRefill");
            managers.GetComponent<game::GameManager>()->ammoRefill =
                &offer.AddComponent<game::AmmoRefill>();
            offer.SetActive(false);
        };
        BattleTest::Play(
            [](Json& json) { json["game_data"]["settings"]["ingame_refill_show"] = true; });
    }

public:
    // Public because the test classes derived from Wallet take its address as &Wallet::Heard,
    // which C++ refuses for a protected member.
    void Heard() { ++updates; }
    int updates = 0;
};

TEST_F(Wallet, SpendingNeverRefusesAndEveryChangeIsAnnounced) {
    Play();
    game::EventManager::RegisterEvent(game::EventManagerEnum::WALLET_UPDATE, this, &Wallet::Heard);
    Save().money = 10;
    Save().gems = 3;
    Game().SpendCoin(25);
    Game().SpendCoin(0);
    Game().SpendGems(5);
    Game().RefundCoin(40);
    Game().RefundGems(1);
    game::EventManager::UnregisterEvent(game::EventManagerEnum::WALLET_UPDATE, this,
                                        &Wallet::Heard);
    // 10 - 25 - 0 + 40 = 25 coins and 3 - 5 + 1 = -1 gems. The spending of 0 is announced too,
    // which makes five updates.
    EXPECT_EQ(Save().money, 25);
    EXPECT_EQ(Save().gems, -1);
    EXPECT_EQ(updates, 5);
}

TEST_F(Wallet, TheRefillOfferFollowsTheAmmunitionOnlyDuringAWave) {
    Play();
    game::Node& first = Buy(0);
    game::Node& second = Buy(1);
    Save().gems = 1000;
    engine::Object& offer = Game().ammoRefill->object();
    // Hides the fixture's Step() within this test. Two bullets in each tower are 20 %, between the
    // two limits, so the offer keeps its state: open in the third step, closed in the fifth.
    struct Step {
        bool wave;
        float bullets;  // in each of the two towers, of 10
        bool open;
    };
    // Opens below 16 %, stays open up to 25 %, closes above; outside a wave nothing changes.
    for (const Step& step :
         {Step{false, 0, false}, Step{true, 1, true}, Step{true, 2, true}, Step{true, 3, false},
          Step{true, 2, false}, Step{true, 1, true}, Step{false, 10, true}}) {
        game::EnemyManager::Instance->waveActive = step.wave;
        first.tower->bullets = second.tower->bullets = step.bullets;
        Game().RefreshBulletStats();
        EXPECT_EQ(offer.activeSelf(), step.open) << step.wave << " " << step.bullets;
    }
}

}  // namespace
}  // namespace battletest
