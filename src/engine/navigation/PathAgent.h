#pragma once

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavLink.h"
#include "engine/navigation/NavWorld.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace engine {

/// The navigation of the running world: one grid over the level, walked by every path agent,
/// stepped in the frame's agents phase.
class Navigation {
public:
    static NavWorld& World();
    /// Lays the grid over a box and scans it: nodes covered by colliders on the obstacle layers
    /// are not walkable. Colliders are brought to their objects first.
    static void Configure(const Aabb& box, float nodeSize, std::uint32_t obstacleLayers,
                          float agentDiameter);
    static void Scan();
    /// Re-checks the nodes in the box, at once.
    static void UpdateGraph(const Aabb& box);
};

/// A walker on the grid, on a scene object: the object moves along the agent's path, and
/// whatever moves the object (a teleport, a push) moves the agent.
class PathAgent final : public Component {
public:
    NavAgent& agent();
    const NavAgent& agent() const;
    void SetDestination(glm::vec3 destination);
    /// Moves object and agent at once; clearing the path also drops a search on its way.
    void Teleport(glm::vec3 to, bool clearPath);

    /// Moves agents to their objects before the step and objects to their agents after it.
    static void BeforeStep();
    static void AfterStep();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    NavAgentHandle handle;
    NavAgent settings;  // kept while the agent is out of the world
};

/// A link placed in a level: workers cross between its two ends by teleport.
class PathLink final : public Component {
public:
    glm::vec2 start{0, 0};
    glm::vec2 end{0, 0};
    bool oneWay = false;
    NavLinkHandle link() const { return handle; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    NavLinkHandle handle;
};

}  // namespace engine
