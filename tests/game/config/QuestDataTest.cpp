/*
 * Works out a quest's progress by matching its ladder of steps against a list of saved records.
 * The list is shared by all quests and filtered by id on each call; QuestData keeps no progress of
 * its own. Claim changes the caller's records, while the other calls only report on them.
 */
#include "game/config/QuestData.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/save/QuestSaveData.h"

namespace {

using game::QuestData;
using game::QuestSaveData;

class QuestDataTest : public ::testing::Test {
protected:
    // The first number of each step is its goal: 10, 50 and 100.
    QuestData quest{"", {{10, 1, 0}, {50, 0, 200}, {100, 3, 0}}};
    std::vector<QuestSaveData> records;

    void Reach(const char* id, int step, bool claimed) { records.push_back({id, step, claimed}); }
};

TEST_F(QuestDataTest, WithoutRecordsTheFirstStepIsNext) {
    Reach("other_quest", 0, false);
    EXPECT_EQ(quest.GetCurrentStep(records, "zombie_killed"), 0);
    EXPECT_EQ(quest.GetCurrentGoal(records, "zombie_killed"), 10);
    // The reward is a pointer into the quest's own steps, so it must not outlive the quest.
    EXPECT_EQ(quest.GetCurrentReward(records, "zombie_killed"), &quest.steps[0]);
    EXPECT_FALSE(quest.IsClaimable(records, "zombie_killed"));
    EXPECT_FALSE(quest.IsMax(records, "zombie_killed"));
    EXPECT_EQ(quest.GetCurrentIconIndex(records, "zombie_killed"), 0);
    EXPECT_EQ(quest.GetClaimableReward(records, "zombie_killed"), nullptr);
    EXPECT_EQ(quest.GetMaxGoal(), 100);
}

TEST_F(QuestDataTest, ClaimingTakesTheFirstWaitingStepOnce) {
    Reach("zombie_killed", 0, true);
    Reach("other_quest", 0, false);
    Reach("zombie_killed", 1, false);
    // Steps 0 and 1 are both reached, claimed or not, so step 2 is next.
    EXPECT_EQ(quest.GetCurrentStep(records, "zombie_killed"), 2);
    EXPECT_TRUE(quest.IsClaimable(records, "zombie_killed"));
    EXPECT_EQ(quest.GetClaimableReward(records, "zombie_killed"), &quest.steps[1]);
    EXPECT_EQ(quest.Claim(records, "zombie_killed"), 1);
    // The first call marked the record as claimed, so a second finds nothing and returns -1.
    EXPECT_EQ(quest.Claim(records, "zombie_killed"), -1);
    EXPECT_FALSE(records[1].claimed);  // another quest's record is untouched
    // The icon follows claimed steps, and both are claimed by now.
    EXPECT_EQ(quest.GetCurrentIconIndex(records, "zombie_killed"), 2);
}

TEST_F(QuestDataTest, EveryStepReachedAndClaimed) {
    for (int step = 0; step < 3; ++step) Reach("zombie_killed", step, true);
    EXPECT_TRUE(quest.IsMax(records, "zombie_killed"));
    EXPECT_EQ(quest.GetCurrentGoal(records, "zombie_killed"), -1);
    EXPECT_EQ(quest.GetCurrentReward(records, "zombie_killed"), nullptr);
    EXPECT_EQ(quest.GetCurrentIconIndex(records, "zombie_killed"), 3);

    // More claimed records than steps (a shorter ladder in a newer configuration).
    Reach("zombie_killed", 3, true);
    EXPECT_EQ(quest.GetCurrentIconIndex(records, "zombie_killed"), 2);
}

TEST_F(QuestDataTest, ARecordOfAStepTheConfigurationLacksPaysNothing) {
    Reach("zombie_killed", 7, false);
    Reach("zombie_killed", -1, false);
    // Being claimable depends on the records alone, so a caller has to expect a null reward even
    // when this is true.
    EXPECT_TRUE(quest.IsClaimable(records, "zombie_killed"));
    EXPECT_EQ(quest.GetClaimableReward(records, "zombie_killed"), nullptr);
    // Claim returns the step as recorded, here 7 on a ladder of three, so it needs a range check
    // before it is used as an index.
    EXPECT_EQ(quest.Claim(records, "zombie_killed"), 7);

    const QuestData empty;
    EXPECT_EQ(empty.GetMaxGoal(), 0);
    // A ladder without steps counts as finished whatever the records say.
    EXPECT_TRUE(empty.IsMax(records, "zombie_killed"));
    EXPECT_EQ(empty.GetCurrentGoal(records, "zombie_killed"), -1);
}

}  // namespace
