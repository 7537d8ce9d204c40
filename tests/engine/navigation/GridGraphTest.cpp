#include "NavTestWorld.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace engine {
namespace {

// A walled pocket around (15, 15): its inside is an area of its own.
void AddPocket(NavTestWorld& world) {
    world.AddWall({{13, 13}, {17, 13.6f}});
    world.AddWall({{13, 16.4f}, {17, 17}});
    world.AddWall({{13, 13}, {13.6f, 17}});
    world.AddWall({{16.4f, 13}, {17, 17}});
}

NodeIndex BruteNearest(const GridGraph& graph, glm::vec2 point, const NearestNodeConstraint& c) {
    NodeIndex best = kNoNode;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (NodeIndex node = 0; node < graph.NodeCount(); ++node) {
        if (c.walkableOnly && !graph.IsWalkable(node)) continue;
        if (c.area != 0 && graph.Area(node) != c.area) continue;
        const glm::vec2 d = graph.NodeCenter(node) - point;
        const float distance = d.x * d.x + d.y * d.y;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = node;
        }
    }
    return best;
}

TEST(GridGraph, ScanFindsObstaclesAreasAndPositionsInThousandths) {
    NavTestWorld world;
    AddPocket(world);
    world.Build();
    const GridGraph& graph = world.nav.Graph();
    ASSERT_EQ(graph.NodeCount(), 40 * 40);
    EXPECT_EQ(graph.AreaCount(), 2);
    const NodeIndex outside = graph.NodeAt({2, 2});
    const NodeIndex inside = graph.NodeAt({15, 15});
    const NodeIndex wall = graph.NodeAt({13.3f, 15});
    EXPECT_EQ(graph.Area(outside), 1u);
    EXPECT_EQ(graph.Area(inside), 2u);
    EXPECT_FALSE(graph.IsWalkable(wall));
    EXPECT_EQ(graph.Area(wall), 0u);
    EXPECT_EQ(graph.NodePosition(graph.NodeAt({0.1f, 0.1f})), glm::ivec2(250, 250));
    EXPECT_EQ(graph.NodePosition(inside), glm::ivec2(15250, 15250));
    EXPECT_EQ(graph.NodeAt({-0.01f, 3}), kNoNode);
}

TEST(GridGraph, NearestNodeHonoursWalkabilityAreaAndDistance) {
    NavTestWorld world;
    AddPocket(world);
    world.Build();
    const GridGraph& graph = world.nav.Graph();

    // Inside the pocket, restricted to the open ground outside it.
    const NearestNode outer = graph.Nearest({15, 15}, {true, 1});
    ASSERT_TRUE(outer.Found());
    EXPECT_EQ(graph.Area(outer.node), 1u);
    EXPECT_NEAR(glm::distance(outer.point, glm::vec2(15, 15)), 2.5f, 0.3f);

    // In a wall, walkable only: a neighbour on either side, not the wall node itself.
    const NearestNode offWall = graph.Nearest({13.3f, 15}, {true, 0});
    EXPECT_TRUE(graph.IsWalkable(offWall.node));
    EXPECT_EQ(graph.Nearest({13.3f, 15.1f}).node, graph.NodeAt({13.3f, 15.1f}));

    EXPECT_FALSE(graph.Nearest({15, 15}, {true, 3}).Found()) << "no such area";
    EXPECT_FALSE(graph.Nearest({15, 15}, {true, 1, 1.0f}).Found()) << "beyond the limit";
    EXPECT_FALSE(graph.Nearest({std::numeric_limits<float>::infinity(), 0}).Found());

    // The point returned lies on the node, nearest to the asked point.
    const NearestNode far = graph.Nearest({25, 10}, {true, 0});
    EXPECT_EQ(graph.NodeAt(far.point), far.node);
    EXPECT_NEAR(far.point.x, 20.0f, 0.01f);
    EXPECT_NEAR(far.point.y, 10.0f, 0.01f);
}

