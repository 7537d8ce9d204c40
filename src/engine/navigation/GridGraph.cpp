/*
 * Keeps a grid of square nodes, which of them can be walked, how they join, and which connected
 * area each belongs to. `Configure` sizes the arrays with no node walkable; `Scan` and `Update`
 * then ask the checks and go through `Rebuild`, which renews joins, areas and link ends in that
 * order, since each step reads the one before. Queries such as `Nearest`, `LineOfSight` and
 * `AreaReachable` read those results. `version` goes up with every such change, so that holders of
 * older results can notice.
 */
#include "engine/navigation/GridGraph.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {

// Far beyond any level; a grid this large is bad data, not a level.
constexpr long long kMaxNodes = 1ll << 22;

// How far inside its square a node's nearest point is kept, as a share of the node's side, so
// that the point never reads as lying in the neighbouring node.
constexpr float kInsideMargin = 1e-3f;

// Nodes asked about as one block when the ground may be clear: a block's side, in nodes, and how
// far beyond its nodes' centres the question reaches, as a share of a node's side, so that no
// rounding leaves a centre outside it.
constexpr int kBlock = 8;
constexpr float kReachMargin = 1e-2f;

// Counts rings from a node to a box: the larger of the gaps along x and y, 0 inside it. From (-3,
// 2) to the box (0, 0) to (9, 4) that is max(3, 0) = 3.
long long ChebyshevToBox(long long x, long long y, long long minX, long long minY, long long maxX,
                         long long maxY) {
    const long long dx = x < minX ? minX - x : x > maxX ? x - maxX : 0;
    const long long dy = y < minY ? minY - y : y > maxY ? y - maxY : 0;
    return std::max(dx, dy);
}

}  // namespace

GridGraphSettings GridGraphSettings::Covering(const Aabb& box, float nodeSize) {
    GridGraphSettings settings;
    settings.nodeSize = nodeSize;
    settings.origin = box.min;
    const glm::vec2 size = (box.max - box.min) / nodeSize;
    // Rounds up so that the box is covered to its far edge: 10.2 units at 0.5 a node are 20.4, so
    // 21 nodes. A flat box still gets one.
    settings.width = std::max(1, SaturatingCast<int>(std::ceil(size.x)));
    settings.depth = std::max(1, SaturatingCast<int>(std::ceil(size.y)));
    return settings;
}

void GridGraph::CellBox::Add(int x, int y) {
    // An empty box has no meaningful corners to compare with, so the first cell becomes the whole
    // box.
    if (Empty()) {
        *this = {x, y, x, y};
        return;
    }
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
}

void GridGraph::Configure(const GridGraphSettings& newSettings, WalkabilityCheck newCheck,
                          ClearCheck newClear) {
    settings = newSettings;
    // Multiplied as `long long`, since 100000 by 100000 would overflow an `int`. Two negative
    // sides would give a positive product, hence the separate tests of width and depth below.
    const long long nodes = static_cast<long long>(settings.width) * settings.depth;
    // Written as a negation so that a NaN node size is refused as well.
    if (!(settings.nodeSize > 0.0f) || !std::isfinite(settings.origin.x) ||
        !std::isfinite(settings.origin.y) || settings.width <= 0 || settings.depth <= 0 ||
        nodes > kMaxNodes) {
        Log::Error("Path-finding grid of {} by {} nodes of {} refused", settings.width,
                   settings.depth, settings.nodeSize);
        // A refused grid becomes one of zero nodes: the arrays below end up empty.
        settings.width = settings.depth = 0;
    }
    check = std::move(newCheck);
    clear = std::move(newClear);
    const std::size_t count = static_cast<std::size_t>(settings.width) * settings.depth;
    walkable.assign(count, 0);
    connections.assign(count, 0);
    areas.assign(count, 0);
    // The link slots themselves are kept; their ends are found again when the new grid is next
    // rebuilt.
    nodeLinks.assign(count, -1);
    areaBoxes.clear();
    walkableBox = {};
    ++version;
}

