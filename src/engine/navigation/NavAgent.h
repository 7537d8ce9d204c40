#pragma once

#include "engine/navigation/PathSearch.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace engine {

/// A walker on the navigation grid, stepped by its navigation world once a frame. The owner copies
/// its object's position in before the step and out after it, sets where to go, and reads back how
/// the walk goes. Setting a destination is enough: the agent asks for a new path on its own when
/// the destination moves or the ground changes, at most once per `repathInterval`. It never walks
/// across a link; it waits at the link's entry until its owner moves it over.
struct NavAgent {
    static constexpr float kNoDestination = std::numeric_limits<float>::infinity();

    // Set by the owner.
    glm::vec2 position{0.0f};
    glm::vec2 destination{kNoDestination};  // no destination while not finite
    float speed = 1.0f;                     // world units per second
    bool canMove = true;                    // off: the agent still plans, but stands still
    bool useLinks = false;
    bool autoRepath = true;
    float repathInterval = 0.25f;     // seconds of game time between automatic searches
    float endReachedDistance = 0.2f;  // how near the end counts as reached
    float slowdownDistance = 0.6f;    // the agent slows down over this last stretch of a path

    // Kept up by the world: read, never write.
    bool pathPending = false;
    bool hasPath = false;
    bool reachedEndOfPath = false;
    bool reachedDestination = false;
    glm::vec2 steeringTarget{0.0f};  // the corner the agent heads for
    glm::vec2 velocity{0.0f};

    /// Asks for a new path to the destination; the current path is followed until it arrives.
    void SearchPath();
    /// Moves the agent at once. Clearing the path also drops a search on its way; keeping it lets
    /// the agent steer on from the new place towards the same corner.
    void Teleport(glm::vec2 to, bool clearPath);
    bool HasDestination() const;
    /// The nodes of the last path found, from the start.
    const std::vector<NodeIndex>& PathNodes() const { return path.nodes; }
    std::span<const glm::vec2> PathCorners() const { return path.corners; }
    /// Length of the path still ahead; 0 without a path.
    float RemainingDistance() const;

private:
    friend class NavWorld;

    void TakePath(Path& found, std::uint32_t graphVersion);
    void Move(float dt);
    void RefreshState();

    Path path;
    std::vector<float> lengthAfter;  // path length from each corner to the end
    std::size_t nextCorner = 0;
    std::uint32_t token = 0;  // changes with every request and every cleared path
    bool queued = false;      // a search for it waits or runs
    float sinceRequest = std::numeric_limits<float>::infinity();
    glm::vec2 searchedDestination{0.0f};  // the destination of the last search begun
    std::uint32_t searchedGraphVersion = 0;
};

}  // namespace engine