// The ring search stops early; it must still find what testing every node finds.
TEST(GridGraph, NearestNodeAgreesWithTestingEveryNode) {
    NavTestWorld world;
    AddPocket(world);
    world.AddWall({{2, 4}, {9, 5}});
    world.Build();
    const GridGraph& graph = world.nav.Graph();
    std::uint32_t state = 7;
    const auto next = [&state](float low, float high) {
        state = state * 1664525u + 1013904223u;
        return low + (high - low) * static_cast<float>(state >> 8) / 16777216.0f;
    };
    const NearestNodeConstraint constraints[] = {{false, 0}, {true, 0}, {true, 1}, {true, 2}};
    for (int i = 0; i < 300; ++i) {
        const glm::vec2 point{next(-6, 26), next(-6, 26)};
        for (const NearestNodeConstraint& constraint : constraints) {
            EXPECT_EQ(graph.Nearest(point, constraint).node, BruteNearest(graph, point, constraint))
                << point.x << ", " << point.y << " area " << constraint.area;
        }
    }
}

TEST(GridGraph, LineOfSightNeedsWalkableNodesAndCutsNoCorner) {
    NavTestWorld world;
    world.AddWall({{5, 5}, {6, 6}});
    world.Build();
    const GridGraph& graph = world.nav.Graph();
    EXPECT_TRUE(graph.LineOfSight({1, 1}, {4, 9}));
    EXPECT_FALSE(graph.LineOfSight({1, 5.5f}, {9, 5.5f}));
    // The node right of the box's upper right corner is blocked, the ones above and beside it are
    // open. This line passes exactly through the corner they share, between a blocked node and
    // an open one.
    ASSERT_FALSE(graph.IsWalkable(graph.NodeAt({6.25f, 5.75f})));
    ASSERT_TRUE(graph.IsWalkable(graph.NodeAt({6.25f, 6.25f})));
    EXPECT_FALSE(graph.LineOfSight({6.375f, 6.125f}, {6.625f, 5.875f}));
    EXPECT_TRUE(graph.LineOfSight({7.375f, 7.125f}, {7.625f, 6.875f}));
    EXPECT_FALSE(graph.LineOfSight({1, 1}, {21, 1})) << "leaves the grid";
}

TEST(GridGraph, BoundedUpdateOpensAndClosesAGapAndRenumbersAreas) {
    NavTestWorld world;
    world.AddWall({{9.5f, -1}, {10.5f, 8}});
    world.AddWall({{9.5f, 12}, {10.5f, 21}});
    world.Build();
    GridGraph& graph = world.nav.Graph();
    ASSERT_EQ(graph.AreaCount(), 1);

    const ColliderHandle door = world.AddWall({{9.5f, 7.5f}, {10.5f, 12.5f}});
    const Aabb doorBounds = world.physics.Get(door)->Bounds().Expanded({1, 1});
    world.nav.QueueGraphUpdate(doorBounds);
    EXPECT_EQ(graph.AreaCount(), 1) << "nothing changes before the update is applied";
    world.nav.FlushGraphUpdates();
    EXPECT_EQ(graph.AreaCount(), 2);
    EXPECT_EQ(graph.Area(graph.NodeAt({5, 5})), 1u);
    EXPECT_EQ(graph.Area(graph.NodeAt({15, 5})), 2u);

    world.physics.Remove(door);
    world.nav.QueueGraphUpdate(doorBounds);
    world.nav.Step(1.0f / 60.0f);
    EXPECT_EQ(graph.AreaCount(), 1);
    EXPECT_EQ(graph.Area(graph.NodeAt({15, 5})), 1u);
}

