#pragma once

#include "engine/navigation/GridGraph.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace engine {

/// What a path search is asked: from where, to where, and whether links may be taken.
struct PathRequest {
    glm::vec2 start{0.0f};
    glm::vec2 goal{0.0f};
    bool useLinks = false;
};

/// A found path: the graph nodes walked, and the smoothed corners to steer through. The corners
/// begin at the asked start and end at the goal's nearest point on the last node. Where the path
/// takes a link, the corners hold both link ends one after the other, and `linkCorner[i]` is set
/// for the corner i where the link is entered.
struct Path {
    std::vector<NodeIndex> nodes;
    std::vector<glm::vec2> corners;
    std::vector<std::uint8_t> linkCorner;
    bool reachesGoal = false;  // false when the goal was out of reach and the path ends near it

    void Clear();
};

/// One A* search over a grid graph that can be run a slice at a time: Advance expands at most the
/// given number of nodes and the search resumes where it stopped. Costs are whole numbers and ties
/// are broken by node order, so one request always gives one path. A goal that the start cannot
/// reach is replaced, before searching, by the node of the start's own area nearest to it, so an
/// unreachable goal never floods the grid. The scratch memory is kept between searches.
class PathSearch {
public:
    void Begin(const GridGraph& graph, const PathRequest& request);
    /// Returns the number of nodes expanded, at most `budget` (at least 1 while not done).
    int Advance(int budget);
    bool Done() const { return state != State::Running; }
    /// Whether the finished search found a way; the path is written into `path`.
    bool Finish(Path& path);

private:
    enum class State { Idle, Running, Found, Failed };
    struct OpenEntry {
        std::uint32_t f;
        std::uint32_t h;
        NodeIndex node;
    };

    /// The cost of the open ground between two nodes, diagonals included.
    std::uint32_t Octile(NodeIndex a, NodeIndex b) const;
    void Open(NodeIndex node, NodeIndex parent, std::uint32_t g, bool viaLink);
    void Smooth(Path& path) const;

    const GridGraph* graph = nullptr;
    PathRequest request;
    State state = State::Idle;
    NodeIndex startNode = kNoNode;
    NodeIndex goalNode = kNoNode;
    glm::vec2 goalPoint{0.0f};
    bool goalReachable = false;
    std::uint32_t straightCost = 1000;
    std::uint32_t diagonalCost = 1414;

    // Per-node scratch, valid where the stamp matches the current search.
    std::uint32_t search = 0;
    std::vector<std::uint32_t> stamp;
    std::vector<std::uint32_t> cost;
    std::vector<NodeIndex> parent;
    std::vector<std::uint8_t> closed;
    std::vector<std::uint8_t> enteredByLink;
    std::vector<OpenEntry> open;
    mutable std::vector<glm::vec2> runCorners;
};

}  // namespace engine
