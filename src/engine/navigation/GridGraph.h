#pragma once

#include "engine/navigation/NavLink.h"
#include "engine/physics/Geometry.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace engine {

using NodeIndex = std::int32_t;
inline constexpr NodeIndex kNoNode = -1;

/// Says whether the square of one node, centred at `center` with side `nodeSize`, can be walked.
using WalkabilityCheck = std::function<bool(glm::vec2 center, float nodeSize)>;
/// Says whether every node whose centre lies within `radius` of `center` can be walked, so that
/// open ground is passed many nodes at a time. False whenever it cannot tell: those nodes are then
/// asked one by one.
using ClearCheck = std::function<bool(glm::vec2 center, float radius, float nodeSize)>;

struct GridGraphSettings {
    glm::vec2 origin{0.0f};  // the lower left corner of the first node
    int width = 0;           // nodes along x
    int depth = 0;           // nodes along y
    float nodeSize = 0.5f;   // side of a node in world units

    /// A grid that covers the box, its nodes of the given size.
    static GridGraphSettings Covering(const Aabb& box, float nodeSize);
};

/// Which nodes a nearest-node query may return. Area 0 admits every area.
struct NearestNodeConstraint {
    bool walkableOnly = false;
    std::uint32_t area = 0;
    float maxDistance = std::numeric_limits<float>::infinity();
};

/// The answer of a nearest-node query: the node and its point nearest to the asked point.
struct NearestNode {
    NodeIndex node = kNoNode;
    glm::vec2 point{0.0f};

    bool Found() const { return node != kNoNode; }
};

/// The walkable ground of a level as a grid of square nodes. Each node joins its eight neighbours
/// where both are walkable, a diagonal only where the two straight neighbours beside it are too,
/// so that no way cuts the corner of an obstacle. Nodes that reach each other form a connected
/// area, numbered from 1 in the order of the nodes; unwalkable nodes are in area 0. Links join
/// nodes across obstacles for the searches that may use them, but never merge areas, since most
/// walkers cannot take them.
class GridGraph {
public:
    /// Lays out the nodes, all unwalkable until the first scan. The clear check, when given, must
    /// never call ground clear that the walkability check would find blocked.
    void Configure(const GridGraphSettings& settings, WalkabilityCheck check,
                   ClearCheck clear = {});
    bool IsConfigured() const { return !walkable.empty(); }
    const GridGraphSettings& Settings() const { return settings; }

    /// Asks the walkability check about every node.
    void Scan();
    /// Asks it again about the nodes whose centres lie in the box, then renumbers the areas.
    void Update(const Aabb& box);
    /// Goes up by one whenever walkability, areas or links may have changed.
    std::uint32_t Version() const { return version; }

    int NodeCount() const { return static_cast<int>(walkable.size()); }
    bool IsWalkable(NodeIndex node) const { return Valid(node) && walkable[node] != 0; }
    std::uint32_t Area(NodeIndex node) const { return Valid(node) ? areas[node] : 0; }
    int AreaCount() const { return static_cast<int>(areaBoxes.size()); }
    /// The node's centre in whole thousandths of a world unit.
    glm::ivec2 NodePosition(NodeIndex node) const;
    glm::vec2 NodeCenter(NodeIndex node) const;
    /// The node under a point; kNoNode outside the grid.
    NodeIndex NodeAt(glm::vec2 point) const;
    /// Bit d is set when the node is joined to its neighbour in direction d (see kDirections).
    std::uint8_t Connections(NodeIndex node) const { return Valid(node) ? connections[node] : 0; }
    /// The point of the node's square nearest to `point`, kept just inside the square.
    glm::vec2 ClosestPointOnNode(NodeIndex node, glm::vec2 point) const;

    /// Searches rings of nodes growing outwards from the point, and only as far as the admitted
    /// nodes reach, so that even a far or missing answer never walks the whole grid.
    NearestNode Nearest(glm::vec2 point, const NearestNodeConstraint& constraint = {}) const;

    /// Whether a straight walk between the points crosses only walkable nodes and cuts no corner.
    bool LineOfSight(glm::vec2 from, glm::vec2 to) const;

    NavLinkHandle AddLink(const NavLinkDef& def);
    void RemoveLink(NavLinkHandle link);
    const NavLinkDef* Link(NavLinkHandle link) const;
    /// The link that a node is an end of; unset when it is none. The first link added wins.
    NavLinkHandle LinkOfNode(NodeIndex node) const;
    /// Whether the node is an end of any link.
    bool HasLinks(NodeIndex node) const { return Valid(node) && nodeLinks[node] >= 0; }
    /// Calls visit(toNode) for every link that leaves the node in a direction it may be taken.
    template <typename Visit>
    void ForEachLinkFrom(NodeIndex node, Visit&& visit) const {
        for (const LinkSlot& link : links) {
            if (!link.alive || link.startNode == kNoNode || link.endNode == kNoNode) continue;
            if (link.startNode == node) visit(link.endNode);
            if (!link.def.oneWay && link.endNode == node) visit(link.startNode);
        }
    }
    /// Whether a walker can get from one area to another, through links when it may use them.
    bool AreaReachable(std::uint32_t from, std::uint32_t to, bool useLinks) const;

    /// Neighbour offsets: four straight directions, then four diagonals.
    static constexpr int kDirections[8][2] = {{1, 0}, {0, 1},  {-1, 0},  {0, -1},
                                              {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

private:
    struct CellBox {
        int minX = 0, minY = 0, maxX = -1, maxY = -1;
        void Add(int x, int y);
        bool Empty() const { return maxX < minX; }
    };
    struct LinkSlot {
        NavLinkDef def;
        std::uint32_t generation = 0;
        bool alive = false;
        NodeIndex startNode = kNoNode;
        NodeIndex endNode = kNoNode;
    };

    bool Valid(NodeIndex node) const { return node >= 0 && node < NodeCount(); }
    bool WalkableAt(int x, int y) const;
    void CheckNode(int x, int y);
    void CheckNodes(int minX, int minY, int maxX, int maxY);
    void Connect(int x, int y);
    void ConnectRow(int y, int fromX, int toX);
    void Rebuild(int minX, int minY, int maxX, int maxY);
    void NumberAreas();
    void ResolveLinks();
    LinkSlot* FindLink(NavLinkHandle link);

    GridGraphSettings settings;
    WalkabilityCheck check;
    ClearCheck clear;
    std::vector<std::uint8_t> walkable;
    std::vector<std::uint8_t> connections;
    std::vector<std::uint32_t> areas;
    std::vector<std::int32_t> nodeLinks;  // first link of each node, -1 for none
    std::vector<CellBox> areaBoxes;       // by area number - 1
    CellBox walkableBox;
    std::vector<LinkSlot> links;
    std::vector<NodeIndex> floodStack;
    mutable std::vector<std::uint32_t> areaQueue;
    mutable std::vector<std::uint8_t> areaSeen;
    std::uint32_t version = 0;
};

}  // namespace engine
