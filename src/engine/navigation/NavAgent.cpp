/*
 * Walks an agent along its path and keeps its progress flags current. SearchPath only raises a
 * request; the navigation world runs the search and hands the result to TakePath, which measures
 * the path from its end backwards. Move then steps from corner to corner using those lengths, and
 * RefreshState derives the steering target and the reached flags.
 */
#include "engine/navigation/NavAgent.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// The slowest share of its speed that an agent keeps near the end, so that it always arrives.
constexpr float kSlowestShare = 0.25f;

}  // namespace

void NavAgent::SearchPath() {
    // A new token makes a search already running for this agent stale: the world compares tokens
    // and drops it.
    ++token;
    pathPending = true;
}

void NavAgent::Teleport(glm::vec2 to, bool clearPath) {
    position = to;
    velocity = {0.0f, 0.0f};
    if (clearPath) {
        path.Clear();
        lengthAfter.clear();
        nextCorner = 0;
        hasPath = false;
        ++token;
        pathPending = false;
        // An infinite wait lets an automatic search be asked for at the next step, whatever
        // repathInterval is.
        sinceRequest = std::numeric_limits<float>::infinity();
    }
    RefreshState();
}

bool NavAgent::HasDestination() const {
    return std::isfinite(destination.x) && std::isfinite(destination.y);
}

float NavAgent::RemainingDistance() const {
    if (!hasPath || nextCorner >= path.corners.size()) return 0.0f;
    return glm::distance(position, path.corners[nextCorner]) + lengthAfter[nextCorner];
}

void NavAgent::TakePath(Path& found, std::uint32_t graphVersion) {
    // Swapping hands the old buffers back to the world, so neither side allocates once warm.
    std::swap(path, found);
    searchedGraphVersion = graphVersion;
    hasPath = !path.corners.empty();
    lengthAfter.resize(path.corners.size());
    float length = 0.0f;
    // Corners (0,0), (3,0), (3,4) without links give 7, 4, 0.
    for (std::size_t i = path.corners.size(); i-- > 0;) {
        lengthAfter[i] = length;
        // The jump across a link adds no walking.
        if (i > 0 && path.linkCorner[i - 1] == 0)
            length += glm::distance(path.corners[i - 1], path.corners[i]);
    }
    nextCorner = path.corners.size() > 1 ? 1 : 0;
}

void NavAgent::Move(float dt) {
    const glm::vec2 before = position;
    if (hasPath && canMove && dt > 0.0f) {
        float share = 1.0f;
        const float remaining = RemainingDistance();
        // With slowdownDistance 0.6, 0.3 left gives half speed; 0.06 left would give 0.1, so
        // kSlowestShare holds it at 0.25.
        if (slowdownDistance > 0.0f && remaining < slowdownDistance)
            share = std::max(kSlowestShare, remaining / slowdownDistance);
        float step = std::max(0.0f, speed) * share * dt;
        while (step > 0.0f && nextCorner < path.corners.size()) {
            const glm::vec2 corner = path.corners[nextCorner];
            const float distance = glm::distance(position, corner);
            // A zero distance falls through to the snap below, so the division never meets one.
            if (distance > step) {
                position += (corner - position) * (step / distance);
                break;
            }
            position = corner;
            step -= distance;
            // At the last corner, or at a link's entry, the walk stops.
            if (nextCorner + 1 >= path.corners.size() || path.linkCorner[nextCorner] != 0) break;
            ++nextCorner;
        }
    }
    velocity = dt > 0.0f ? (position - before) / dt : glm::vec2{0.0f};
    RefreshState();
}

void NavAgent::RefreshState() {
    if (!hasPath || nextCorner >= path.corners.size()) {
        steeringTarget = position;
        reachedEndOfPath = false;
        reachedDestination = false;
        return;
    }
    steeringTarget = path.corners[nextCorner];
    const float remaining = RemainingDistance();
    reachedEndOfPath = remaining <= endReachedDistance;
    // A path may end short of the destination: with 0.1 left, a gap of 0.5 and endReachedDistance
    // 0.2, only the end of the path counts as reached.
    reachedDestination =
        HasDestination() &&
        remaining + glm::distance(path.corners.back(), destination) <= endReachedDistance;
}

}  // namespace engine
