/*
 * Carries the state of one delivery worker: its job, the point it walks to and the link it may
 * cross on the way. The link methods read targetPosition, keep their choice in the activeLink
 * fields, and hand the agent its destination. A crossing moves the object itself and then chooses
 * again from the far side. WorkerManager places a worker, calls Setup and only then activates it;
 * later it offers work through TryAssignWork. The second component, on the sprite, passes clip
 * events back to the worker.
 */
#pragma once

#include "engine/scene/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <string>

namespace engine {
class Animator;
class Object;
class PathAgent;
class PathLink;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Tower;

enum class WorkerState : std::int32_t { Idle = 0, Run = 1, Pick = 2, Drop = 3 };
enum class WorkerType : std::int32_t { Normal = 0, Epic = 1 };

/// A small helper of the base: waits by the crafter, picks up ammunition for the tower that
/// needs it most or repair material for the wall, carries it there, drops it and walks back.
class Worker final : public engine::Component {
public:
    enum class WorkerTaskType : std::int32_t { None = 0, Crafter = 1, Tower = 2, Wall = 3 };
    enum class Direction : std::int32_t { left = 0, right = 1 };

    /// One way through one link: where it fires, where its near end meets the ground, and where
    /// the worker lands.
    struct WorkerLinkStep {
        // May be null in a usable step: GetActiveLinkTraversalStep rebuilds a step from stored
        // positions alone. Test valid, not this pointer.
        const engine::PathLink* link = nullptr;
        glm::vec3 entryTriggerPosition{0, 0, 0};
        glm::vec3 entryApproachPosition{0, 0, 0};
        glm::vec3 exitPosition{0, 0, 0};
        // The finders return a default step, with this false, when no link fits. The zero
        // positions are then placeholders and must not be walked to.
        bool valid = false;
    };

    static constexpr float CrafterArrivalDistance = 1.2f;
    static constexpr float TowerArrivalDistance = 0.3f;
    static constexpr float TowerPathArrivalDistance = 0.6f;
    static constexpr float WallArrivalDistance = 0.4f;
    static constexpr float WallPathArrivalDistance = 0.7f;
    static constexpr float MinTravelBeforeDelivery = 0.25f;
    static constexpr float MinFacingHorizontal = 0.05f;
    static constexpr float MinFacingIntentDistance = 0.15f;
    static constexpr float FacingVerticalBias = 0.35f;
    static constexpr float FacingLockDuration = 0.2f;
    static constexpr float MinStuckMovement = 0.1f;
    // Inclusive reach for firing a link. It is measured with depth included, so a worker 0.6
    // across and 0.6 up from the entry, about 0.849 away, is just inside when both share the same
    // z.
    static constexpr float LinkArrivalDistance = 0.85f;

    static inline const std::string kCrafterTask{"Crafter"};
    static inline const std::string kTowerTask{"Tower"};
    static inline const std::string kWallTask{"Wall"};

    // Set in the template.
    WorkerType workerType = WorkerType::Normal;
    engine::Object* worker = nullptr;  // the sprite child: animator, mirrored for facing
    engine::Object* resourceCarry = nullptr;
    engine::SpriteRenderer* resourceIcon = nullptr;
    std::array<std::string, 2> resourcesIcons;  // ammunition, repair material
    engine::Object* boostEffect = nullptr;

    // The job.
    engine::Object* crafter = nullptr;
    engine::Object* target = nullptr;
    engine::Object* pendingTarget = nullptr;
    Tower* targetTower = nullptr;
    WorkerTaskType currentTaskType = WorkerTaskType::None;
    std::string curTarget;
    float load = 0;
    bool loaded = false;
    // WorkerManager reads this to decide whether a refresh is worth starting: with no active
    // worker in Idle, the request is dropped.
    WorkerState workerState = WorkerState::Idle;

    // Where it goes.
    glm::vec3 targetPosition{0, 0, 0};
    // Added only when the agent receives its destination. Link scoring and wall tests use
    // targetPosition without it.
    glm::vec3 offsetPosition{0, 0, 0};
    glm::vec3 lastPosition{0, 0, 0};
    // Set to the exit together with lastPosition after a link crossing, so neither still refers to
    // the side the worker left.
    glm::vec3 runStartPosition{0, 0, 0};
    glm::vec3 lockedTargetPosition{0, 0, 0};
    bool hasLockedTargetPosition = false;
    glm::vec3 lockedTowerAnchorPosition{0, 0, 0};
    bool requireTravelBeforeDelivery = false;

