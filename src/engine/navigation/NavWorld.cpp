/*
 * Shares one path search among all agents and spreads its work over frames. QueueRequests turns
 * pending flags into queue entries, BeginNextSearch starts the oldest one still wanted, and
 * RunSearches advances it until the budget is spent, so a search may span several steps. Handles
 * and tokens tell whether its agent still exists and still wants that result. Whenever the world
 * rescans or updates the graph, the running search starts over, since its partial result rests on
 * the old ground.
 */
#include "engine/navigation/NavWorld.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// A destination that moves less than this keeps its path.
constexpr float kDestinationTolerance = 0.01f;

}  // namespace

void NavWorld::ConfigureGraph(const GridGraphSettings& settings, WalkabilityCheck check,
                              ClearCheck clear) {
    graph.Configure(settings, std::move(check), std::move(clear));
    graph.Scan();
    // The full scan has just asked about every node, so the waiting boxes have nothing left to
    // add.
    pendingUpdates.clear();
    RestartRunningSearch();
}

void NavWorld::Scan() {
    graph.Scan();
    pendingUpdates.clear();
    RestartRunningSearch();
}

void NavWorld::QueueGraphUpdate(const Aabb& box) {
    pendingUpdates.push_back(box);
}

void NavWorld::FlushGraphUpdates() {
    if (pendingUpdates.empty()) return;
    for (const Aabb& box : pendingUpdates) graph.Update(box);
    pendingUpdates.clear();
    RestartRunningSearch();
}

void NavWorld::FlushWork() {
    FlushGraphUpdates();
    // Zero time passes here, so a flush does not bring the next automatic search any nearer.
    QueueRequests(0.0f);
    RunSearches(std::numeric_limits<int>::max());
}

NavAgentHandle NavWorld::AddAgent(const NavAgent& agent) {
    std::uint32_t index;
    if (freeAgents.empty()) {
        index = static_cast<std::uint32_t>(agents.size());
        // A deque does not move its elements when it grows at the end, so agent pointers handed
        // out earlier stay valid.
        agents.emplace_back();
    } else {
        // Lowest free slot first: the stepping order then depends only on the order of calls.
        const auto lowest = std::min_element(freeAgents.begin(), freeAgents.end());
        // The last entry fills the gap, as order in the list does not matter: from {4, 1, 7} slot
        // 1 is taken and {4, 7} remains.
        index = *lowest;
        *lowest = freeAgents.back();
        freeAgents.pop_back();
    }
    AgentSlot& slot = agents[index];
    slot.agent = agent;
    slot.alive = true;
    // On wrap-around the generation skips 0, which marks an unset handle.
    slot.generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
    return {index, slot.generation};
}

void NavWorld::RemoveAgent(NavAgentHandle handle) {
    if (Agent(handle) == nullptr) return;
    // Queue entries of this agent stay behind; BeginNextSearch skips them because the handle no
    // longer resolves.
    agents[handle.index].alive = false;
    freeAgents.push_back(handle.index);
}

NavAgent* NavWorld::Agent(NavAgentHandle handle) {
    if (!handle.IsSet() || handle.index >= agents.size()) return nullptr;
    AgentSlot& slot = agents[handle.index];
    return slot.alive && slot.generation == handle.generation ? &slot.agent : nullptr;
}

void NavWorld::SetSearchBudget(int nodesPerFrame) {
    searchBudget = std::max(1, nodesPerFrame);
}

int NavWorld::PendingSearches() const {
    // With 10 entries, 4 of them served, and one search running, this gives 7. Entries of removed
    // agents count until they are reached.
    return static_cast<int>(queue.size() - queueHead) + (searching ? 1 : 0);
}

