/*
 * Finds a path over a grid graph with A*, in slices, and then straightens it. Begin resolves both
 * ends to walkable nodes and seeds the heap, Advance expands nodes until the goal is popped or the
 * heap runs dry, and Finish walks the parent links back and smooths the result. They must be
 * called in that order, with the graph alive throughout, because Begin keeps only a pointer to it.
 * Per-node arrays are shared by successive searches and told apart by a stamp, so starting a new
 * search on a grid of the same size needs no clearing.
 */
#include "engine/navigation/PathSearch.h"

#include "engine/core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

constexpr std::uint32_t kUnreached = std::numeric_limits<std::uint32_t>::max();

// The open list is a min-heap on f, then on h (nearer the goal first), then on node order.
bool After(const auto& a, const auto& b) {
    // The standard heap keeps its greatest element on top, so answering true for the larger f puts
    // the smallest f there.
    if (a.f != b.f) return a.f > b.f;
    if (a.h != b.h) return a.h > b.h;
    return a.node > b.node;
}

}  // namespace

void Path::Clear() {
    nodes.clear();
    corners.clear();
    linkCorner.clear();
    reachesGoal = false;
}

void PathSearch::Begin(const GridGraph& searched, const PathRequest& asked) {
    graph = &searched;
    request = asked;
    state = State::Failed;
    open.clear();
    const auto count = static_cast<std::size_t>(graph->NodeCount());
    // Fresh stamps are 0 and the counter is raised to at least 1 before use, so no node looks
    // visited at the start.
    if (stamp.size() != count) {
        stamp.assign(count, 0);
        cost.assign(count, kUnreached);
        parent.assign(count, kNoNode);
        closed.assign(count, 0);
        enteredByLink.assign(count, 0);
        search = 0;
    }
    // When the counter wraps to 0, old stamps could match again, so they are all wiped and
    // counting restarts at 1.
    if (++search == 0) {
        std::fill(stamp.begin(), stamp.end(), 0u);
        search = 1;
    }
    const float nodeSize = graph->Settings().nodeSize;
    // Costs are thousandths of a world unit: a node size of 0.5 gives 500 straight and 707
    // diagonal. The floor of 1 keeps steps from being free on tiny grids.
    straightCost = std::max(1u, SaturatingCast<std::uint32_t>(std::round(nodeSize * 1000.0f)));
    diagonalCost = SaturatingCast<std::uint32_t>(std::round(straightCost * std::sqrt(2.0)));

    const NearestNodeConstraint walkableOnly{true, 0};
    startNode = graph->Nearest(request.start, walkableOnly).node;
    goalNode = graph->Nearest(request.goal, walkableOnly).node;
    if (startNode == kNoNode || goalNode == kNoNode) return;
    const std::uint32_t ownArea = graph->Area(startNode);
    goalReachable = graph->AreaReachable(ownArea, graph->Area(goalNode), request.useLinks);
    if (!goalReachable) goalNode = graph->Nearest(request.goal, {true, ownArea}).node;
    if (goalNode == kNoNode) return;
    goalPoint = graph->ClosestPointOnNode(goalNode, request.goal);
    state = State::Running;
    Open(startNode, kNoNode, 0, false);
}

// Takes as many diagonal steps as the shorter axis allows and goes straight for the rest. With
// costs 1000 and 1414, a gap of 5 by 2 gives 3 * 1000 + 2 * 1414 = 5828.
std::uint32_t PathSearch::Octile(NodeIndex a, NodeIndex b) const {
    const int width = graph->Settings().width;
    const auto dx = static_cast<std::uint32_t>(std::abs(a % width - b % width));
    const auto dy = static_cast<std::uint32_t>(std::abs(a / width - b / width));
    const std::uint32_t diagonal = std::min(dx, dy);
    return straightCost * (std::max(dx, dy) - diagonal) + diagonalCost * diagonal;
}

