// The worker's side of the level's links: noting which link a run should take when the straight
// way crosses the wall, and moving the worker across as soon as it reaches a link's near end.
#include "engine/navigation/PathAgent.h"
#include "engine/scene/Object.h"
#include "game/wall/WallManager.h"
#include "game/workers/Worker.h"
#include "game/world/MapLevelRuntimeData.h"
#include "game/world/MapManager.h"

#include <glm/geometric.hpp>

#include <limits>

namespace game {

namespace {

// Squared, so no root is needed: the target must be at least 0.1 away from where it was. A shift
// of 0.06 on both axes gives 0.0072 and keeps the link; 0.08 on both gives 0.0128 and starts a new
// search.
constexpr float kTargetMovedSquared = 0.01f;
// An immediate crossing must shorten the straight distance by more than this. From 3.0 away, an
// exit at 2.95 is refused and one at 2.8 is taken. Without the margin, a worker could hop for next
// to no gain.
constexpr float kImmediateGain = 0.1f;

// Null without a map manager or a current level, which callers treat as having no links. The
// result points into the level's data and is not a copy.
const std::vector<engine::PathLink*>* CurrentLinks() {
    const MapManager* map = MapManager::Instance.get();
    const MapLevelRuntimeData* level = map ? map->CurrentLevelData() : nullptr;
    return level ? &level->workerLinks : nullptr;
}

// Ignores depth, so links are ranked by ground distance alone. The arrival tests call
// glm::distance on the full vectors instead.
float Distance2D(glm::vec3 a, glm::vec3 b) {
    return glm::distance(glm::vec2(a), glm::vec2(b));
}

// Without a wall manager nothing counts as crossing, so FindBestLinkStep then notes no link.
bool Crosses(glm::vec3 from, glm::vec3 to) {
    const WallManager* wall = WallManager::Instance.get();
    return wall && wall->DoesSegmentCrossActiveWall(from, to);
}

glm::vec3 Point(glm::vec2 at) {
    return {at, 0};
}

// A point moved onto the walking grid, keeping its depth.
glm::vec3 Grounded(glm::vec3 point) {
    const engine::GridGraph& graph = engine::Navigation::World().Graph();
    // With no configured graph, or no walkable node found below, the point comes back unchanged,
    // so callers have no failure case to handle.
    if (!graph.IsConfigured()) return point;
    const engine::NearestNode nearest = graph.Nearest(glm::vec2(point), {.walkableOnly = true});
    return nearest.Found() ? glm::vec3{nearest.point, point.z} : point;
}

}  // namespace

void Worker::ResetLinkTraversal() {
    usingLinkTraversal = false;
    linkTraversalTargetPosition = {0, 0, 0};
    activeLinkTriggerPosition = {0, 0, 0};
    activeLinkEntryPosition = {0, 0, 0};
    activeLinkExitPosition = {0, 0, 0};
}

void Worker::SetAgentDestination() {
    // The agent gets the final target, not the entry of the noted link. The noted positions take
    // effect only once TryTraverseLink finds the worker near them.
    if (agent) agent->SetDestination(targetPosition + offsetPosition);
}

// Keeps a noted link while the target stays put and searches again once it moves. While no link is
// noted, each call with a target searches anew, so a wall that becomes active later is still
// picked up.
void Worker::UpdateLinkTraversal() {
    if (!target) {
        ResetLinkTraversal();
    } else {
        // Compared with the target the link was chosen for, not with that of the previous call, so
        // slow drift adds up and in the end forces a new search.
        const glm::vec3 moved = targetPosition - linkTraversalTargetPosition;
        if (!usingLinkTraversal || glm::dot(moved, moved) >= kTargetMovedSquared) {
            // Cleared before the search, so a search that finds nothing leaves no old link behind.
            ResetLinkTraversal();
            const WorkerLinkStep step = FindBestLinkStep(targetPosition);
            if (step.valid) {
                usingLinkTraversal = true;
                linkTraversalTargetPosition = targetPosition;
                activeLinkTriggerPosition = step.entryTriggerPosition;
                activeLinkEntryPosition = step.entryApproachPosition;
                activeLinkExitPosition = step.exitPosition;
            }
        }
    }
    SetAgentDestination();
}

Worker::WorkerLinkStep Worker::FindBestLinkStep(glm::vec3 destination) const {
    WorkerLinkStep best;
    const std::vector<engine::PathLink*>* links = CurrentLinks();
    // Links are considered only if the straight line to the destination crosses the active wall;
    // otherwise the invalid step means walking on directly.
    if (!links || links->empty() || !Crosses(Position(), destination)) return best;
    float bestScore = std::numeric_limits<float>::infinity();
    for (const engine::PathLink* link : *links) {
        if (!link) continue;
        EvaluateLinkStep(*link, Point(link->start), Point(link->end), destination, bestScore, best);
        // A two-way link is scored once in each direction, a one-way link only from start to end.
        if (!link->oneWay)
            EvaluateLinkStep(*link, Point(link->end), Point(link->start), destination, bestScore,
                             best);
    }
    return best;
}

void Worker::EvaluateLinkStep(const engine::PathLink& link, glm::vec3 nearEnd, glm::vec3 farEnd,
                              glm::vec3 destination, float& bestScore, WorkerLinkStep& best) const {
    const glm::vec3 approach = Grounded(nearEnd);
    const glm::vec3 exit = Grounded(farEnd);
    // Both walks, to the entry and from the exit, must be clear of the wall. This drops the
    // direction that starts on the wrong side and links that come out behind the wall again.
    if (Crosses(Position(), approach) || Crosses(exit, destination)) return;
    // The link's own length is not counted. An exit 2.0 from the destination with a 1.5 walk to
    // the entry scores 3.5 and beats a 4.0; on a tie the earlier link stays.
    const float score = Distance2D(exit, destination) + Distance2D(Position(), approach);
    if (!(score < bestScore)) return;
    bestScore = score;
    best = {&link, nearEnd, approach, exit, true};
}

// Looks for two neighbouring path nodes that belong to the same link, which marks the place where
// the path crosses it. The first such pair within reach wins, in path order and not by distance.
Worker::WorkerLinkStep Worker::FindLinkStepFromCurrentPath() const {
    if (!agent) return {};
    const std::vector<engine::NodeIndex>& nodes = agent->agent().PathNodes();
    if (nodes.size() < 2) return {};
    const engine::GridGraph& graph = engine::Navigation::World().Graph();
    const glm::vec3 here = Position();
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        const engine::NavLinkHandle first = graph.LinkOfNode(nodes[i]);
        if (!first.IsSet() || !(first == graph.LinkOfNode(nodes[i + 1]))) continue;
        // Node positions are divided by 1000 to get world units, so 2500 becomes 2.5. Taking the
        // worker's own z keeps depth out of the distance test below.
        const glm::vec3 entry{glm::vec2(graph.NodePosition(nodes[i])) / 1000.0f, here.z};
        if (glm::distance(entry, here) > LinkArrivalDistance) continue;
        const glm::vec3 exit{glm::vec2(graph.NodePosition(nodes[i + 1])) / 1000.0f, here.z};
        const engine::NavLinkDef* def = graph.Link(first);
        // The cast is unchecked, so the owner of a link definition on this graph has to be a
        // PathLink.
        const auto* link = def ? static_cast<const engine::PathLink*>(def->owner) : nullptr;
        return {link, entry, entry, exit, true};
    }
    return {};
}