// Nodes are numbered row by row: at width 10, node 23 is x 3, y 2, and with side 1 and origin (0,
// 0) its centre is (3.5, 2.5). The node must be in the grid.
glm::vec2 GridGraph::NodeCenter(NodeIndex node) const {
    const int x = node % settings.width;
    const int y = node / settings.width;
    return settings.origin +
           (glm::vec2{static_cast<float>(x), static_cast<float>(y)} + 0.5f) * settings.nodeSize;
}

// The centre in thousandths of a unit, as whole numbers: (1.25, 0.75) gives (1250, 750).
glm::ivec2 GridGraph::NodePosition(NodeIndex node) const {
    const glm::vec2 center = NodeCenter(node) * 1000.0f;
    return {RoundHalfEven(center.x), RoundHalfEven(center.y)};
}

NodeIndex GridGraph::NodeAt(glm::vec2 point) const {
    if (!IsConfigured()) return kNoNode;
    // Rounding down gives a shared edge to the node on its higher side, so the grid's own far edge
    // already lies outside.
    const glm::vec2 cell = glm::floor((point - settings.origin) / settings.nodeSize);
    const int x = SaturatingCast<int>(cell.x);
    const int y = SaturatingCast<int>(cell.y);
    // NaN is tested on the float cell, because the whole number made from it can no longer show
    // it.
    if (std::isnan(cell.x) || std::isnan(cell.y) || x < 0 || y < 0 || x >= settings.width ||
        y >= settings.depth) {
        return kNoNode;
    }
    return y * settings.width + x;
}

glm::vec2 GridGraph::ClosestPointOnNode(NodeIndex node, glm::vec2 point) const {
    const glm::vec2 center = NodeCenter(node);
    // With side 1 and centre 3.5 the range is 3.001 to 3.999, so a point at 5 gives 3.999, which
    // `NodeAt` still puts in this node.
    const float half = settings.nodeSize * (0.5f - kInsideMargin);
    return glm::clamp(point, center - half, center + half);
}

// Cells beyond the grid count as blocked, which lets callers probe neighbours without testing the
// edges first.
bool GridGraph::WalkableAt(int x, int y) const {
    return x >= 0 && y >= 0 && x < settings.width && y < settings.depth &&
           walkable[y * settings.width + x] != 0;
}

void GridGraph::CheckNode(int x, int y) {
    const NodeIndex node = y * settings.width + x;
    // Stores exactly 0 or 1, as `ConnectRow` shifts these values straight into its mask. Without a
    // check no node is walkable.
    walkable[node] = check && check(NodeCenter(node), settings.nodeSize) ? 1 : 0;
}

// Works through the box in blocks of up to 8 by 8 nodes: columns 0 to 9 give blocks 0 to 7 and 8
// to 9. Bounds are inclusive and must lie inside the grid.
void GridGraph::CheckNodes(int minX, int minY, int maxX, int maxY) {
    for (int blockY = minY; blockY <= maxY; blockY += kBlock)
        for (int blockX = minX; blockX <= maxX; blockX += kBlock) {
            const int endX = std::min(maxX, blockX + kBlock - 1);
            const int endY = std::min(maxY, blockY + kBlock - 1);
            if (check && clear) {
                const glm::vec2 first = NodeCenter(blockY * settings.width + blockX);
                const glm::vec2 last = NodeCenter(endY * settings.width + endX);
                // Half the diagonal between the corner centres, plus the margin: for a full block
                // of side 1 that is about 4.95 + 0.01.
                const float reach =
                    glm::length(last - first) * 0.5f + settings.nodeSize * kReachMargin;
                // A true answer marks the whole block walkable without calling `check`, so it must
                // hold for every node in it. A false one costs only time: the nodes are then asked
                // one by one.
                if (clear((first + last) * 0.5f, reach, settings.nodeSize)) {
                    for (int y = blockY; y <= endY; ++y)
                        std::fill_n(walkable.begin() +
                                        static_cast<std::ptrdiff_t>(y) * settings.width + blockX,
                                    endX - blockX + 1, std::uint8_t{1});
                    continue;
                }
            }
            for (int y = blockY; y <= endY; ++y)
                for (int x = blockX; x <= endX; ++x) CheckNode(x, y);
        }
}