// Open ground is passed a block at a time; the graph must come out as it does node by node, for
// obstacles of every shape, at block edges and in a bounded update, while far fewer nodes are
// asked about one by one. Its joins are those that walkability alone gives, at the grid's edges
// as well as inside.
TEST(GridGraph, PassingOpenGroundInBlocksLeavesTheSameGraph) {
    struct Case {
        float nodeSize, diameter;
    };
    for (const Case c : {Case{0.5f, 0.6f}, Case{0.3f, 1.0f}, Case{1.0f, 2.5f}}) {
        SCOPED_TRACE(testing::Message() << "nodes of " << c.nodeSize << ", walkers " << c.diameter);
        PhysicsWorld physics;
        const auto add = [&physics](const ColliderShape& shape, glm::vec2 at) {
            return physics.Add({shape, {}, {at}, NavTestWorld::kObstacleLayer});
        };
        add(BoxShape{{0.2f, 7}}, {4.0f, 8});  // a thin wall along a block's edge
        add(BoxShape{{3, 0.1f}}, {12, 3.99f});
        add(CircleShape{0.4f}, {8.1f, 16});
        add(CircleShape{1.5f}, {15.5f, 15.5f});
        add(PolygonShape{{{10, 10}, {13, 10.5f}, {11, 13}}}, glm::vec2{0, 0});
        add(PolygonShape{{{17, 2}, {19.5f, 6}}}, glm::vec2{0, 0});  // a lone segment
        const ColliderHandle door = add(BoxShape{{2, 2}}, {6, 14});

        // Obstacles in one quarter of the ground: the rest is open.
        const auto settings = GridGraphSettings::Covering({{0, 0}, {40, 40}}, c.nodeSize);
        const std::uint32_t layers = PhysicsLayerBit(NavTestWorld::kObstacleLayer);
        int asked = 0;
        const WalkabilityCheck node = ObstacleCheck(physics, layers, c.diameter);
        const WalkabilityCheck counted = [&](glm::vec2 center, float size) {
            ++asked;
            return node(center, size);
        };
        GridGraph each, blocks;
        each.Configure(settings, node);
        blocks.Configure(settings, counted, ObstacleClearCheck(physics, layers, c.diameter));
        // Joins worked out from walkability alone: straight to a walkable neighbour, diagonal
        // where both straight neighbours beside it are walkable too.
        const auto expectedJoins = [&](NodeIndex n) {
            const int width = settings.width;
            const auto open = [&](int x, int y) {
                return x >= 0 && y >= 0 && x < width && y < settings.depth &&
                       each.IsWalkable(y * width + x);
            };
            const int x = n % width, y = n / width;
            unsigned mask = 0;
            if (!open(x, y)) return mask;
            for (int d = 0; d < 8; ++d) {
                const int dx = GridGraph::kDirections[d][0], dy = GridGraph::kDirections[d][1];
                if (open(x + dx, y + dy) && (d < 4 || (open(x + dx, y) && open(x, y + dy))))
                    mask |= 1u << d;
            }
            return mask;
        };
        const auto expectSame = [&] {
            ASSERT_EQ(blocks.AreaCount(), each.AreaCount());
            for (NodeIndex n = 0; n < each.NodeCount(); ++n)
                ASSERT_EQ(each.Connections(n), expectedJoins(n)) << "node " << n;
            for (NodeIndex n = 0; n < each.NodeCount(); ++n) {
                ASSERT_EQ(blocks.IsWalkable(n), each.IsWalkable(n)) << "node " << n;
                ASSERT_EQ(blocks.Area(n), each.Area(n)) << "node " << n;
                ASSERT_EQ(blocks.Connections(n), each.Connections(n)) << "node " << n;
            }
        };
        each.Scan();
        blocks.Scan();
        expectSame();
        EXPECT_LT(asked, each.NodeCount() / 2);

        physics.Remove(door);
        const Aabb opened{{4.5f, 12.5f}, {7.5f, 15.5f}};
        each.Update(opened);
        blocks.Update(opened);
        expectSame();
    }
}

TEST(GridGraph, RefusesGridsThatAreBadDataAndStaysSafeToAsk) {
    const GridGraphSettings bad[] = {
        {{0, 0}, 100000, 100000, 0.5f},
        {{0, 0}, 10, 10, 0.0f},
        {{0, 0}, -4, 10, 0.5f},
        GridGraphSettings::Covering({{0, 0}, {10, 10}}, -1.0f),
    };
    for (const GridGraphSettings& settings : bad) {
        Log::ResetErrorCount();
        GridGraph graph;
        graph.Configure(settings, [](glm::vec2, float) { return true; });
        graph.Scan();
        EXPECT_FALSE(graph.IsConfigured());
        EXPECT_EQ(Log::ErrorCount(), 1);
        EXPECT_FALSE(graph.Nearest({1, 1}).Found());
        EXPECT_EQ(graph.NodeAt({1, 1}), kNoNode);
        EXPECT_FALSE(graph.LineOfSight({1, 1}, {2, 2}));
    }
    Log::ResetErrorCount();
}

}  // namespace
}  // namespace engine
