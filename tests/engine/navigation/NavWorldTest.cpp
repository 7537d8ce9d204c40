/*
 * Drives walkers through small levels and checks arrival, planning without movement, teleporting,
 * budgeted searches and repeatability. Walls have to be added before Build, because building the
 * graph reads the obstacles from the physics world. Walkers added afterwards have searches that
 * Step works off within the search budget, while FlushWork finishes them at once. Two of the tests
 * set up a pair of worlds alike and compare the resulting paths exactly, not within a tolerance.
 */
#include "NavTestWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace engine {
namespace {

// seconds is simulated time, the sum of the dt values, so it grows in whole steps: 0.05 at twenty
// frames a second.
struct Arrival {
    bool arrived = false;
    float seconds = 0;
    bool flagsEarly = false;  // a flag was up while the agent was still far away
};

// Walks one agent from {2, 2} until its path ends or 20 simulated seconds pass. The four walls
// close a pocket from 13.6 to 16.4 on both axes, out of the way of a walk to {10, 8} but shut
// around {15, 15}. The expectations at the end hold for both goals; arrived is what tells them
// apart.
Arrival WalkOpenGround(float dt, glm::vec2 to) {
    NavTestWorld world;
    world.AddWall({{13, 13}, {17, 13.6f}});
    world.AddWall({{13, 16.4f}, {17, 17}});
    world.AddWall({{13, 13}, {13.6f, 17}});
    world.AddWall({{16.4f, 13}, {17, 17}});
    world.Build();
    const NavAgentHandle walker = world.AddWalker({2, 2}, to);
    const NavAgent& agent = world.Agent(walker);
    Arrival result;
    while (result.seconds < 20 && !agent.reachedEndOfPath) {
        world.nav.Step(dt);
        result.seconds += dt;
        // Tested after the step and before the loop condition, so the very step that raises a flag
        // is examined too.
        if (agent.RemainingDistance() > 1 && (agent.reachedEndOfPath || agent.reachedDestination))
            result.flagsEarly = true;
    }
    result.arrived = agent.reachedDestination;
    EXPECT_TRUE(agent.reachedEndOfPath);
    EXPECT_FALSE(agent.pathPending);
    EXPECT_LE(agent.RemainingDistance(), agent.endReachedDistance);
    return result;
}

TEST(NavAgent, ArrivesAlikeAtTwentyAndSixtyFramesASecond) {
    const Arrival slow = WalkOpenGround(1.0f / 20, {10, 8});
    const Arrival fast = WalkOpenGround(1.0f / 60, {10, 8});
    EXPECT_TRUE(slow.arrived);
    EXPECT_TRUE(fast.arrived);
    EXPECT_FALSE(slow.flagsEarly);
    EXPECT_FALSE(fast.flagsEarly);
    // Ten units at two units a second, a little longer for the slowdown at the end.
    EXPECT_NEAR(slow.seconds, fast.seconds, 0.1f);
    // From {2, 2} to {10, 8} is 8 across and 6 up, so 10 units and 5 seconds at full speed. The
    // tolerance of 0.1 above is two steps of the slow run.
    EXPECT_GT(fast.seconds, 5.0f);
    EXPECT_LT(fast.seconds, 5.6f);

    // Inside the walled pocket: the path ends, the destination is never reached.
    EXPECT_FALSE(WalkOpenGround(1.0f / 20, {15, 15}).arrived);
    EXPECT_FALSE(WalkOpenGround(1.0f / 60, {15, 15}).arrived);
}

TEST(NavAgent, StandsStillWithMovementOffButStillPlans) {
    NavTestWorld world;
    world.Build();
    const NavAgentHandle walker = world.AddWalker({2, 2}, {8, 2});
    NavAgent& agent = world.Agent(walker);
    agent.canMove = false;
    for (int i = 0; i < 30; ++i) world.nav.Step(1.0f / 30);
    EXPECT_TRUE(agent.hasPath);
    EXPECT_EQ(agent.position, glm::vec2(2, 2));
    EXPECT_EQ(agent.velocity, glm::vec2(0, 0));
    // The steering target is filled in even while the agent stands. With no walls the path is one
    // straight stretch, so the target is the destination itself.
    EXPECT_NEAR(glm::distance(agent.steeringTarget, glm::vec2(8, 2)), 0.0f, 1e-3f);
    agent.canMove = true;
    // Half a second at 2 units a second is 1 unit, from x = 2 to x = 3. The goal is then still 5
    // units off, too far for the slowdown at the end to matter.
    world.nav.Step(0.5f);
    EXPECT_NEAR(agent.position.x, 3.0f, 1e-3f);
    EXPECT_NEAR(agent.velocity.x, 2.0f, 1e-3f);
}

TEST(NavAgent, TeleportWithClearedPathDropsThePendingSearchAndAsksAgain) {
    NavTestWorld world;
    world.Build();
    // One expanded node per step cannot carry a search from {2, 2} to {18, 18}, so it is still
    // pending when the teleport comes.
    world.nav.SetSearchBudget(1);
    const NavAgentHandle walker = world.AddWalker({2, 2}, {18, 18});
    NavAgent& agent = world.Agent(walker);
    world.nav.Step(1.0f / 60);
    ASSERT_TRUE(agent.pathPending);
    agent.Teleport({10, 2}, true);
    EXPECT_FALSE(agent.pathPending);
    EXPECT_EQ(agent.position, glm::vec2(10, 2));

    // With the default budget back, one step has to answer the new search. A path still planned
    // from {2, 2} would start 8 units from the expected corner.
    world.nav.SetSearchBudget(NavWorld::kDefaultSearchBudget);
    world.nav.Step(1.0f / 60);
    ASSERT_TRUE(agent.hasPath);
    EXPECT_NEAR(glm::distance(agent.PathCorners().front(), glm::vec2(10, 2)), 0.0f, 0.05f);
}

// Searches wait their turn and share a fixed number of expanded nodes per frame; the paths come
// out as they would all at once.
TEST(NavWorld, SpreadsSearchesOverFramesByCount) {
    // The wall reaches from below the level up to y = 17, so the walkers, all starting left of it,
    // have to go through the 3 units left open at the top.
    const auto build = [](NavTestWorld& world, std::vector<NavAgentHandle>& walkers) {
        world.AddWall({{9.5f, -1}, {10.5f, 17}});
        world.Build();
        for (int i = 0; i < 12; ++i)
            walkers.push_back(world.AddWalker({1.0f + i * 0.5f, 1}, {18, 1.0f + i}));
    };
    NavTestWorld sliced, whole;
    std::vector<NavAgentHandle> slicedWalkers, wholeWalkers;
    build(sliced, slicedWalkers);
    build(whole, wholeWalkers);
    whole.nav.FlushWork();

    constexpr int kBudget = 120;
    sliced.nav.SetSearchBudget(kBudget);
    sliced.nav.RemoveAgent(slicedWalkers[5]);  // removed before its turn: skipped
    // -1 marks a walker not answered yet; any other value is the first frame on which its search
    // was no longer pending.
    std::vector<int> answeredAt(slicedWalkers.size(), -1);
    int frame = 0;
    for (; frame < 500; ++frame) {
        // The walkers are held in place because whole is never stepped: paths in both worlds then
        // begin at the same starts. The lookup gives null for the removed walker, hence the test.
        for (auto& walker : slicedWalkers)
            if (NavAgent* agent = sliced.nav.Agent(walker)) agent->canMove = false;
        sliced.nav.Step(1.0f / 60);
        EXPECT_LE(sliced.nav.ExpandedLastStep(), kBudget);
        for (std::size_t i = 0; i < slicedWalkers.size(); ++i) {
            const NavAgent* agent = sliced.nav.Agent(slicedWalkers[i]);
            if (agent != nullptr && answeredAt[i] < 0 && !agent->pathPending) answeredAt[i] = frame;
        }
        if (sliced.nav.PendingSearches() == 0) break;
    }
    // The break leaves frame at the index of the last step, so above 12 means at least 14 steps
    // for 11 searches. Running out at 500 would pass here, but a walker without an answer fails
    // the check below.
    EXPECT_GT(frame, 12) << "the searches took more than a frame each";
    for (std::size_t i = 0; i < slicedWalkers.size(); ++i) {
        if (i == 5) continue;
        ASSERT_GE(answeredAt[i], 0);
        // Walker 0 has no predecessor, and walker 6 follows the removed one, whose entry is still
        // -1.
        if (i > 0 && i != 6) {
            EXPECT_GE(answeredAt[i], answeredAt[i - 1]) << "first come first served";
        }
        EXPECT_EQ(sliced.Agent(slicedWalkers[i]).PathNodes(),
                  whole.Agent(wholeWalkers[i]).PathNodes());
    }
}

// Two worlds given the same calls walk the same ways, to the last bit.
TEST(NavWorld, SameInputsGiveSamePaths) {
    const auto run = [](std::vector<glm::vec2>& positions, std::vector<NodeIndex>& nodes) {
        NavTestWorld world;
        world.AddWall({{9.5f, -1}, {10.5f, 15}});
        world.AddWall({{3, 12}, {8, 13}});
        world.Build();
        world.nav.SetSearchBudget(800);
        std::uint32_t state = 99;
        const auto next = [&state](float low, float high) {
            state = state * 1664525u + 1013904223u;
            // Dropping the low 8 bits leaves 24, which a float holds exactly; divided by 2 to the
            // 24th they give a fraction from 0 up to but not including 1.
            return low + (high - low) * static_cast<float>(state >> 8) / 16777216.0f;
        };
        std::vector<NavAgentHandle> walkers;
        walkers.reserve(60);
        for (int i = 0; i < 60; ++i)
            walkers.push_back(
                world.AddWalker({next(0, 20), next(0, 20)}, {next(0, 20), next(0, 20)}));
        for (int frame = 0; frame < 240; ++frame) {
            // Six goal changes in 240 frames, at 0, 40, 80, 120, 160 and 200, go to walkers 0, 40,
            // 20, 0, 40 and 20.
            if (frame % 40 == 0)
                world.Agent(walkers[frame % 60]).destination = {next(0, 20), next(0, 20)};
            world.nav.Step(1.0f / 30);
        }
        for (const NavAgentHandle walker : walkers) {
            positions.push_back(world.Agent(walker).position);
            const auto& path = world.Agent(walker).PathNodes();
            nodes.insert(nodes.end(), path.begin(), path.end());
        }
    };
    std::vector<glm::vec2> firstPositions, secondPositions;
    std::vector<NodeIndex> firstNodes, secondNodes;
    run(firstPositions, firstNodes);
    run(secondPositions, secondNodes);
    EXPECT_EQ(firstPositions, secondPositions);
    EXPECT_EQ(firstNodes, secondNodes);
    // Two runs that found no path at all would compare equal too, so this rules out an empty
    // match.
    EXPECT_FALSE(firstNodes.empty());
}

}  // namespace
}  // namespace engine
