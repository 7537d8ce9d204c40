/*
 * Checks that paths step only across open grid neighbours or links, keep clear of walls, cost no
 * more than necessary and end sensibly when the goal cannot be reached. The tests put walls into a
 * NavTestWorld, build the graph, add links after that, and then step or flush until the walker has
 * a path. A path is examined in two forms: the node list for legality and cost, the smoothed
 * corners for length and clearance. A separate Dijkstra search supplies the reference costs.
 */
#include "NavTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Sums the straight stretches between corners; with fewer than two corners the loop does not run
// and the length is 0.
float CornerLength(const NavAgent& agent) {
    float length = 0;
    const auto corners = agent.PathCorners();
    for (std::size_t i = 1; i < corners.size(); ++i)
        length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

// Every step of the node list joins grid neighbours, a diagonal only past two open sides, unless
// it is the jump across a link.
void ExpectWalkableSteps(const GridGraph& graph, const NavAgent& agent) {
    const auto& nodes = agent.PathNodes();
    const int width = graph.Settings().width;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_TRUE(graph.IsWalkable(nodes[i]));
        if (i == 0) continue;
        // Nodes are numbered row by row, so the remainder by width is the column and the quotient
        // the row: at width 40, node 85 is column 5, row 2. Comparing plain indices would not do,
        // as 39 and 40 differ by 1 yet lie at opposite ends of two rows.
        const int dx = nodes[i] % width - nodes[i - 1] % width;
        const int dy = nodes[i] / width - nodes[i - 1] / width;
        if (std::abs(dx) > 1 || std::abs(dy) > 1) {
            EXPECT_TRUE(graph.LinkOfNode(nodes[i]).IsSet()) << "a jump that is no link";
            continue;
        }
        if (dx != 0 && dy != 0) {
            // These are the two nodes beside the diagonal: at width 40, going from 85 to 126
            // passes 86 in the same row and 125 in the same column.
            EXPECT_TRUE(graph.IsWalkable(nodes[i - 1] + dx)) << "cuts a corner";
            EXPECT_TRUE(graph.IsWalkable(nodes[i - 1] + dy * width)) << "cuts a corner";
        }
    }
}

// No straight stretch between corners passes through the collider.
void ExpectCornersAvoid(const NavAgent& agent, const Collider& wall) {
    const auto corners = agent.PathCorners();
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const glm::vec2 d = corners[i] - corners[i - 1];
        // Two equal corners give no direction to cast along. Otherwise the cast is as long as the
        // stretch, so a wall beyond the next corner does not count.
        if (glm::length(d) == 0.0f) continue;
        EXPECT_FALSE(wall.Raycast(corners[i - 1], d, glm::length(d)).hit) << "stretch " << i;
    }
}

TEST(PathSearch, WalksAroundAWallOnASmoothedPath) {
    NavTestWorld world;
    // The wall starts below the level and stops at y = 15, so the only way from x = 5 to x = 15 is
    // over its top.
    const ColliderHandle wall = world.AddWall({{9.5f, -1}, {10.5f, 15}});
    world.Build();
    const NavAgentHandle walker = world.AddWalker({5, 5}, {15, 5});
    ASSERT_TRUE(world.StepUntilPathed(walker));

    const NavAgent& agent = world.Agent(walker);
    const auto corners = agent.PathCorners();
    EXPECT_EQ(corners.front(), glm::vec2(5, 5));
    EXPECT_NEAR(glm::distance(corners.back(), glm::vec2(15, 5)), 0.0f, 1e-3f);
    ExpectWalkableSteps(world.nav.Graph(), agent);
    ExpectCornersAvoid(agent, *world.physics.Get(wall));
    // Over the top of the wall and back down, close to the shortest way past the open nodes
    // (about 24.6); the node path itself is about 26.5 long.
    EXPECT_LE(corners.size(), 5u);
    EXPECT_LT(CornerLength(agent), 25.0f);
    // The lower bound rules out grazing the wall: by way of its own top corners, {9.5, 15} and
    // {10.5, 15}, the length would be 10.97 + 1 + 10.97, about 22.9.
    EXPECT_GT(CornerLength(agent), 24.0f);
}

// One attempt to cross: the link's direction, whether the walker may use links, and in reachesGoal
// the outcome expected. name is used unchanged as the test's suffix, so it has to be unique and
// made of letters, digits and underscores.
struct LinkCase {
    const char* name;
    bool oneWay;
    bool useLinks;
    glm::vec2 from;
    glm::vec2 to;
    bool reachesGoal;
};

class LinkedLevel : public testing::TestWithParam<LinkCase> {};