void GridGraph::Connect(int x, int y) {
    std::uint8_t mask = 0;
    if (WalkableAt(x, y)) {
        for (int d = 0; d < 8; ++d) {
            const int nx = x + kDirections[d][0];
            const int ny = y + kDirections[d][1];
            if (!WalkableAt(nx, ny)) continue;
            // Directions from 4 up are the diagonals. One is joined only if both straight
            // neighbours beside it are open, so that a path does not cut a blocked corner.
            if (d >= 4 && (!WalkableAt(nx, y) || !WalkableAt(x, ny))) continue;
            mask = static_cast<std::uint8_t>(mask | (1u << d));
        }
    }
    connections[y * settings.width + x] = mask;
}

// Gives the same masks as `Connect`, faster for rows inside the grid. The two must be changed
// together, and the bits here must keep the order of `kDirections`.
void GridGraph::ConnectRow(int y, int fromX, int toX) {
    const int width = settings.width;
    // The first and last rows lack a neighbouring row, and a grid narrower than 3 has no inner
    // columns, so these take the bounds-checked way.
    if (y == 0 || y == settings.depth - 1 || width < 3) {
        for (int x = fromX; x <= toX; ++x) Connect(x, y);
        return;
    }
    // Inside the grid every neighbour exists, and is read straight from the row above or below.
    if (fromX == 0) Connect(0, y);
    if (toX == width - 1) Connect(width - 1, y);
    const std::uint8_t* open = walkable.data();
    for (int x = std::max(fromX, 1); x <= std::min(toX, width - 2); ++x) {
        const int node = y * width + x;
        if (open[node] == 0) {
            connections[node] = 0;
            continue;
        }
        const unsigned east = open[node + 1], north = open[node + width];
        const unsigned west = open[node - 1], south = open[node - width];
        // Bits 0 to 3 are the straight joins and 4 to 7 the diagonals. With just east, north and
        // the node between them open, the mask is 1 + 2 + 16 = 19.
        unsigned mask = east | north << 1 | west << 2 | south << 3;
        if ((east & north) != 0 && open[node + width + 1] != 0) mask |= 1u << 4;
        if ((west & north) != 0 && open[node + width - 1] != 0) mask |= 1u << 5;
        if ((west & south) != 0 && open[node - width - 1] != 0) mask |= 1u << 6;
        if ((east & south) != 0 && open[node - width + 1] != 0) mask |= 1u << 7;
        connections[node] = static_cast<std::uint8_t>(mask);
    }
}

// Expects a box inside the grid. Areas are renumbered over the whole grid, because one changed
// node can split or merge them; area numbers therefore do not outlive a rebuild.
void GridGraph::Rebuild(int minX, int minY, int maxX, int maxY) {
    CheckNodes(minX, minY, maxX, maxY);
    // Neighbours just outside the box see the changed nodes too.
    const int x0 = std::max(0, minX - 1), y0 = std::max(0, minY - 1);
    const int x1 = std::min(settings.width - 1, maxX + 1);
    const int y1 = std::min(settings.depth - 1, maxY + 1);
    for (int y = y0; y <= y1; ++y) ConnectRow(y, x0, x1);
    // Has to precede `ResolveLinks`, whose `Nearest` searches only within the `walkableBox` set
    // here.
    NumberAreas();
    ResolveLinks();
    ++version;
}

void GridGraph::Scan() {
    if (!IsConfigured()) return;
    Rebuild(0, 0, settings.width - 1, settings.depth - 1);
}

void GridGraph::Update(const Aabb& box) {
    if (!IsConfigured()) return;
    // The nodes whose centres lie in the box.
    const glm::vec2 low = glm::ceil((box.min - settings.origin) / settings.nodeSize - 0.5f);
    const glm::vec2 high = glm::floor((box.max - settings.origin) / settings.nodeSize - 0.5f);
    const int minX = std::max(0, SaturatingCast<int>(low.x));
    const int minY = std::max(0, SaturatingCast<int>(low.y));
    const int maxX = std::min(settings.width - 1, SaturatingCast<int>(high.x));
    const int maxY = std::min(settings.depth - 1, SaturatingCast<int>(high.y));
    // A box that holds no centre changes nothing, and the version stays as it was.
    if (minX > maxX || minY > maxY) return;
    Rebuild(minX, minY, maxX, maxY);
}