void PathSearch::Open(NodeIndex node, NodeIndex from, std::uint32_t g, bool viaLink) {
    if (stamp[node] != search) {
        stamp[node] = search;
        cost[node] = kUnreached;
        closed[node] = 0;
    }
    // Only a strictly cheaper way in is taken. The node's older heap entry stays behind and is
    // dropped by Advance once the node is closed.
    if (closed[node] != 0 || g >= cost[node]) return;
    cost[node] = g;
    parent[node] = from;
    enteredByLink[node] = viaLink ? 1 : 0;
    const std::uint32_t h = Octile(node, goalNode);
    open.push_back({g + h, h, node});
    std::push_heap(open.begin(), open.end(),
                   [](const auto& a, const auto& b) { return After(a, b); });
}

int PathSearch::Advance(int budget) {
    int expanded = 0;
    const int width = graph != nullptr ? graph->Settings().width : 0;
    // A budget of zero or less still counts as 1, so repeated calls always finish. Stale entries
    // use up budget too.
    while (state == State::Running && expanded < std::max(1, budget)) {
        if (open.empty()) {
            state = State::Failed;
            break;
        }
        std::pop_heap(open.begin(), open.end(),
                      [](const auto& a, const auto& b) { return After(a, b); });
        const NodeIndex node = open.back().node;
        open.pop_back();
        ++expanded;
        if (closed[node] != 0) continue;
        closed[node] = 1;
        // The goal counts as found when popped, not when first opened, since a cheaper way to it
        // may still turn up until then.
        if (node == goalNode) {
            state = State::Found;
            break;
        }
        const std::uint32_t g = cost[node];
        const std::uint8_t joins = graph->Connections(node);
        for (int d = 0; d < 8; ++d) {
            // No bounds test follows, so a set bit must mean that the neighbour exists. Directions
            // 0 to 3 are charged as straight, 4 to 7 as diagonal.
            if ((joins & (1u << d)) == 0) continue;
            const NodeIndex next =
                node + GridGraph::kDirections[d][1] * width + GridGraph::kDirections[d][0];
            Open(next, node, g + (d < 4 ? straightCost : diagonalCost), false);
        }
        if (request.useLinks && graph->HasLinks(node)) {
            // A link costs what the open ground between its ends would, so the estimate stays
            // below the true cost and the search stays exact.
            graph->ForEachLinkFrom(node, [&](NodeIndex next) {
                Open(next, node, g + std::max(straightCost, Octile(node, next)), true);
            });
        }
    }
    return expanded;
}

bool PathSearch::Finish(Path& path) {
    path.Clear();
    if (state != State::Found) {
        state = State::Idle;
        return false;
    }
    // Going idle makes the result readable once: a second call clears the path and returns false.
    state = State::Idle;
    for (NodeIndex node = goalNode; node != kNoNode; node = parent[node])
        path.nodes.push_back(node);
    std::reverse(path.nodes.begin(), path.nodes.end());
    path.reachesGoal = goalReachable;
    Smooth(path);
    return true;
}

void PathSearch::Smooth(Path& path) const {
    // The corners are string-pulled one stretch at a time, a stretch ending where a link is
    // entered: the way across a link is never straightened.
    const auto pull = [&](bool endsAtLink) {
        const std::size_t last = runCorners.size() - 1;
        std::size_t anchor = 0;
        const auto emit = [&](std::size_t i) {
            path.corners.push_back(runCorners[i]);
            path.linkCorner.push_back(0);
        };
        emit(0);
        // Neighbouring corners are taken as mutually visible, so testing starts two ahead. If
        // corner 0 sees 2 but not 3, corner 2 is kept and becomes the new anchor.
        for (std::size_t k = 2; k <= last; ++k) {
            if (!graph->LineOfSight(runCorners[anchor], runCorners[k])) {
                emit(k - 1);
                anchor = k - 1;
            }
        }
        if (last > 0) emit(last);
        if (endsAtLink) path.linkCorner.back() = 1;
    };
    runCorners.clear();
    runCorners.push_back(request.start);
    for (std::size_t i = 0; i < path.nodes.size(); ++i) {
        const NodeIndex node = path.nodes[i];
        // The stretch so far ends at the link's entry, and the next one begins at this node, its
        // exit.
        if (i > 0 && enteredByLink[node] != 0) {
            pull(true);
            runCorners.clear();
        }
        runCorners.push_back(graph->NodeCenter(node));
    }
    runCorners.push_back(goalPoint);
    pull(false);
}

}  // namespace engine