    // The link it means to cross.
    glm::vec3 linkTraversalTargetPosition{0, 0, 0};
    // The link's end as the level gives it, while activeLinkEntryPosition is that end moved onto
    // the walking grid. Being near either one is enough to cross.
    glm::vec3 activeLinkTriggerPosition{0, 0, 0};
    glm::vec3 activeLinkEntryPosition{0, 0, 0};
    glm::vec3 activeLinkExitPosition{0, 0, 0};
    // Tells whether the four link positions above mean anything. ResetLinkTraversal clears it and
    // zeroes them together.
    bool usingLinkTraversal = false;

    bool isPrepared = false;
    bool isDeleting = false;
    float facingLockTimer = 0;
    Direction aiDirection = Direction::right;
    float speed = 0;
    int boostSpeed = 1;

    void Setup();
    void UpdateSpeed();
    void BoostSpeed(int newBoost);
    void ChangeState(WorkerState newState);
    // The manager calls this on each worker active in the scene, busy ones included, so it cannot
    // count on the worker being idle.
    void TryAssignWork();
    void PickUp();
    void DropOff();
    engine::Object* GetTarget() const { return target; }
    bool IsActive() const;
    void DestroyWorker();

    // Links.
    void UpdateLinkTraversal();
    // Returns true only after the worker has been moved to the far side. On false, position and
    // stored link are untouched.
    bool TryTraverseLink();
    void ResetLinkTraversal();

    static std::string TaskName(WorkerTaskType task);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    engine::Routine BehaviourLoop();
    engine::Routine StuckCheckLoop();
    void CacheReferences();
    void TryFindWork();
    void PrepareTowerJob(Tower& tower);
    void PrepareWallJob();
    void SetCrafterDestination();
    void SetTaskTarget(WorkerTaskType task, engine::Object* newTarget, bool withOffset);
    void RefreshDestination(bool withOffset);
    void RunUpdate();
    bool KeepDeliveryTarget();
    void LockTowerPoint(Tower& tower);
    bool HasArrived() const;
    bool DeliveryPointReached() const;
    void ApplyStateVisuals();
    void Stop();
    float CarryAmount() const;

    // Where things are.
    glm::vec3 Position() const;
    glm::vec3 TowerDeliveryPoint(const Tower& tower) const;
    glm::vec3 WallRepairPoint() const;
    static glm::vec3 OnGraph(glm::vec3 point);
    static glm::vec3 RandomOffset();

    // Facing.
    void Face(Direction direction, bool force = false);
    void FacePoint(glm::vec3 point);
    void FaceDestination();
    void UpdateFacing();

    // Links.
    WorkerLinkStep FindBestLinkStep(glm::vec3 destination) const;
    // bestScore and best are carried from call to call and change together, so one pair must serve
    // a whole search, starting at infinity and an invalid step.
    void EvaluateLinkStep(const engine::PathLink& link, glm::vec3 nearEnd, glm::vec3 farEnd,
                          glm::vec3 destination, float& bestScore, WorkerLinkStep& best) const;
    WorkerLinkStep FindLinkStepFromCurrentPath() const;
    WorkerLinkStep FindLinkStepAtCurrentPosition(glm::vec3 destination) const;
    void EvaluateImmediateLinkStep(const engine::PathLink& link, glm::vec3 nearEnd,
                                   glm::vec3 farEnd, glm::vec3 destination, float& bestScore,
                                   WorkerLinkStep& best) const;
    WorkerLinkStep GetActiveLinkTraversalStep() const;
    void SetAgentDestination();

    // The link code accepts null here: a crossing still moves the object, and only the path and
    // destination steps are skipped.
    engine::PathAgent* agent = nullptr;
    engine::Animator* animator = nullptr;
    glm::vec2 workerBaseScale{1, 1};
    glm::vec2 resourceCarryBaseScale{1, 1};
    bool facingCached = false;
    engine::RoutineHandle behaviourRoutine;
    engine::RoutineHandle stuckRoutine;
};

/// On the worker's animated sprite: hands the pick-up and drop-off moments of its clips to the
/// worker.
class WorkerAnimation final : public engine::Component {
public:
    Worker* worker = nullptr;

    void PickUp();
    void DropOff();
    void OnAnimationEvent(std::string_view name) override;
};

}  // namespace game