// Floods from each walkable node that has no number yet. Areas count from 1, so 0 means not
// walkable, and area n has its box at `areaBoxes[n - 1]`. An explicit stack replaces recursion,
// which could run too deep on a large grid.
void GridGraph::NumberAreas() {
    std::fill(areas.begin(), areas.end(), 0u);
    areaBoxes.clear();
    walkableBox = {};
    const int width = settings.width;
    for (NodeIndex seed = 0; seed < NodeCount(); ++seed) {
        if (walkable[seed] == 0 || areas[seed] != 0) continue;
        areaBoxes.emplace_back();
        const auto area = static_cast<std::uint32_t>(areaBoxes.size());
        // The reference stays good during the flood, as `areaBoxes` grows only at the next seed.
        CellBox& box = areaBoxes.back();
        areas[seed] = area;
        floodStack.clear();
        floodStack.push_back(seed);
        while (!floodStack.empty()) {
            const NodeIndex node = floodStack.back();
            floodStack.pop_back();
            const int y = node / width;
            const int x = node - y * width;
            box.Add(x, y);
            // Straight joins suffice: a diagonal join needs both straight ones beside it.
            for (int d = 0; d < 4; ++d) {
                if ((connections[node] & (1u << d)) == 0) continue;
                const NodeIndex next = node + kDirections[d][1] * width + kDirections[d][0];
                if (areas[next] != 0) continue;
                // Numbered when pushed, not when popped, so that no node gets on the stack twice.
                areas[next] = area;
                floodStack.push_back(next);
            }
        }
    }
    for (const CellBox& box : areaBoxes) {
        walkableBox.Add(box.minX, box.minY);
        walkableBox.Add(box.maxX, box.maxY);
    }
}

// Searches square rings of nodes outwards from the point's cell, which may lie outside the grid,
// and stops once no further ring can do better. Distance is measured to node centres, and
// `maxDistance` applies to that, not to the returned point. On equal distances the lower node
// index wins, so the answer does not depend on search order.
NearestNode GridGraph::Nearest(glm::vec2 point, const NearestNodeConstraint& constraint) const {
    if (!IsConfigured() || !std::isfinite(point.x) || !std::isfinite(point.y)) return {};
    // Only the box of the nodes that may answer is searched.
    CellBox box{0, 0, settings.width - 1, settings.depth - 1};
    if (constraint.area != 0) {
        // An area number from before a rebuild may exceed the present count; that finds nothing.
        if (constraint.area > areaBoxes.size()) return {};
        box = areaBoxes[constraint.area - 1];
    } else if (constraint.walkableOnly) {
        box = walkableBox;
    }
    if (box.Empty()) return {};

    const float size = settings.nodeSize;
    const glm::vec2 cell = glm::floor((point - settings.origin) / size);
    const long long px = SaturatingCast<int>(cell.x);
    const long long py = SaturatingCast<int>(cell.y);
    // Rings nearer than `first` miss the box altogether, and `last` reaches its farthest side.
    // From cell (2, 1) in the box (0, 0) to (9, 4) they are 0 and max(2, 7, 1, 3) = 7.
    const long long first = ChebyshevToBox(px, py, box.minX, box.minY, box.maxX, box.maxY);
    const long long last = std::max({std::abs(px - box.minX), std::abs(px - box.maxX),
                                     std::abs(py - box.minY), std::abs(py - box.maxY)});

    NearestNode best;
    float bestDistance = std::numeric_limits<float>::infinity();
    const auto consider = [&](long long x, long long y) {
        const auto node = static_cast<NodeIndex>(y * settings.width + x);
        if (constraint.walkableOnly && walkable[node] == 0) return;
        if (constraint.area != 0 && areas[node] != constraint.area) return;
        const glm::vec2 d = NodeCenter(node) - point;
        const float distance = glm::dot(d, d);
        if (distance < bestDistance || (distance == bestDistance && node < best.node)) {
            bestDistance = distance;
            best.node = node;
        }
    };
    const float limit = constraint.maxDistance;
    for (long long r = first; r <= last; ++r) {
        // Every node of ring r lies at least (r - 0.5) sides from the point.
        const float nearestInRing = std::max(0.0f, (static_cast<float>(r) - 0.5f) * size);
        if (nearestInRing > limit) break;
        // With side 1 and a best distance of 2, ring 3 starts at 2.5 and 6.25 > 4 ends the search.
        if (best.Found() && nearestInRing * nearestInRing > bestDistance) break;
        const long long x0 = std::max<long long>(px - r, box.minX);
        const long long x1 = std::min<long long>(px + r, box.maxX);
        // The rows above and below already take the ring's corners, so the columns leave them out.
        const long long y0 = std::max<long long>(py - r + 1, box.minY);
        const long long y1 = std::min<long long>(py + r - 1, box.maxY);
        for (const long long y : {py - r, py + r}) {
            if (y < box.minY || y > box.maxY) continue;
            for (long long x = x0; x <= x1; ++x) consider(x, y);
            // Ring 0 is a single node: its two rows coincide, and the columns are skipped.
            if (r == 0) break;
        }
        for (const long long x : {px - r, px + r}) {
            if (r == 0 || x < box.minX || x > box.maxX) continue;
            for (long long y = y0; y <= y1; ++y) consider(x, y);
        }
    }
    if (!best.Found() || std::sqrt(bestDistance) > limit) return {};
    best.point = ClosestPointOnNode(best.node, point);
    return best;
}