void NavWorld::QueueRequests(float dt) {
    for (std::uint32_t i = 0; i < agents.size(); ++i) {
        AgentSlot& slot = agents[i];
        if (!slot.alive) continue;
        NavAgent& agent = slot.agent;
        agent.sinceRequest += dt;
        if (agent.autoRepath && !agent.pathPending && agent.HasDestination() &&
            agent.sinceRequest >= agent.repathInterval) {
            const bool moved =
                glm::distance(agent.destination, agent.searchedDestination) > kDestinationTolerance;
            // An agent whose last search failed has no path, so it asks again each time the
            // interval has passed.
            if (!agent.hasPath || moved || agent.searchedGraphVersion != graph.Version())
                agent.SearchPath();
        }
        // The queued flag keeps an agent to one entry, however often it asks before being served.
        if (agent.pathPending && !agent.queued) {
            agent.queued = true;
            queue.push_back({i, slot.generation});
        }
    }
}

bool NavWorld::BeginNextSearch() {
    // Erasing only once at least half is served keeps the moves cheap: at head 64 a queue of 100
    // shrinks to 36, while one of 200 waits until head 100.
    if (queueHead >= 64 && queueHead * 2 >= queue.size()) {
        // Drop the served front, so a queue that never runs dry does not grow without end.
        queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(queueHead));
        queueHead = 0;
    }
    while (queueHead < queue.size()) {
        const NavAgentHandle handle = queue[queueHead++];
        NavAgent* agent = Agent(handle);
        if (agent == nullptr) continue;
        agent->queued = false;
        if (!agent->pathPending) continue;  // its path was cleared meanwhile
        // The repath interval counts from the start of the search, not from the request, so time
        // spent in the queue does not shorten it.
        agent->sinceRequest = 0.0f;
        agent->searchedDestination = agent->destination;
        agent->searchedGraphVersion = graph.Version();
        if (!agent->HasDestination()) {
            // Nowhere to go: the request ends at once without a path.
            agent->pathPending = false;
            agent->path.Clear();
            agent->hasPath = false;
            agent->RefreshState();
            continue;
        }
        // Set again while the search runs, so that QueueRequests adds no second entry; a newer
        // request is queued by AbandonRunningSearch instead.
        agent->queued = true;
        searchingAgent = handle;
        searchingToken = agent->token;
        searchingRequest = {agent->position, agent->destination, agent->useLinks};
        searching = true;
        search.Begin(graph, searchingRequest);
        return true;
    }
    queue.clear();
    queueHead = 0;
    return false;
}

void NavWorld::FinishRunningSearch() {
    searching = false;
    const bool ok = search.Finish(found);
    NavAgent* agent = Agent(searchingAgent);
    if (agent == nullptr) return;
    agent->queued = false;
    agent->pathPending = false;
    if (ok) {
        agent->TakePath(found, graph.Version());
    } else {
        // A failed search also drops the path followed so far, so the agent stops.
        agent->path.Clear();
        agent->hasPath = false;
    }
    agent->RefreshState();
}

void NavWorld::AbandonRunningSearch() {
    // A newer request or a cleared path made the running search stale. A newer request goes to
    // the back of the queue, as any other would.
    searching = false;
    NavAgent* agent = Agent(searchingAgent);
    if (agent == nullptr) return;
    agent->queued = agent->pathPending;
    if (agent->queued) queue.push_back(searchingAgent);
}

void NavWorld::RestartRunningSearch() {
    // The request is reused as first taken, including the position the agent had then.
    if (searching) search.Begin(graph, searchingRequest);
}

int NavWorld::RunSearches(int budget) {
    int spent = 0;
    while (spent < budget) {
        if (!searching) {
            if (!BeginNextSearch()) break;
            ++spent;  // finding the start and goal nodes is work too
            // A search that is done as soon as it begins needs no more budget, so it is still
            // finished below.
            if (spent >= budget && !search.Done()) break;
        }
        const NavAgent* agent = Agent(searchingAgent);
        if (agent == nullptr || agent->token != searchingToken) {
            AbandonRunningSearch();
            continue;
        }
        if (!search.Done()) spent += search.Advance(budget - spent);
        if (search.Done()) FinishRunningSearch();
    }
    return spent;
}

void NavWorld::Step(float dt) {
    FlushGraphUpdates();
    QueueRequests(dt);
    // Searches run before the walk, so a path found in this step is already followed in it.
    expandedLastStep = RunSearches(searchBudget);
    for (AgentSlot& slot : agents)
        if (slot.alive) slot.agent.Move(dt);
}

}  // namespace engine
