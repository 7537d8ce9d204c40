/*
 * Drives a worker that carries loads from the crafter to a tower or, when no tower is found, to
 * the wall. A job goes from Idle to Pick, Run and Drop, then through a second Run back to the
 * crafter and Idle again. The per-frame update ends a run on arrival, while animation events
 * relayed by WorkerAnimation end Pick and Drop. Two routines work alongside while the worker is
 * enabled: one looks for jobs, the other catches missed arrivals and stuck runs. Setup must have
 * run before the worker does anything on its own.
 */
#include "game/workers/Worker.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/drawing/Renderers.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"
#include "game/buildings/Tower.h"
#include "game/common/AnimationHash.h"
#include "game/data/DataManager.h"
#include "game/powerups/GamePowerupManager.h"
#include "game/upgrades/UpgradeHelper.h"
#include "game/wall/WallManager.h"
#include "game/workers/WorkerManager.h"
#include "game/world/GameManager.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <numbers>

namespace game {

namespace {

constexpr glm::vec3 kParkedPosition{50, 50, 0};
// This is a squared distance, so a tower has to move more than 0.1 units before its delivery point
// is chosen anew.
constexpr float kAnchorMoveSquared = 0.01f;

// Height is ignored, so a difference in z never keeps a worker from arriving.
float Distance2D(glm::vec3 a, glm::vec3 b) {
    return glm::distance(glm::vec2(a), glm::vec2(b));
}

GameManager* Game() {
    return GameManager::Instance.get();
}

}  // namespace

std::string Worker::TaskName(WorkerTaskType task) {
    switch (task) {
        case WorkerTaskType::Crafter:
            return kCrafterTask;
        case WorkerTaskType::Tower:
            return kTowerTask;
        case WorkerTaskType::Wall:
            return kWallTask;
        default:
            return {};
    }
}

// --- life ---

void Worker::CacheReferences() {
    // Only missing references are looked up, so both Setup and OnEnable can call this in either
    // order.
    if (!agent) agent = object().GetComponent<engine::PathAgent>();
    if (!animator && worker) animator = worker->GetComponent<engine::Animator>();
    // The original scales are read once, before Face begins to overwrite them. The flag also
    // promises Face that both objects exist.
    if (!facingCached && worker && resourceCarry) {
        workerBaseScale = worker->localScale();
        resourceCarryBaseScale = resourceCarry->localScale();
        facingCached = true;
    }
}

void Worker::Setup() {
    CacheReferences();
    isDeleting = false;
    GameManager* game = Game();
    crafter = game ? game->FindCrafter() : nullptr;

    // Everything left from an earlier job is wiped, so a worker can be set up again at any point
    // of its cycle.
    pendingTarget = nullptr;
    targetTower = nullptr;
    curTarget.clear();
    load = 0;
    loaded = false;
    currentTaskType = WorkerTaskType::None;
    hasLockedTargetPosition = false;
    requireTravelBeforeDelivery = false;
    lockedTargetPosition = {0, 0, 0};
    lockedTowerAnchorPosition = {0, 0, 0};
    ResetLinkTraversal();

    lastPosition = runStartPosition = Position();
    facingLockTimer = 0;

    if (animator) {
        animator->keepStateOnDisable = false;
        animator->Rebind();
    }
    if (resourceCarry) resourceCarry->SetActive(false);
    if (agent) agent->agent().canMove = false;

    // Forced, so that the scales are written even if aiDirection already reads right.
    Face(Direction::right, true);
    SetCrafterDestination();
    UpdateSpeed();
    // Set last, because OnEnable, LateUpdate and TryAssignWork do nothing for a worker that is not
    // prepared.
    isPrepared = true;
}

void Worker::OnEnable() {
    CacheReferences();
    if (!isPrepared) return;
    lastPosition = Position();
    facingLockTimer = 0;
    // The state itself survives a disable, so only its animation flags and movement are applied
    // again. This must come before FaceDestination, which does nothing while canMove is off.
    ApplyStateVisuals();
    if (workerState == WorkerState::Run) FaceDestination();
    if (!behaviourRoutine) behaviourRoutine = StartRoutine(BehaviourLoop());
    if (!stuckRoutine) stuckRoutine = StartRoutine(StuckCheckLoop());
}

void Worker::OnDisable() {
    StopRoutine(behaviourRoutine);
    StopRoutine(stuckRoutine);
    // The handles are emptied so that OnEnable sees no running loop and starts fresh ones.
    behaviourRoutine.Reset();
    stuckRoutine.Reset();
}

bool Worker::IsActive() const {
    return object().activeInHierarchy() && !isDeleting;
}

void Worker::DestroyWorker() {
    // Set before the manager is told, so that IsActive already answers no if it is asked during
    // the call.
    isDeleting = true;
    if (WorkerManager* manager = WorkerManager::Instance.get())
        manager->NotifyWorkerStateChanged(true);
    object().SetPosition(kParkedPosition);
    object().SetActive(false);
}

// --- speed ---

void Worker::UpdateSpeed() {
    const DataManager* data = DataManager::Instance.get();
    const GameData* gameData = data ? data->gm() : nullptr;
    if (!gameData) return;
    float value = UpgradeHelper::GetCurrentValue(*gameData, data->data.upgradeData, "speed", 0);
    // Without game data or with a value of zero or less, the previous speed stays in force.
    if (value <= 0) return;
    // A base of 2 with a boost of 2 and an epic modifier of 1.5 gives a speed of 6. The animation
    // follows the boost alone, so it plays at 2.
    value *= static_cast<float>(boostSpeed);
    if (workerType == WorkerType::Epic)
        if (const GamePowerupManager* powerups = GamePowerupManager::Instance.get())
            value *= powerups->blessingEpicWorkerModifierSpeed;
    speed = value;
    if (agent) agent->agent().speed = value;
    if (animator) animator->speed = static_cast<float>(boostSpeed);
}

void Worker::BoostSpeed(int newBoost) {
    if (newBoost == boostSpeed) return;
    boostSpeed = newBoost;
    // The effect belongs to a boost of exactly 2; any other value hides it.
    if (boostEffect) boostEffect->SetActive(newBoost == 2);
    UpdateSpeed();
}

// --- states ---

void Worker::ChangeState(WorkerState newState) {
    // The old state is kept because the facing lock below depends on where the run began from.
    const WorkerState previous = workerState;
    workerState = newState;
    if (newState == WorkerState::Idle || newState == WorkerState::Drop)
        requireTravelBeforeDelivery = false;
    if (newState == WorkerState::Run) {
        runStartPosition = Position();
        // A delivery run has to cover some ground before it may count as arrived; the way back to
        // the crafter does not. The task must therefore be set before the change to Run.
        requireTravelBeforeDelivery = currentTaskType != WorkerTaskType::Crafter;
    }
    ApplyStateVisuals();
    // The manager is told after ApplyStateVisuals, when the finished job has already been cleared.
    if (newState == WorkerState::Idle)
        if (WorkerManager* manager = WorkerManager::Instance.get())
            manager->NotifyWorkerStateChanged(true);
    if (newState == WorkerState::Run) {
        // After a pick or a drop the worker turns once towards its destination and then holds that
        // side for a while, since UpdateFacing waits for the timer and FaceDestination does not.
        if (previous == WorkerState::Pick || previous == WorkerState::Drop)
            facingLockTimer = FacingLockDuration;
        FaceDestination();
    }
}

void Worker::ApplyStateVisuals() {
    const auto animate = [this](bool run, bool pick, bool drop) {
        if (!animator) return;
        animator->SetBool(AnimationHash::run, run);
        animator->SetBool(AnimationHash::pick, pick);
        animator->SetBool(AnimationHash::drop, drop);
    };
    const auto move = [this](bool on) {
        if (agent) agent->agent().canMove = on;
    };
    switch (workerState) {
        case WorkerState::Idle:
            animate(false, false, false);
            move(false);
            Stop();
            // Idle does more than change the looks: it also drops the job, so target and task are
            // gone once this state is applied.
            target = nullptr;
            targetTower = nullptr;
            curTarget.clear();
            currentTaskType = WorkerTaskType::None;
            break;
        case WorkerState::Run:
            animate(true, false, false);
            move(true);
            break;
        case WorkerState::Pick:
            // Pick and Drop raise their own flag and leave the others alone; the next Run or Idle
            // lowers them.
            if (animator) animator->SetBool(AnimationHash::pick, true);
            move(false);
            FacePoint(crafter ? crafter->position() : Position());
            Stop();
            break;
        case WorkerState::Drop:
            if (animator) animator->SetBool(AnimationHash::drop, true);
            move(false);
            if (currentTaskType == WorkerTaskType::Tower && targetTower)
                FacePoint(targetTower->object().position());
            else if (target)
                FacePoint(target->position());
            Stop();
            break;
    }
}

void Worker::Stop() {
    // Making its own position the destination halts the worker, but it also overwrites
    // targetPosition. The next run has to set that again through RefreshDestination.
    targetPosition = Position();
    if (agent) agent->SetDestination(targetPosition);
    offsetPosition = {0, 0, 0};
    lastPosition = Position();
}

// --- jobs ---

engine::Routine Worker::BehaviourLoop() {
    // The pause is drawn once for each start of the loop, so workers enabled together do not keep
    // looking for work at the same moment.
    const float interval = engine::Random::Range(0.35f, 0.5f);
    while (true) {
        co_await engine::Seconds{interval};
        const GameManager* game = Game();
        if (workerState == WorkerState::Idle && !(game && game->preventAttack)) TryFindWork();
    }
}

// Offers work at once instead of at the loop's next turn, under the same conditions and only for a
// prepared worker that is not being removed.
void Worker::TryAssignWork() {
    const GameManager* game = Game();
    if (workerState == WorkerState::Idle && isPrepared && !isDeleting &&
        !(game && game->preventAttack))
        TryFindWork();
}

void Worker::TryFindWork() {
    GameManager* game = Game();
    // Towers come first; the wall is considered only when no tower is returned.
    if (Tower* tower = game ? game->FindTower() : nullptr) {
        PrepareTowerJob(*tower);
        return;
    }
    const WallManager* wall = WallManager::Instance.get();
    // Health on the way counts as if it had arrived. With a maximum of 1000, 800 standing and 150
    // on the way a job is taken; with 200 on the way it is not.
    if (wall && wall->maxWallHealth > wall->wallHealth + wall->HealthOnWay()) PrepareWallJob();
}

float Worker::CarryAmount() const {
    const GameManager* game = Game();
    // Without a game the load is 0, and the epic modifier cannot change that.
    float amount = game ? game->maxLoad : 0;
    if (workerType == WorkerType::Epic)
        if (const GamePowerupManager* powerups = GamePowerupManager::Instance.get())
            amount *= powerups->blessingEpicWorkerModifierCarry;
    return amount;
}

void Worker::PrepareTowerJob(Tower& tower) {
    targetTower = &tower;
    load = CarryAmount();
    curTarget = kTowerTask;
    loaded = true;
    currentTaskType = WorkerTaskType::Tower;
    // The goal waits here while the worker is still picking up at the crafter; PickUp then makes
    // it the target.
    pendingTarget = &tower.object();
    // The point is locked before the change to Pick, because that state calls Stop, which
    // overwrites targetPosition. The locked copy survives and is used when the run starts.
    LockTowerPoint(tower);
    if (resourceIcon) resourceIcon->SetSprite(resourcesIcons[0]);
    ChangeState(WorkerState::Pick);
    if (WorkerManager* manager = WorkerManager::Instance.get())
        manager->NotifyWorkerStateChanged(true);
}

void Worker::PrepareWallJob() {
    // DropOff looks at targetTower before the task, so a tower left here would receive the wall's
    // load.
    targetTower = nullptr;
    load = CarryAmount();
    curTarget = kWallTask;
    loaded = true;
    currentTaskType = WorkerTaskType::Wall;
    const WallManager* wall = WallManager::Instance.get();
    pendingTarget = wall ? wall->wall : nullptr;
    lockedTargetPosition = WallRepairPoint();
    hasLockedTargetPosition = true;
    lockedTowerAnchorPosition = {0, 0, 0};
    if (resourceIcon) resourceIcon->SetSprite(resourcesIcons[1]);
    ChangeState(WorkerState::Pick);
    if (WorkerManager* manager = WorkerManager::Instance.get())
        manager->NotifyWorkerStateChanged(true);
}

void Worker::LockTowerPoint(Tower& tower) {
    lockedTargetPosition = TowerDeliveryPoint(tower);
    lockedTowerAnchorPosition = tower.object().position();
    hasLockedTargetPosition = true;
}

void Worker::PickUp() {
    // A pick-up event without a waiting job sends the worker back to the crafter, not off with
    // nothing to aim at.
    if (!pendingTarget) {
        SetCrafterDestination();
        return;
    }
    if (resourceCarry) resourceCarry->SetActive(true);
    engine::Object* goal = pendingTarget;
    // Target and task are set before the run begins, since ChangeState reads the task and turns
    // the worker towards the destination.
    SetTaskTarget(currentTaskType, goal, false);
    pendingTarget = nullptr;
    ChangeState(WorkerState::Run);
}

void Worker::DropOff() {
    if (targetTower) {
        targetTower->bullets += load;
        targetTower->RefillTrigger();
        targetTower->UpdateBullets();
    } else if (currentTaskType == WorkerTaskType::Wall) {
        // Negative damage stands for repair, at ten points of health for each unit carried: a load
        // of 5 calls DamageWall with -50.
        if (WallManager* wall = WallManager::Instance.get()) wall->DamageWall(-10 * load);
    }
    load = 0;
    loaded = false;
    if (resourceCarry) resourceCarry->SetActive(false);
    SetCrafterDestination();
}

// Ends a delivery whether or not it was made. The load is set to zero without being credited to
// anyone, so DropOff has to hand it over before calling this.
void Worker::SetCrafterDestination() {
    pendingTarget = nullptr;
    targetTower = nullptr;
    load = 0;
    loaded = false;
    if (resourceCarry) resourceCarry->SetActive(false);
    // The lock must be released before SetTaskTarget, or RefreshDestination would lead the worker
    // back to the old delivery point.
    hasLockedTargetPosition = false;
    requireTravelBeforeDelivery = false;
    lockedTowerAnchorPosition = {0, 0, 0};
    ResetLinkTraversal();
    SetTaskTarget(WorkerTaskType::Crafter, crafter, true);
    ChangeState(WorkerState::Run);
    if (WorkerManager* manager = WorkerManager::Instance.get())
        manager->NotifyWorkerStateChanged(false);
}

void Worker::SetTaskTarget(WorkerTaskType task, engine::Object* newTarget, bool withOffset) {
    currentTaskType = task;
    target = newTarget;
    curTarget = TaskName(task);
    RefreshDestination(withOffset);
}

void Worker::RefreshDestination(bool withOffset) {
    if (!target) return;
    // A locked point wins over a newly computed one, which keeps the goal steady while the
    // worker's own position changes. Whoever changes the goal must therefore lock the new point
    // first.
    if (hasLockedTargetPosition)
        targetPosition = lockedTargetPosition;
    else if (currentTaskType == WorkerTaskType::Tower && targetTower)
        targetPosition = TowerDeliveryPoint(*targetTower);
    else if (currentTaskType == WorkerTaskType::Wall)
        targetPosition = WallRepairPoint();
    else
        targetPosition = target->position();
    // Only trips to the crafter ask for an offset, which spreads waiting workers around it.
    // Arrival is still measured against targetPosition, without the offset.
    offsetPosition = withOffset ? RandomOffset() : glm::vec3{0, 0, 0};
    UpdateLinkTraversal();
    if (agent) agent->agent().SearchPath();
    FaceDestination();
}

// --- the run ---

void Worker::LateUpdate() {
    if (!isPrepared || workerState != WorkerState::Run) return;
    // The lock runs down only during a run.
    if (facingLockTimer > 0) facingLockTimer -= engine::Time::deltaTime();
    RunUpdate();
}

void Worker::RunUpdate() {
    if (!target) {
        // A delivery whose target has vanished is given up. A worker already heading for a crafter
        // that does not exist stays in Run and waits.
        if (currentTaskType != WorkerTaskType::Crafter) SetCrafterDestination();
        return;
    }
    // The goal is checked before arrival, so a load is not dropped at a tower that has just gone.
    if (!KeepDeliveryTarget()) return;
    UpdateLinkTraversal();
    // While a link is being crossed, neither arrival nor facing is looked at in this frame.
    if (TryTraverseLink()) return;
    if (!HasArrived()) {
        UpdateFacing();
        return;
    }
    ChangeState(currentTaskType == WorkerTaskType::Crafter ? WorkerState::Idle : WorkerState::Drop);
}

// False when the load was given up and the worker is on its way back.
bool Worker::KeepDeliveryTarget() {
    if (currentTaskType != WorkerTaskType::Tower) return true;
    // A tower lost on the way is replaced by another if one is found, and the worker keeps its
    // load and its Run state.
    if (!targetTower || !targetTower->IsActive()) {
        GameManager* game = Game();
        Tower* next = game ? game->FindTower() : nullptr;
        if (!next) {
            SetCrafterDestination();
            return false;
        }
        targetTower = next;
        target = &next->object();
        curTarget = kTowerTask;
        currentTaskType = WorkerTaskType::Tower;
        pendingTarget = nullptr;
        // Locking comes before the refresh, which would otherwise steer to the point of the lost
        // tower.
        LockTowerPoint(*next);
        RefreshDestination(false);
        return true;
    }
    const glm::vec3 moved = targetTower->object().position() - lockedTowerAnchorPosition;
    // A shift of 0.05 gives 0.0025 and is ignored; a shift of 0.2 gives 0.04 and brings a new
    // delivery point and path.
    if (glm::dot(moved, moved) > kAnchorMoveSquared) {
        LockTowerPoint(*targetTower);
        RefreshDestination(false);
    }
    return true;
}

bool Worker::HasArrived() const {
    const glm::vec3 here = Position();
    switch (currentTaskType) {
        case WorkerTaskType::Crafter:
            return Distance2D(here, targetPosition) < CrafterArrivalDistance;
        case WorkerTaskType::Tower:
        case WorkerTaskType::Wall:
            return DeliveryPointReached();
        default:
            return false;
    }
}

// Measures against the closest delivery point from where the worker stands now, not against the
// locked one, so reaching any side of the tower's floor or any repair point will do.
bool Worker::DeliveryPointReached() const {
    const glm::vec3 here = Position();
    const bool toTower = currentTaskType == WorkerTaskType::Tower;
    glm::vec3 point;
    if (toTower) {
        if (!targetTower || !targetTower->floorCollider) return false;
        point = {targetTower->floorCollider->ClosestPoint(glm::vec2(here)), 0};
    } else {
        const WallManager* wall = WallManager::Instance.get();
        if (!wall) return false;
        point = wall->FindClosestWallRepairPoint(here);
    }
    // Keeps a worker that begins its run next to the goal from delivering at once. ChangeState
    // sets the flag when a delivery run starts and clears it on Drop or Idle.
    if (requireTravelBeforeDelivery && Distance2D(here, runStartPosition) < MinTravelBeforeDelivery)
        return false;
    const float d = Distance2D(here, point);
    if (d < (toTower ? TowerArrivalDistance : WallArrivalDistance)) return true;
    // Between the near and the wider distance, the worker has arrived only if its agent reports
    // the end of a path. This lets it deliver where the exact point cannot be reached, while
    // beyond the wider distance the agent's word does not count.
    if (d >= (toTower ? TowerPathArrivalDistance : WallPathArrivalDistance) || !agent) return false;
    const engine::NavAgent& walk = agent->agent();
    return !walk.pathPending && (walk.reachedDestination || walk.reachedEndOfPath);
}

engine::Routine Worker::StuckCheckLoop() {
    while (true) {
        co_await engine::Seconds{0.5f};
        if (workerState == WorkerState::Run) {
            // The same rule as in RunUpdate for a target that has vanished.
            if (!target) {
                if (currentTaskType != WorkerTaskType::Crafter) SetCrafterDestination();
            } else if ((currentTaskType == WorkerTaskType::Tower ||
                        currentTaskType == WorkerTaskType::Wall) &&
                       DeliveryPointReached()) {
                // A second way to arrive, for a delivery that the per-frame update has not ended.
                ChangeState(WorkerState::Drop);
            } else {
                UpdateLinkTraversal();
                // Moving less than MinStuckMovement since the last half-second check, without
                // having arrived, counts as stuck. The path is then searched again, and on the way
                // to the crafter a new random offset is drawn as well.
                if (!TryTraverseLink() && !HasArrived() &&
                    Distance2D(Position(), lastPosition) < MinStuckMovement)
                    RefreshDestination(currentTaskType == WorkerTaskType::Crafter);
            }
        }
        // Recorded in each state, so the first check of a new run compares with a recent position
        // and not with one from an earlier trip.
        lastPosition = Position();
    }
}

// --- where things are ---

glm::vec3 Worker::Position() const {
    return object().position();
}

glm::vec3 Worker::TowerDeliveryPoint(const Tower& tower) const {
    if (!tower.floorCollider) return OnGraph(tower.object().position());
    // The result depends on where the worker stands when it asks, so workers coming from different
    // sides get different points.
    return OnGraph({tower.floorCollider->ClosestPoint(glm::vec2(Position())), 0});
}

glm::vec3 Worker::WallRepairPoint() const {
    const WallManager* wall = WallManager::Instance.get();
    // Without a wall the worker's own position serves as the goal.
    return OnGraph(wall ? wall->FindClosestWallRepairPoint(Position()) : Position());
}

glm::vec3 Worker::OnGraph(glm::vec3 point) {
    const engine::GridGraph& graph = engine::Navigation::World().Graph();
    // A point is returned as it came when there is no graph or no walkable node is found, so the
    // result is not certain to be walkable.
    if (!graph.IsConfigured()) return point;
    const engine::NearestNode nearest = graph.Nearest(glm::vec2(point), {.walkableOnly = true});
    if (!nearest.Found()) return point;
    return {nearest.point, point.z};
}

glm::vec3 Worker::RandomOffset() {
    const float theta = engine::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    // The offset lies on a ring, never closer than 0.4, so that a worker does not aim at the
    // crafter's exact position.
    const float radius = engine::Random::Range(0.4f, 0.7f);
    return {radius * std::sin(theta), radius * std::cos(theta), 0};
}

// --- facing ---

void Worker::Face(Direction direction, bool force) {
    // Without cached scales nothing can be turned. The flag also guarantees that the two pointers
    // used below are set.
    if (!facingCached || (direction == aiDirection && !force)) return;
    aiDirection = direction;
    const float sign = direction == Direction::right ? 1.0f : -1.0f;
    // The sign is applied to the absolute width, so the result does not depend on which way the
    // original faced: a base of 0.8 or -0.8 gives 0.8 to the right and -0.8 to the left.
    worker->SetLocalScale({sign * std::abs(workerBaseScale.x), workerBaseScale.y});
    resourceCarry->SetLocalScale(
        {sign * std::abs(resourceCarryBaseScale.x), resourceCarryBaseScale.y});
}

void Worker::FacePoint(glm::vec3 point) {
    const float dx = point.x - Position().x;
    // A point almost straight above or below says nothing about left or right, so the present side
    // is kept.
    if (std::abs(dx) < MinFacingHorizontal) return;
    Face(dx > 0 ? Direction::right : Direction::left);
}

void Worker::FaceDestination() {
    // A halted agent still has a destination at its own feet, so only one that may move is asked.
    if (!agent || !agent->agent().canMove || !agent->agent().HasDestination()) return;
    const glm::vec2 destination = agent->agent().destination;
    FacePoint({destination, 0});
}

void Worker::UpdateFacing() {
    if (facingLockTimer > 0) return;
    const glm::vec2 here{Position()};
    glm::vec2 intent{0, 0};
    const engine::NavAgent* walk = agent ? &agent->agent() : nullptr;
    // The sources are tried from the most immediate to the most distant: the next point on the
    // path, the present movement, the path's end and finally the target. Each is used only if it
    // is long enough to give a clear direction.
    if (walk && glm::length(walk->steeringTarget - here) > MinFacingIntentDistance)
        intent = walk->steeringTarget - here;
    else if (walk && glm::length(walk->velocity) > MinFacingHorizontal)
        intent = walk->velocity;
    else if (walk && walk->HasDestination() &&
             glm::length(walk->destination - here) > MinFacingIntentDistance)
        intent = walk->destination - here;
    else if (target)
        intent = glm::vec2(targetPosition) - here;
    // Mostly vertical movement does not turn the worker, which prevents flipping on steep paths.
    // If the bias were 0.5, an intent of (1, 4) would be ignored because 1 is below 2, while (3,
    // 4) would turn it.
    if (std::abs(intent.x) < MinFacingHorizontal ||
        std::abs(intent.x) < FacingVerticalBias * std::abs(intent.y))
        return;
    Face(intent.x >= 0 ? Direction::right : Direction::left);
}

// --- the sprite's relay ---

void WorkerAnimation::PickUp() {
    // The event arrives at the sprite, but the job belongs to the worker, so it is passed on;
    // without a worker it has no effect.
    if (worker) worker->PickUp();
}

void WorkerAnimation::DropOff() {
    if (worker) worker->DropOff();
}

void WorkerAnimation::OnAnimationEvent(std::string_view name) {
    // These names must match the events in the animation clips exactly. Any other name is ignored,
    // and a worker whose event never arrives stays in Pick or Drop, since neither state ends by
    // itself.
    if (name == "PickUp")
        PickUp();
    else if (name == "DropOff")
        DropOff();
}

}  // namespace game