Worker::WorkerLinkStep Worker::GetActiveLinkTraversalStep() const {
    const glm::vec3 here = Position();
    if (glm::distance(here, activeLinkTriggerPosition) > LinkArrivalDistance &&
        glm::distance(here, activeLinkEntryPosition) > LinkArrivalDistance)
        return {};
    return {nullptr, activeLinkTriggerPosition, activeLinkEntryPosition, activeLinkExitPosition,
            true};
}

// Used when no link is noted. It makes no wall test, so a link within reach can also serve as a
// shortcut. If both ends are in reach, the direction with the shorter remaining way wins.
Worker::WorkerLinkStep Worker::FindLinkStepAtCurrentPosition(glm::vec3 destination) const {
    WorkerLinkStep best;
    const std::vector<engine::PathLink*>* links = CurrentLinks();
    if (!links) return best;
    const glm::vec3 here = Position();
    float bestScore = std::numeric_limits<float>::infinity();
    for (const engine::PathLink* link : *links) {
        if (!link) continue;
        const glm::vec3 start = Point(link->start);
        const glm::vec3 end = Point(link->end);
        if (glm::distance(here, start) <= LinkArrivalDistance)
            EvaluateImmediateLinkStep(*link, start, end, destination, bestScore, best);
        if (!link->oneWay && glm::distance(here, end) <= LinkArrivalDistance)
            EvaluateImmediateLinkStep(*link, end, start, destination, bestScore, best);
    }
    return best;
}

void Worker::EvaluateImmediateLinkStep(const engine::PathLink& link, glm::vec3 nearEnd,
                                       glm::vec3 farEnd, glm::vec3 destination, float& bestScore,
                                       WorkerLinkStep& best) const {
    const glm::vec3 exit = Grounded(farEnd);
    const float remaining = Distance2D(exit, destination);
    if (remaining >= Distance2D(Position(), destination) - kImmediateGain || remaining >= bestScore)
        return;
    bestScore = remaining;
    best = {&link, nearEnd, nearEnd, exit, true};
}

// The agent's own path comes first, then the noted link, and a nearby link only if none is noted.
// A noted link that is still out of reach therefore blocks the nearby search until the worker gets
// there.
bool Worker::TryTraverseLink() {
    WorkerLinkStep step = FindLinkStepFromCurrentPath();
    if (!step.valid)
        step = usingLinkTraversal ? GetActiveLinkTraversalStep()
                                  : FindLinkStepAtCurrentPosition(targetPosition);
    if (!step.valid) return false;
    activeLinkTriggerPosition = step.entryTriggerPosition;
    activeLinkEntryPosition = step.entryApproachPosition;
    activeLinkExitPosition = step.exitPosition;
    object().SetPosition(step.exitPosition);
    if (agent) {
        agent->SetDestination(targetPosition + offsetPosition);
        // Puts the agent at the same exit as the object, so the two do not disagree about where
        // the worker stands.
        agent->Teleport(step.exitPosition, true);
    }
    lastPosition = runStartPosition = step.exitPosition;
    // Must come before the update: the target has not moved, so UpdateLinkTraversal would
    // otherwise keep the link just used. Cleared, it searches from the far side and can note a
    // further link.
    ResetLinkTraversal();
    UpdateLinkTraversal();
    FaceDestination();
    return true;
}

}  // namespace game