bool GridGraph::LineOfSight(glm::vec2 from, glm::vec2 to) const {
    const NodeIndex start = NodeAt(from);
    const NodeIndex end = NodeAt(to);
    // The start is tested here since the walk tests only the nodes it steps into; a segment within
    // one walkable node is clear at once.
    if (start == kNoNode || end == kNoNode || walkable[start] == 0) return false;
    const float size = settings.nodeSize;
    int x = start % settings.width;
    int y = start / settings.width;
    const int endX = end % settings.width;
    const int endY = end / settings.width;
    const glm::vec2 delta = to - from;
    const int stepX = delta.x > 0.0f ? 1 : -1;
    const int stepY = delta.y > 0.0f ? 1 : -1;
    const glm::vec2 local = (from - settings.origin) / size;
    const float inf = std::numeric_limits<float>::infinity();
    // The `t` values are shares of the segment: `tDelta` crosses one node, `tMax` reaches the next
    // grid line. Infinity keeps an axis without movement from being stepped.
    const float tDeltaX = delta.x != 0.0f ? std::abs(size / delta.x) : inf;
    const float tDeltaY = delta.y != 0.0f ? std::abs(size / delta.y) : inf;
    float tMaxX = delta.x != 0.0f ? ((stepX > 0 ? x + 1 - local.x : local.x - x) * tDeltaX) : inf;
    float tMaxY = delta.y != 0.0f ? ((stepY > 0 ? y + 1 - local.y : local.y - y) * tDeltaY) : inf;
    // Walks the nodes the segment passes, in order (a grid traversal); a pass through a corner
    // needs both nodes beside it, as the diagonal joins do.
    const int steps = std::abs(endX - x) + std::abs(endY - y);
    for (int i = 0; i < steps && (x != endX || y != endY); ++i) {
        if (std::abs(tMaxX - tMaxY) < 1e-6f) {
            if (!WalkableAt(x + stepX, y) || !WalkableAt(x, y + stepY)) return false;
            x += stepX;
            y += stepY;
            tMaxX += tDeltaX;
            tMaxY += tDeltaY;
            // A corner pass moves along both axes and so uses up two of the counted steps.
            ++i;
        } else if (tMaxX < tMaxY) {
            x += stepX;
            tMaxX += tDeltaX;
        } else {
            y += stepY;
            tMaxY += tDeltaY;
        }
        if (!WalkableAt(x, y)) return false;
    }
    // Should rounding end the walk in another node, the answer is no sight.
    return x == endX && y == endY;
}

