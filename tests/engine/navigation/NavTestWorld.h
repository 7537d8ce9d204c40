#pragma once

#include "engine/navigation/NavWorld.h"
#include "engine/navigation/ObstacleCheck.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"

#include <glm/geometric.hpp>

namespace engine {

/// A 20 by 20 level of half-unit nodes whose obstacles are boxes on one physics layer.
struct NavTestWorld {
    static constexpr int kObstacleLayer = 1;

    PhysicsWorld physics;
    NavWorld nav;

    ColliderHandle AddWall(const Aabb& box) {
        return physics.Add({BoxShape{box.max - box.min}, {}, {box.Center()}, kObstacleLayer});
    }
    void Build(float nodeSize = 0.5f) {
        nav.ConfigureGraph(GridGraphSettings::Covering({{0, 0}, {20, 20}}, nodeSize),
                           ObstacleCheck(physics, PhysicsLayerBit(kObstacleLayer)));
    }
    NavAgentHandle AddWalker(glm::vec2 from, glm::vec2 to, bool useLinks = false) {
        NavAgent agent;
        agent.position = from;
        agent.destination = to;
        agent.useLinks = useLinks;
        agent.speed = 2.0f;
        return nav.AddAgent(agent);
    }
    NavAgent& Agent(NavAgentHandle handle) { return *nav.Agent(handle); }
    /// Steps until the agent's search is answered; false if it never is.
    bool StepUntilPathed(NavAgentHandle handle, int maxFrames = 100) {
        for (int i = 0; i < maxFrames; ++i) {
            nav.Step(1.0f / 60.0f);
            if (!Agent(handle).pathPending && Agent(handle).hasPath) return true;
        }
        return false;
    }
};

}  // namespace engine