// A wall cuts the level in two; one link crosses it at y = 10.
TEST_P(LinkedLevel, RoutesThroughTheLinkOnlyWhenAllowed) {
    const LinkCase& c = GetParam();
    NavTestWorld world;
    // Running from y = -1 to 21, past both edges of the 20-unit level, the wall leaves no way
    // round, so only the link can join the halves.
    world.AddWall({{9.5f, -1}, {10.5f, 21}});
    world.Build();
    GridGraph& graph = world.nav.Graph();
    const NavLinkHandle link = graph.AddLink({{8, 10}, {12, 10}, c.oneWay});
    ASSERT_EQ(graph.AreaCount(), 2) << "links never merge areas";

    const NavAgentHandle walker = world.AddWalker(c.from, c.to, c.useLinks);
    ASSERT_TRUE(world.StepUntilPathed(walker));
    const NavAgent& agent = world.Agent(walker);
    ExpectWalkableSteps(graph, agent);

    // A crossing shows up as two consecutive nodes of the same link; passing over just one end
    // does not count.
    int linkSteps = 0;
    const auto& nodes = agent.PathNodes();
    for (std::size_t i = 1; i < nodes.size(); ++i)
        if (graph.LinkOfNode(nodes[i - 1]) == link && graph.LinkOfNode(nodes[i]) == link)
            ++linkSteps;
    const glm::vec2 end = agent.PathCorners().back();
    if (c.reachesGoal) {
        EXPECT_EQ(linkSteps, 1);
        EXPECT_NEAR(glm::distance(end, c.to), 0.0f, 1e-3f);
    } else {
        // The nearest reachable point: on the walker's own side, level with the goal.
        EXPECT_EQ(linkSteps, 0);
        // The area check fixes the side, which the distance from x = 10 alone would leave open.
        // Without links, {5, 5} to {15, 5} should end between x = 8.7 and 9.3, near y = 5, just
        // short of the wall's face at 9.5.
        EXPECT_EQ(graph.Area(graph.NodeAt(end)), graph.Area(graph.NodeAt(c.from)));
        EXPECT_NEAR(end.y, c.to.y, 0.3f);
        EXPECT_NEAR(std::abs(end.x - 10), 1.0f, 0.3f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkedLevel,
    testing::Values(LinkCase{"both_ways", false, true, {5, 5}, {15, 5}, true},
                    LinkCase{"both_ways_back", false, true, {15, 5}, {5, 5}, true},
                    LinkCase{"one_way_forward", true, true, {5, 5}, {15, 5}, true},
                    LinkCase{"one_way_back", true, true, {15, 5}, {5, 5}, false},
                    LinkCase{"walker_without_links", false, false, {5, 5}, {15, 5}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PathSearch, AgentWaitsAtALinkUntilMovedAcross) {
    NavTestWorld world;
    world.AddWall({{9.5f, -1}, {10.5f, 21}});
    world.Build();
    world.nav.Graph().AddLink({{8, 10}, {12, 10}});
    const NavAgentHandle walker = world.AddWalker({5, 5}, {15, 5}, true);
    NavAgent& agent = world.Agent(walker);
    // This is ten simulated seconds, while the 5.8 units from {5, 5} to the link take about 3 at 2
    // units a second, so the walker has long been standing there.
    for (int frame = 0; frame < 600; ++frame) world.nav.Step(1.0f / 60.0f);
    EXPECT_LT(glm::distance(agent.position, glm::vec2(8, 10)), 0.5f);
    EXPECT_EQ(agent.velocity, glm::vec2(0, 0));
    EXPECT_FALSE(agent.reachedEndOfPath);

    // Getting across is the caller's part. Clearing the path forces a new search from the far
    // side, where the goal needs no link.
    agent.Teleport({12, 10}, true);
    EXPECT_FALSE(agent.hasPath);
    EXPECT_TRUE(agent.PathNodes().empty());
    for (int frame = 0; frame < 600 && !agent.reachedDestination; ++frame)
        world.nav.Step(1.0f / 60.0f);
    EXPECT_TRUE(agent.reachedDestination);
    EXPECT_GT(agent.position.x, 10.5f);
}

TEST(PathSearch, UnreachableGoalEndsNearItWithoutFloodingTheGrid) {
    NavTestWorld world;
    world.AddWall({{13, 13}, {17, 13.6f}});
    world.AddWall({{13, 16.4f}, {17, 17}});
    world.AddWall({{13, 13}, {13.6f, 17}});
    world.AddWall({{16.4f, 13}, {17, 17}});
    world.Build();
    const GridGraph& graph = world.nav.Graph();
    const NavAgentHandle walker = world.AddWalker({2, 2}, {15, 15});
    // A single step has to answer the search, because the count of expanded nodes checked below
    // covers just the latest step.
    world.nav.Step(1.0f / 60.0f);

    const NavAgent& agent = world.Agent(walker);
    ASSERT_TRUE(agent.hasPath);
    const glm::vec2 end = agent.PathCorners().back();
    EXPECT_EQ(graph.Area(graph.NodeAt(end)), 1u);
    // From the middle of the pocket the outer faces are 2 units away and the outer corners 2.83,
    // so 2.8 asks for an end closer than a corner.
    EXPECT_LT(glm::distance(end, glm::vec2(15, 15)), 2.8f);
    // A search that chased the goal itself would expand the whole outer area (about 1500 nodes).
    EXPECT_LT(world.nav.ExpandedLastStep(), graph.NodeCount() / 8);
}

// The cost of walking the node list, in the search's own units for half-unit nodes.
int NodePathCost(const GridGraph& graph, const std::vector<NodeIndex>& nodes) {
    const int width = graph.Settings().width;
    int cost = 0;
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        const bool diagonal =
            nodes[i] % width != nodes[i - 1] % width && nodes[i] / width != nodes[i - 1] / width;
        // A straight step costs 500 and a diagonal 500 times the square root of 2, cut to 707; one
        // of each makes 1207. The list must hold grid neighbours only, as a link jump would be
        // priced like a single step.
        cost += diagonal ? 707 : 500;
    }
    return cost;
}

// Cheapest costs from one node to every node, by plain Dijkstra over the same joins.
std::vector<int> CheapestCosts(const GridGraph& graph, NodeIndex from) {
    const int width = graph.Settings().width;
    // INT32_MAX stands for not reached. It is never added to, since costs grow only from nodes
    // taken off the heap, so it cannot overflow.
    std::vector<int> best(static_cast<std::size_t>(graph.NodeCount()), INT32_MAX);
    std::vector<std::pair<int, NodeIndex>> open{{0, from}};
    best[from] = 0;
    while (!open.empty()) {
        // std::greater makes this a smallest-first heap. pop_heap moves the cheapest entry to the
        // back, where it is copied before pop_back destroys it.
        std::pop_heap(open.begin(), open.end(), std::greater<>());
        const auto [cost, node] = open.back();
        open.pop_back();
        // Entries are not updated in place: a node found again more cheaply is pushed a second
        // time, and the dearer entry is dropped here when it surfaces.
        if (cost > best[node]) continue;
        for (int d = 0; d < 8; ++d) {
            // Bit d of the connections belongs to kDirections[d], a column and a row offset. The
            // cost below relies on the first four being straight and the last four diagonal.
            if ((graph.Connections(node) & (1u << d)) == 0) continue;
            const NodeIndex next =
                node + GridGraph::kDirections[d][1] * width + GridGraph::kDirections[d][0];
            const int nextCost = cost + (d < 4 ? 500 : 707);
            if (nextCost >= best[next]) continue;
            best[next] = nextCost;
            open.emplace_back(nextCost, next);
            std::push_heap(open.begin(), open.end(), std::greater<>());
        }
    }
    return best;
}

// Scattered obstacles: every path found is as cheap as the cheapest, and walks only open joins.
TEST(PathSearch, FindsTheCheapestWayAmongScatteredObstacles) {
    NavTestWorld world;
    std::uint32_t state = 2024;
    // The fixed seed repeats the same boxes and trips on every run. For next(0.3f, 3), a middle
    // draw of 8388608 / 16777216 gives 0.3 + 2.7 * 0.5 = 1.65.
    const auto next = [&state](float low, float high) {
        state = state * 1664525u + 1013904223u;
        return low + (high - low) * static_cast<float>(state >> 8) / 16777216.0f;
    };
    for (int i = 0; i < 45; ++i) {
        const glm::vec2 corner{next(0, 19), next(0, 19)};
        world.AddWall({corner, corner + glm::vec2{next(0.3f, 3), next(0.3f, 3)}});
    }
    world.Build();
    const GridGraph& graph = world.nav.Graph();
    for (int trip = 0; trip < 30; ++trip) {
        const NavAgentHandle walker =
            world.AddWalker({next(0, 20), next(0, 20)}, {next(0, 20), next(0, 20)});
        world.nav.FlushWork();
        const NavAgent& agent = world.Agent(walker);
        ASSERT_TRUE(agent.hasPath);
        ExpectWalkableSteps(graph, agent);
        const auto& nodes = agent.PathNodes();
        // Costs run between the path's own first and last nodes, not the walker's raw position and
        // destination, as a random point can fall inside a box.
        const std::vector<int> cheapest = CheapestCosts(graph, nodes.front());
        EXPECT_EQ(NodePathCost(graph, nodes), cheapest[nodes.back()]) << "trip " << trip;
        const NodeIndex goal = graph.Nearest(agent.destination, {true, 0}).node;
        // The boxes can cut the goal off from the walker. Then only the area of the path's end is
        // checked; otherwise the path has to end on the very node nearest to the destination.
        if (graph.Area(goal) == graph.Area(nodes.front())) {
            EXPECT_EQ(nodes.back(), goal);
        } else {
            EXPECT_EQ(graph.Area(nodes.back()), graph.Area(nodes.front()));
        }
        // Without this, walkers from earlier trips would pile up in the world while later ones are
        // measured.
        world.nav.RemoveAgent(walker);
    }
}

}  // namespace
}  // namespace engine