// The generation tells a handle to a removed link from one to the link that later took its slot.
GridGraph::LinkSlot* GridGraph::FindLink(NavLinkHandle link) {
    if (!link.IsSet() || link.index >= links.size()) return nullptr;
    LinkSlot& slot = links[link.index];
    return slot.alive && slot.generation == link.generation ? &slot : nullptr;
}

const NavLinkDef* GridGraph::Link(NavLinkHandle link) const {
    // The cast is harmless, as `FindLink` changes nothing. The result points into the slot, which
    // `RemoveLink` blanks, so it should not be held across changes to the links.
    const LinkSlot* slot = const_cast<GridGraph*>(this)->FindLink(link);
    return slot != nullptr ? &slot->def : nullptr;
}

NavLinkHandle GridGraph::AddLink(const NavLinkDef& def) {
    auto free =
        std::find_if(links.begin(), links.end(), [](const LinkSlot& s) { return !s.alive; });
    if (free == links.end()) free = links.insert(links.end(), LinkSlot{});
    free->def = def;
    free->alive = true;
    // A generation that wraps around becomes 1, skipping 0.
    free->generation = free->generation + 1 == 0 ? 1 : free->generation + 1;
    ResolveLinks();
    ++version;
    return {static_cast<std::uint32_t>(free - links.begin()), free->generation};
}

void GridGraph::RemoveLink(NavLinkHandle link) {
    if (LinkSlot* slot = FindLink(link)) {
        // The slot stays in place for reuse, since erasing it would shift the indices in other
        // handles.
        slot->alive = false;
        slot->def = {};
        ResolveLinks();
        ++version;
    }
}

NavLinkHandle GridGraph::LinkOfNode(NodeIndex node) const {
    if (!HasLinks(node)) return {};
    const LinkSlot& slot = links[static_cast<std::size_t>(nodeLinks[node])];
    return {static_cast<std::uint32_t>(nodeLinks[node]), slot.generation};
}

void GridGraph::ResolveLinks() {
    std::fill(nodeLinks.begin(), nodeLinks.end(), -1);
    for (std::size_t i = 0; i < links.size(); ++i) {
        LinkSlot& link = links[i];
        link.startNode = link.endNode = kNoNode;
        if (!link.alive) continue;
        // Each end rests on the walkable node nearest to it.
        const NearestNodeConstraint walkableOnly{true, 0};
        link.startNode = Nearest(link.def.start, walkableOnly).node;
        link.endNode = Nearest(link.def.end, walkableOnly).node;
        if (link.startNode == kNoNode || link.endNode == kNoNode) {
            // Both ends are set or neither, which lets `AreaReachable` test the start alone.
            link.startNode = link.endNode = kNoNode;
            continue;
        }
        // Where links share a node, the one in the lowest slot keeps it.
        for (const NodeIndex node : {link.startNode, link.endNode})
            if (nodeLinks[node] < 0) nodeLinks[node] = static_cast<std::int32_t>(i);
    }
}

bool GridGraph::AreaReachable(std::uint32_t from, std::uint32_t to, bool useLinks) const {
    if (from == 0 || to == 0) return false;
    if (from == to) return true;
    if (!useLinks) return false;
    // A breadth-first walk over areas, joined by links; there are few of both.
    areaSeen.assign(areaBoxes.size() + 1, 0);
    areaQueue.clear();
    areaQueue.push_back(from);
    areaSeen[from] = 1;
    for (std::size_t head = 0; head < areaQueue.size(); ++head) {
        const std::uint32_t area = areaQueue[head];
        for (const LinkSlot& link : links) {
            if (!link.alive || link.startNode == kNoNode) continue;
            const std::uint32_t a = areas[link.startNode];
            const std::uint32_t b = areas[link.endNode];
            std::uint32_t next = 0;
            // A link leads from its start to its end, and back unless it is one-way: a one-way
            // link from area 1 to 2 makes 2 reachable from 1, but not 1 from 2.
            if (a == area)
                next = b;
            else if (!link.def.oneWay && b == area)
                next = a;
            if (next == 0 || areaSeen[next] != 0) continue;
            if (next == to) return true;
            areaSeen[next] = 1;
            areaQueue.push_back(next);
        }
    }
    return false;
}

}  // namespace engine
