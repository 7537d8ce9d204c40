/*
 * Tests the chain that hands out rewards one after another. Give queues a list and lets out the
 * first reward; each credited reward opens a popup, and closing that popup lets out the next, so
 * the tests alternate Give, a check of the save, and CloseRewardPopup. Rewards with nothing to
 * show are passed over at once, and quitting pays out what is still queued. The last test
 * continues past the end of the chain to the death-mode offer.
 */
#include "game/menus/UpgradeMenu.h"
#include "game/rewards/RewardFixture.h"
#include "game/save/SaveFile.h"
#include "game/upgrades/UpgradeHelper.h"

#include <fstream>
#include <sstream>

namespace {

using rewardtest::Json;
using rewardtest::RewardTest;

// Reads the file as raw bytes, since text mode could alter them on some platforms. The view handed
// to Decode points into the local string, which outlives the call. A file that can't be opened
// yields no bytes, and the decoder answers that with a DecodeError.
game::SaveData StoredSave(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string bytes = text.str();
    return game::SaveFile::Decode(
        {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

TEST_F(RewardTest, EachRewardIsCreditedOnceAsThePlayerClosesThePopupBeforeIt) {
    Start();
    const float gems = Save().gems;
    const float money = Save().money;
    Give({Item("gems", 2), Item("coins_buy", 30)});
    EXPECT_TRUE(RewardPopup().IsOpen());
    EXPECT_EQ(Save().gems, gems + 2);
    // Time alone must not move the chain on, so 30 frames pass with the popup left open.
    Step(30);
    EXPECT_EQ(Save().money, money) << "the coins wait for the gem popup to close";

    CloseRewardPopup();
    EXPECT_TRUE(RewardPopup().IsOpen());
    EXPECT_EQ(Save().money, money + 30);

    CloseRewardPopup();
    EXPECT_FALSE(RewardPopup().IsOpen());
    EXPECT_FALSE(Popups().HasPendingRewards());
    CloseRewardPopup();  // a stray hide hands out nothing twice
    EXPECT_EQ(Save().gems, gems + 2);
    EXPECT_EQ(Save().money, money + 30);
}

TEST_F(RewardTest, CoinsAreAShareOfTheLastWavesTakings) {
    Start();
    Enemies().waveGoldCollected = 120;
    const float money = Save().money;
    // The amount of "coins" is a percentage: 50% of 120 is 60. With "coins_buy" it is the number
    // of coins itself.
    Give({Item("coins", 50)});
    EXPECT_EQ(Save().money, money + 60);
}

TEST_F(RewardTest, RewardsThatShowNothingDoNotHoldBackTheRest) {
    Start();
    const game::GameData& gm = *Data().gm();
    const game::Upgrade* range = gm.upgradesData.Find("tower_range");
    ASSERT_NE(range, nullptr);
    game::UpgradeData* entry = game::UpgradeHelper::FindEntry(Save().upgradeData, "tower_range");
    ASSERT_NE(entry, nullptr);
    // At its top level the upgrade can't be raised, so this reward has nothing to give.
    entry->level = range->MaxLevel();

    const float gems = Save().gems;
    // An unknown id and a maxed upgrade stand in front; neither may open a popup or block the
    // gems.
    Give({Item("mystery", 1), Item("tower_range", 0), Item("gems", 3)});
    EXPECT_TRUE(RewardPopup().IsOpen()) << "the gems come at once";
    EXPECT_EQ(Save().gems, gems + 3);
    EXPECT_EQ(entry->level, range->MaxLevel());
    EXPECT_FALSE(Popups().HasPendingRewards());
}

// A free upgrade goes through the upgrade menu, which raises the level and announces it; the
// rest of the chain waits for that announcement to be closed.
TEST_F(RewardTest, AFreeUpgradeIsAnnouncedBeforeTheNextReward) {
    // Builds on a copy of the fixture's scene, which must run first because it adds the
    // PopupManager used here.
    extraScene = [base = extraScene](engine::Scene& scene, engine::Object& managers) {
        base(scene, managers);
        engine::Object& menu = scene.CreateObject("UpgradeMenu", &managers);
        managers.GetComponent<game::PopupManager>()->popupUpgradeMenu =
            &menu.AddComponent<game::UpgradeMenu>();
        menu.SetActive(false);
    };
    Start();
    game::UpgradeData* entry = game::UpgradeHelper::FindEntry(Save().upgradeData, "tower_range");
    ASSERT_NE(entry, nullptr);
    const int level = entry->level;
    const float gems = Save().gems;
    const float money = Save().money;
    const float lifetime = Save().upgradeTowerRange;

    Give({Item("tower_range", 0), Item("gems", 2)});
    EXPECT_EQ(entry->level, level + 1);
    EXPECT_TRUE(RewardPopup().IsOpen());
    EXPECT_EQ(Save().money, money) << "a granted level costs nothing";
    // The lifetime counter rises with a granted level just as the level does.
    EXPECT_EQ(Save().upgradeTowerRange, lifetime + 1);
    EXPECT_EQ(Save().gems, gems) << "the gems wait for the upgrade's popup";

    CloseRewardPopup();
    EXPECT_EQ(Save().gems, gems + 2);
    EXPECT_EQ(entry->level, level + 1);
}

TEST_F(RewardTest, ASecondProducerQueuesBehindWhatIsStillWaiting) {
    Start();
    const float gems = Save().gems;
    const float money = Save().money;
    Give({Item("gems", 1), Item("gems", 2)});
    // The second Give also asks for a reward, yet nothing may come out while a popup is open.
    Give({Item("coins_buy", 10)});  // while the first gem popup is still on screen
    EXPECT_EQ(Save().gems, gems + 1);
    EXPECT_EQ(Save().money, money);

    CloseRewardPopup();
    // 1 and 2 make 3: the first producer's second reward comes before the newcomer's coins.
    EXPECT_EQ(Save().gems, gems + 3);
    EXPECT_EQ(Save().money, money);
    CloseRewardPopup();
    EXPECT_EQ(Save().money, money + 10);
    // The queue is empty by now, so another close must change nothing.
    CloseRewardPopup();
    EXPECT_EQ(Save().gems, gems + 3);
    EXPECT_EQ(Save().money, money + 10);
}

TEST_F(RewardTest, QuittingKeepsTheRewardsThatWereStillWaiting) {
    Start();
    const float gems = Save().gems;
    const float money = Save().money;
    game::UpgradeData* entry = game::UpgradeHelper::FindEntry(Save().upgradeData, "tower_damage");
    ASSERT_NE(entry, nullptr);
    const int level = entry->level;
    Give({Item("gems", 1), Item("coins_buy", 25), Item("tower_damage", 0)});

    // The gem was credited at once and the other two still wait. Quitting must pay those two
    // before the save is written, without paying the gem again.
    engine::World::Get().BroadcastQuit();
    EXPECT_FALSE(Popups().HasPendingRewards());
    // Read back from disk, as the values in memory wouldn't show what was stored.
    const game::SaveData stored = StoredSave(Data().saveGameFile);
    EXPECT_EQ(stored.gems, gems + 1);
    EXPECT_EQ(stored.money, money + 25);
    EXPECT_EQ(game::UpgradeHelper::GetLevel(stored.upgradeData, "tower_damage"), level + 1);
}

TEST_F(RewardTest, AFullRefillBringsEveryTowerToItsCapacity) {
    Start();
    game::Tower& tower = *StandingTowers().front()->tower;
    ASSERT_GT(tower.maxBullets, 0);
    // Nearly empty, so that a full magazine can only come from the refill of 100%.
    tower.bullets = 1;
    Give({{.id = "refill", .amount = 100, .badge = "+{0}%"}});
    EXPECT_EQ(tower.bullets, tower.maxBullets);
    EXPECT_TRUE(RewardPopup().IsOpen());
}

// Death mode after a streak of two wins: the offer waits for the reward popup, and one offer
// takes one answer however often its buttons are pressed.
TEST_F(RewardTest, TheDeathModeOfferFollowsTheLastRewardAndTakesOneAnswer) {
    Start([](Json& json) {
        json["game_data"]["settings"]["death_mode"] = true;
        json["game_data"]["settings"]["death_mode_winning_strike"] = 2;
    });
    // Equal to the configured streak of 2, the lowest count that brings the offer.
    Save().deathModeUndefeatedCount = 2;
    Give({Item("gems", 1)});
    Run(1);
    EXPECT_FALSE(DeathMode().IsOpen()) << "not over the reward popup";

    CloseRewardPopup();
    // The offer comes a moment after the popup closes, not in the same frame.
    Run(0.35f);
    ASSERT_TRUE(DeathMode().IsOpen());
    DeathMode().Accept();
    DeathMode().Accept();
    DeathMode().Reject();
    // Two accepts and a reject leave the factor at 2: the first answer alone counts.
    EXPECT_EQ(Save().currentDeathModifier, 2);
    EXPECT_EQ(Save().deathModeModifier, 2);
    // Taking the offer uses up the streak, so a new one must be won.
    EXPECT_EQ(Save().deathModeUndefeatedCount, 0);
    EXPECT_FALSE(DeathMode().IsOpen());
    EXPECT_TRUE(RewardPopup().IsOpen()) << "the new factor is shown";
}

}  // namespace
