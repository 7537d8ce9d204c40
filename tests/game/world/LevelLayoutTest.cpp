#include "game/common/EventManager.h"
#include "game/world/BattleFixture.h"

namespace battletest {
namespace {

using LevelLayout = BattleTest;

// Stands up `levels` towers on the first slots, one level each, as a restore would.
void Place(BattleTest& test, game::GameManager& game, const std::vector<int>& levels) {
    game::LevelData& record = game::DataManager::Instance->GetOrCreateLevelData(1);
    record.buildings.clear();
    record.buildings.emplace_back("Crafter", 1, std::array<float, 3>{0, 0, 0}, 0.0f, 0);
    for (std::size_t i = 0; i < levels.size(); ++i)
        record.buildings.emplace_back("Tower", levels[i], std::array<float, 3>{0, 0, 0}, 3.0f,
                                      static_cast<int>(i) + 1);
    game.SetupGame();
    (void)test;
}

TEST_F(LevelLayout, TowerLevelsCountOnlyStandingTowers) {
    Play();
    Place(*this, Game(), {1, 2, 3});
    Step(2);
    // Merge the level-1 tower away by hand: it stays, inactive, under the container.
    std::vector<game::Node*> towers = StandingTowers();
    towers[0]->UpgradeNode(nullptr, true);
    towers[1]->UpgradeLevel(4, false);
    EXPECT_EQ(Game().FindLowestNodeLevel(), 3);
    EXPECT_EQ(Game().FindHighestNodeLevel(), 4);
}

TEST_F(LevelLayout, FixTowersGivesAFullRowAPairToMerge) {
    Play();
    struct Case {
        std::vector<int> levels;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        // Nine slots built, all levels apart: the lowest is raised to the next lowest.
        {{5, 3, 4, 6, 7, 8, 9, 10, 11}, {5, 4, 4, 6, 7, 8, 9, 10, 11}},
        // A pair exists already: nothing changes.
        {{5, 3, 3, 6, 7, 8, 9, 10, 11}, {5, 3, 3, 6, 7, 8, 9, 10, 11}},
        // Fewer than nine built: nothing changes.
        {{5, 3, 4}, {5, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels.size());
        Place(*this, Game(), c.levels);
        std::vector<int> levels;
        for (const game::Node* node : StandingTowers()) levels.push_back(node->nodeLevel);
        EXPECT_EQ(levels, c.expected);
    }
}

TEST_F(LevelLayout, FixTowersIgnoresATowerThatWasMergedAway) {
    Play();
    Place(*this, Game(), {5, 3, 4, 6, 7, 8, 9, 10, 11, 1});
    Step(2);
    // The level-1 tower on the tenth slot is consumed; the nine left have no pair.
    StandingTowers().back()->UpgradeNode(nullptr, true);
    Game().FixTowers();
    std::vector<int> levels;
    for (const game::Node* node : StandingTowers()) levels.push_back(node->nodeLevel);
    EXPECT_EQ(levels, (std::vector<int>{5, 4, 4, 6, 7, 8, 9, 10, 11}));
}

TEST_F(LevelLayout, SavedBuildingsComeBackOnTheirSlots) {
    Play();
    game::Node& first = Buy(0);
    game::Node& second = Buy(1);
    Buy(2).UpgradeLevel(3, false);
    first.tower->bullets = 4;
    second.tower->bullets = 7;
    Game().SaveCurrentLevel();

    // A saved tower on a slot that the level lacks is dropped; the rest come back.
    game::LevelData& record = Data().GetOrCreateLevelData(1);
    record.buildings.emplace_back("Tower", 2, std::array<float, 3>{0, 0, 0}, 1.0f, 99);
    Game().SetupGame();
    Step(2);

    std::vector<game::Node*> towers = StandingTowers();
    ASSERT_EQ(towers.size(), 3u);
    for (std::size_t i = 0; i < towers.size(); ++i) {
        EXPECT_EQ(towers[i]->buildingSlot, &Slot(static_cast<int>(i)));
        EXPECT_TRUE(Slot(static_cast<int>(i)).built);
        EXPECT_TRUE(towers[i]->tower->IsActive());
    }
    EXPECT_EQ(towers[0]->tower->bullets, 4);
    EXPECT_EQ(towers[1]->tower->bullets, 7);
    EXPECT_EQ(towers[2]->nodeLevel, 3);
    EXPECT_FALSE(Slot(3).built);
}

TEST_F(LevelLayout, AMergedAwayTowerIsNotRestored) {
    Play();
    game::Node& dragged = Buy(0);
    game::Node& kept = Buy(1);
    const glm::vec3 at = kept.object().position();
    DragTo(dragged, {at.x, at.y + 0.5f});  // the merge saves
    Game().SetupGame();
    Step(2);
    ASSERT_EQ(StandingTowers().size(), 1u);
    EXPECT_EQ(StandingTowers().front()->nodeLevel, 2);
    EXPECT_EQ(StandingTowers().front()->buildingSlot, &Slot(1));
    EXPECT_FALSE(Slot(0).built);
}

TEST_F(LevelLayout, ARecordWithoutBuildingsStartsTheLevelFresh) {
    Play();
    Buy(0);
    game::LevelData& record = Data().GetOrCreateLevelData(1);
    record.buildings.clear();
    record.wave = 12;
    Game().FindCrafter()->SetActive(false);
    Game().SetupGame();
    EXPECT_EQ(Game().wave->text(), "1");
    EXPECT_TRUE(Game().FindCrafter()->activeSelf());

    record.buildings.emplace_back("Crafter", 1, std::array<float, 3>{0, 0, 0}, 0.0f, 0);
    Game().SetupGame();
    EXPECT_EQ(Game().wave->text(), "13");
}

TEST_F(LevelLayout, RestoringAFinishedLevelUnlocksTheNext) {
    Play();
    Buy(0);
    Game().SaveCurrentLevel();
    // The last wave was won but the game ended before the claim: the counter stands at the
    // wave that opens the next level (its unlock wave, else its last) while that is still locked.
    game::LevelData& record = Data().GetOrCreateLevelData(1);
    const game::Level& level = *Data().curLevel;
    record.wave =
        level.unlockNext > 0 ? level.unlockNext : static_cast<int>(level.wavesPlan.size());
    ASSERT_FALSE(Data().IsLevelUnlocked(2));
    Game().SetupGame();
    EXPECT_TRUE(Data().IsLevelUnlocked(2));
}

TEST_F(LevelLayout, SavingStoresTheCameraAndDoesNothingBeforeTheFirstSetUp) {
    Play();
    Game().mainCamera->object().SetPosition({3, 4, -10});
    Game().mainCamera->orthographicSize = 12;
    Game().SaveCurrentLevel();
    const game::LevelData& record = Data().GetOrCreateLevelData(1);
    EXPECT_TRUE(record.hasCameraState);
    EXPECT_EQ(record.cameraPositionX, 3);
    EXPECT_EQ(record.cameraOrthographicSize, 12);

    Game().gameLoaded = false;
    Game().mainCamera->orthographicSize = 8;
    Game().SaveCurrentLevel();
    EXPECT_EQ(Data().GetOrCreateLevelData(1).cameraOrthographicSize, 12);
}

// Records the order in which the set-up tells the rest of the battle about the level.
class Listener {
public:
    std::vector<std::string> heard;
    void Wallet() { heard.push_back("wallet"); }
    void Progression() { heard.push_back("progression"); }
    void BattleEnd() { heard.push_back("battle_end"); }
    void State() { heard.push_back("state"); }
};

TEST_F(LevelLayout, SetUpAnnouncesTheIdleStateLastAndConnectsTowersAFrameLater) {
    Play();
    Buy(0);
    Listener listener;
    using E = game::EventManagerEnum;
    game::EventManager::RegisterEvent(E::WALLET_UPDATE, &listener, &Listener::Wallet);
    game::EventManager::RegisterEvent(E::PROGRESSION_REFRESH, &listener, &Listener::Progression);
    game::EventManager::RegisterEvent(E::BATTLE_END, &listener, &Listener::BattleEnd);
    game::EventManager::RegisterEvent(E::GAME_STATE, &listener, &Listener::State);
    game::UpgradeHelper::FindEntry(Save().upgradeData, "tower_range")->level = 8;

    Game().SetupGame();
    const std::vector<std::string> setUp = listener.heard;
    const float rangeDuringSetUp = Game().towerRange;
    Step(2);
    game::EventManager::UnregisterEvent(E::WALLET_UPDATE, &listener, &Listener::Wallet);
    game::EventManager::UnregisterEvent(E::PROGRESSION_REFRESH, &listener, &Listener::Progression);
    game::EventManager::UnregisterEvent(E::BATTLE_END, &listener, &Listener::BattleEnd);
    game::EventManager::UnregisterEvent(E::GAME_STATE, &listener, &Listener::State);

    EXPECT_EQ(setUp, (std::vector<std::string>{"progression", "progression", "wallet", "battle_end",
                                               "state"}));
    EXPECT_EQ(rangeDuringSetUp, 40);
    EXPECT_EQ(Game().towerRange, 48);
    EXPECT_FLOAT_EQ(StandingTowers().front()->tower->range, 6 * 48 / 40.0f);
}

}  // namespace
}  // namespace battletest
