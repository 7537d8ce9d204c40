#pragma once

#include "engine/navigation/GridGraph.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/PathSearch.h"
#include "engine/physics/Geometry.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace engine {

/// Names an agent of a navigation world; it reads as absent once the agent is removed.
struct NavAgentHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live agent

    bool IsSet() const { return generation != 0; }
    friend bool operator==(NavAgentHandle, NavAgentHandle) = default;
};

/// The grid graph of a level with the agents that walk it. Path searches wait in one queue, first
/// asked first served, and each frame expands only a fixed number of nodes between them, so that
/// hundreds of walkers asking at once cost the same per frame as a few, and a frame's work never
/// depends on the clock. Graph updates wait for the start of the next step unless flushed.
class NavWorld {
public:
    static constexpr int kDefaultSearchBudget = 5000;

    GridGraph& Graph() { return graph; }
    const GridGraph& Graph() const { return graph; }
    /// Lays out the grid anew and scans it.
    void ConfigureGraph(const GridGraphSettings& settings, WalkabilityCheck check,
                        ClearCheck clear = {});
    /// Scans the whole grid now.
    void Scan();
    /// Re-checks the nodes in the box at the start of the next step, or at the next flush.
    void QueueGraphUpdate(const Aabb& box);
    void FlushGraphUpdates();
    /// Applies the waiting graph updates and finishes every waiting search now.
    void FlushWork();

    NavAgentHandle AddAgent(const NavAgent& agent = {});
    void RemoveAgent(NavAgentHandle handle);
    /// Null when the handle names nothing. The pointer is stable until the agent is removed.
    NavAgent* Agent(NavAgentHandle handle);

    /// Nodes a frame may expand across all searches; at least 1.
    void SetSearchBudget(int nodesPerFrame);
    /// Searches waiting or running.
    int PendingSearches() const;
    /// Nodes expanded by the last step (for tests and the benchmark).
    int ExpandedLastStep() const { return expandedLastStep; }

    /// One frame: graph updates, automatic path requests, searches within the budget, then every
    /// agent's walk, in the order the agents were added.
    void Step(float dt);

private:
    struct AgentSlot {
        NavAgent agent;
        std::uint32_t generation = 0;
        bool alive = false;
    };

    void QueueRequests(float dt);
    int RunSearches(int budget);
    bool BeginNextSearch();
    void FinishRunningSearch();
    void AbandonRunningSearch();
    void RestartRunningSearch();

    GridGraph graph;
    std::deque<AgentSlot> agents;
    std::vector<std::uint32_t> freeAgents;
    std::vector<Aabb> pendingUpdates;
    std::vector<NavAgentHandle> queue;
    std::size_t queueHead = 0;

    PathSearch search;
    bool searching = false;
    NavAgentHandle searchingAgent;
    std::uint32_t searchingToken = 0;
    PathRequest searchingRequest;
    Path found;

    int searchBudget = kDefaultSearchBudget;
    int expandedLastStep = 0;
};

}  // namespace engine
