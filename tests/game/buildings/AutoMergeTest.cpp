#include "game/world/BattleFixture.h"

namespace battletest {
namespace {

class AutoMerge : public BattleTest {
protected:
    /// Towers of these levels on the first slots, built and ready.
    std::vector<game::Node*> Stand(const std::vector<int>& levels) {
        std::vector<game::Node*> towers;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            game::Node& node = Buy(static_cast<int>(i));
            node.UpgradeLevel(levels[i], false);
            towers.push_back(&node);
        }
        return towers;
    }
    static game::GameMergeManager& Merger() { return *game::GameMergeManager::Instance.get(); }
    void RunMerges() {
        for (int i = 0; i < 600 && Merger().autoMergeInProgress; ++i) Step();
        ASSERT_FALSE(Merger().autoMergeInProgress);
    }
};

TEST_F(AutoMerge, ThePressMergesTheLowestPairsInTurnUntilNoneIsLeft) {
    Play();
    const std::vector<game::Node*> towers = Stand({1, 1, 2, 2});
    Save().autoMerges = 1;
    Merger().AutoMergeTowers();
    EXPECT_TRUE(Merger().autoMergeInProgress);
    EXPECT_EQ(Save().autoMerges, 0);
    RunMerges();
    // 1+1 lands on the second tower as a 2; then the first two 2s (that one and the third) make
    // a 3, which cannot pair with the last 2.
    std::vector<int> levels;
    for (const game::Node* node : StandingTowers()) levels.push_back(node->nodeLevel);
    EXPECT_EQ(levels, (std::vector<int>{3, 2}));
    EXPECT_FALSE(towers[0]->object().activeSelf());
    EXPECT_FALSE(towers[1]->object().activeSelf());
    EXPECT_EQ(towers[2]->nodeLevel, 3);
    EXPECT_EQ(towers[2]->object().position(), Slot(2).object().position() + glm::vec3(0, 1, 0));
    EXPECT_EQ(Save().towerUnlocked, 3);
}

TEST_F(AutoMerge, APressWithoutAPairOrWithoutChargesCostsNothing) {
    Play();
    Stand({1, 2, 3});
    Save().autoMerges = 2;
    Merger().AutoMergeTowers();
    EXPECT_FALSE(Merger().autoMergeInProgress);
    EXPECT_EQ(Save().autoMerges, 2);

    Buy(3);  // a second level-1 tower, but no charges left
    Save().autoMerges = 0;
    Merger().AutoMergeTowers();
    EXPECT_FALSE(Merger().autoMergeInProgress);
    EXPECT_EQ(StandingTowers().size(), 4u);
}

TEST_F(AutoMerge, TowersStillBeingBuiltTakeNoPart) {
    Play();
    Stand({1});
    game::Node& building = Buy(1);
    building.tower->SetBuilding();
    EXPECT_FALSE(Merger().CanMergeTowers());
}

TEST_F(AutoMerge, WorkersAreSentWhereTheMostAmmunitionIsMissing) {
    Play();
    const std::vector<game::Node*> towers = Stand({1, 1, 1});
    towers[0]->tower->bullets = 10;
    towers[1]->tower->bullets = 4;
    towers[2]->tower->bullets = 4;
    Game().MarkTowerAssignmentsDirty();
    EXPECT_EQ(Game().FindTower(), towers[1]->tower);  // ties go to the first in line
    towers[1]->tower->bullets = 10;
    towers[2]->tower->bullets = 10;
    Game().MarkTowerAssignmentsDirty();
    EXPECT_EQ(Game().FindTower(), nullptr);  // nothing missing anywhere
}

}  // namespace
}  // namespace battletest
