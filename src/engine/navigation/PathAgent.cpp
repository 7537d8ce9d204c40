/*
 * Connects scene objects to one shared navigation world, which Current creates anew for each
 * generation of the scene world. Enabled agents are listed in a registry; each frame a system
 * copies object positions in, steps the navigation world and copies the walked positions back out.
 * While disabled, an agent lives only in its component's settings. Links are added to and removed
 * from the graph as their components are enabled and disabled.
 */
#include "engine/navigation/PathAgent.h"

#include "engine/core/Time.h"
#include "engine/navigation/ObstacleCheck.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {
namespace {

struct Registry {
    std::unique_ptr<NavWorld> navigation;
    // Not owned: OnEnable adds an entry and OnDisable must take it out again, since both copy
    // passes follow these pointers.
    std::vector<PathAgent*> agents;
    std::uint64_t generation = 0;
};

Registry& Current() {
    static Registry registry;
    engine::World& world = engine::World::Get();
    // A new generation drops the old agents and graph. The branch runs once per generation, so the
    // system is also added just once.
    if (registry.generation != world.Generation()) {
        registry.navigation = std::make_unique<NavWorld>();
        registry.agents.clear();
        registry.generation = world.Generation();
        world.AddSystem(engine::World::Phase::Agents, [] {
            PathAgent::BeforeStep();
            Current().navigation->Step(Time::deltaTime());
            PathAgent::AfterStep();
        });
    }
    return registry;
}

}  // namespace

NavWorld& Navigation::World() {
    return *Current().navigation;
}

void Navigation::Configure(const Aabb& box, float nodeSize, std::uint32_t obstacleLayers,
                           float agentDiameter) {
    // The scan queries the physics world at once, so the colliders are synced first.
    Collider2D::SyncAll();
    World().ConfigureGraph(GridGraphSettings::Covering(box, nodeSize),
                           ObstacleCheck(Collider2D::World(), obstacleLayers, agentDiameter),
                           ObstacleClearCheck(Collider2D::World(), obstacleLayers, agentDiameter));
}

void Navigation::Scan() {
    Collider2D::SyncAll();
    World().Scan();
}

void Navigation::UpdateGraph(const Aabb& box) {
    Collider2D::SyncAll();
    World().QueueGraphUpdate(box);
    // Flushing applies this box now, together with any others still waiting.
    World().FlushGraphUpdates();
}

// --- agents -----------------------------------------------------------------------------------

void PathAgent::OnCreate() {
    // Called for its side effect: the navigation world and its system exist before any agent is
    // enabled.
    Current();
}

NavAgent& PathAgent::agent() {
    NavAgent* live = handle.IsSet() ? Navigation::World().Agent(handle) : nullptr;
    // Falling back to settings lets a destination set while disabled be kept and passed on by
    // OnEnable.
    return live ? *live : settings;
}

const NavAgent& PathAgent::agent() const {
    return const_cast<PathAgent*>(this)->agent();
}

void PathAgent::SetDestination(glm::vec3 destination) {
    agent().destination = {destination.x, destination.y};
}

void PathAgent::Teleport(glm::vec3 to, bool clearPath) {
    object().SetPosition(to);
    agent().Teleport({to.x, to.y}, clearPath);
}

void PathAgent::OnEnable() {
    const glm::vec3 p = object().position();
    settings.position = {p.x, p.y};
    handle = Navigation::World().AddAgent(settings);
    Current().agents.push_back(this);
}

void PathAgent::OnDisable() {
    if (NavAgent* live = Navigation::World().Agent(handle)) {
        settings = *live;
        // A fresh start next time: no path, no pending search.
        settings = NavAgent{};
        settings.speed = live->speed;
        settings.canMove = live->canMove;
        settings.useLinks = live->useLinks;
        settings.endReachedDistance = live->endReachedDistance;
        settings.slowdownDistance = live->slowdownDistance;
    }
    Navigation::World().RemoveAgent(handle);
    // An unset handle sends agent() back to settings and keeps OnDestroy from disabling twice.
    handle = {};
    std::erase(Current().agents, this);
}

void PathAgent::OnDestroy() {
    if (handle.IsSet()) OnDisable();
}

void PathAgent::BeforeStep() {
    for (PathAgent* owner : Current().agents) {
        const glm::vec3 p = owner->object().position();
        NavAgent& a = owner->agent();
        // An object moved from elsewhere since the last step is walked on from its new place.
        if (a.position != glm::vec2{p.x, p.y}) a.position = {p.x, p.y};
    }
}

void PathAgent::AfterStep() {
    for (PathAgent* owner : Current().agents) {
        const glm::vec3 p = owner->object().position();
        const glm::vec2 walked = owner->agent().position;
        // Walking is flat, so z keeps the object's own value; an agent that stood still causes no
        // write.
        if (walked != glm::vec2{p.x, p.y}) owner->object().SetPosition({walked.x, walked.y, p.z});
    }
}

// --- links ------------------------------------------------------------------------------------

void PathLink::OnEnable() {
    // The ends are copied into the definition, so changing start or end alone does not move the
    // link in the graph.
    handle = Navigation::World().Graph().AddLink({start, end, oneWay, this});
}

void PathLink::OnDisable() {
    Navigation::World().Graph().RemoveLink(handle);
    handle = {};
}

}  // namespace engine
