/*
 * Drives a zombie's choice of goal, its movement, its facing and its shock state. Setup clears
 * what the previous life left behind and picks the first goal; until it has run, LateUpdate does
 * nothing. From then on LateUpdate counts down the timers, and RefreshBehaviour uses
 * currentTargetMode to choose the arrival test and the next step. A goal is first locked in
 * lockedTargetPosition, and RefreshDestination then copies it to targetPosition and hands it to
 * the path agent. Shock and the spawn animation suspend these decisions through their flags, so
 * whoever raises a flag must also lower it.
 */
#include "game/zombies/Enemy.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/drawing/Renderers.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "game/buildings/Node.h"
#include "game/buildings/Tower.h"
#include "game/common/AnimationHash.h"
#include "game/common/GameRandom.h"
#include "game/data/DataManager.h"
#include "game/upgrades/UpgradeHelper.h"
#include "game/wall/WallManager.h"
#include "game/world/GameManager.h"
#include "game/zombies/EnemySpecialBehaviour.h"
#include "game/zombies/EnemyTypeUtility.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <numbers>

namespace game {

namespace {

float SquaredLength(glm::vec3 v) {
    return glm::dot(v, v);
}
float SquaredLength(glm::vec2 v) {
    return glm::dot(v, v);
}

WallManager* Wall() {
    return WallManager::Instance.get();
}

// A wall without active colliders counts as fallen, which sends zombies straight at their target
// instead of to a route point.
bool WallStands() {
    const WallManager* wall = Wall();
    return wall && wall->HasActiveWallColliders();
}

// A blessed shock lasts as long as the EMP power-up, or 15 s when that is too
// short or missing.
constexpr float kBlessedShockFallback = 15;

}  // namespace

Enemy::Enemy() = default;
Enemy::~Enemy() = default;

// --- preparation
// -------------------------------------------------------------------------------

void Enemy::OnEnable() {
    CacheReferences();
}

// Ends a running shock timer, so it cannot wake up in the zombie's next life.
void Enemy::OnDisable() {
    StopAllRoutines();
}

// Runs from both OnEnable and Setup, because the animated child may not be assigned yet at the
// first call. The sprite parts are looked up once, and referencesCached stays false until that
// child exists.
void Enemy::CacheReferences() {
    self = &object();
    if (!ai) ai = object().GetComponent<engine::PathAgent>();
    if (!anim && zombie) anim = zombie->GetComponent<engine::Animator>();
    if (worldCanvases.empty()) object().GetComponentsInChildren(worldCanvases, true);
    if (referencesCached || !zombie) return;
    referencesCached = true;
    auto renderer = [this](std::string_view path) {
        engine::Object* part = zombie->Find(path);
        return part ? part->GetComponent<engine::SpriteRenderer>() : nullptr;
    };
    // These two kinds carry the head sprite on the head object itself; the others have it one
    // level deeper.
    const bool bareHead = enemyType == enemyTypes::big || enemyType == enemyTypes::boss;
    bodyRenderer = renderer("Body");
    headRenderer = renderer(bareHead ? "Body/Head" : "Body/Head/Head_A");
    arm1Renderer = renderer("Body/Arm_1");
    arm2Renderer = renderer("Body/Arm_2");
    leg1Renderer = renderer("Body/Leg_1");
    leg2Renderer = renderer("Body/Leg_2");
}

// Must run before each life. The order matters: references come first, then the state is cleared,
// and the target is chosen last, since that step already needs the agent, the position and the
// cleared flags.
void Enemy::Setup(float newHealth, float newSpeed) {
    CacheReferences();

    speed = newSpeed;
    if (ai) ai->agent().speed = newSpeed;
    target = nullptr;
    maxHealth = health = newHealth;
    isDeleting = isShocked = nukeTarget = berserkMode = spawnAnimationActive = false;
    hasLockedTargetPosition = dynamicRoutePointActive = walkingAroundTarget = false;
    // Clearing both movement flags here makes the later SetMovementEnabled(true, false) a real
    // change; otherwise its early return could leave the agent's canMove as the last life left it.
    movementEnabled = atTargetState = attackResetPending = false;
    damageOnWay = 0;
    ClearDynamicTarget();
    // With no direction stored, the first facing decision is applied whatever it is, and it
    // rewrites both the mirrored scale and the fill origin.
    aiDirection = Direction::none;
    currentTargetMode = TargetMode::None;
    attackResetTimer = 0;

    destinationRefreshInterval = EnemyTypeUtility::GetDestinationRefreshInterval(enemyType);
    behaviourRefreshInterval = EnemyTypeUtility::GetBehaviourRefreshInterval(enemyType);
    // Zero timers make the first LateUpdate refresh the behaviour at once instead of after a full
    // interval.
    destinationRefreshTimer = behaviourRefreshTimer = 0;

    attackCount = 0;
    // Doubling keeps the limit even: a draw of 4 gives 8 attacks.
    maxAttacks = 2 * GameRandom::Instance().Range(3, 7);

    // The behaviour object is created once and reused in later lives, so anything it remembers has
    // to be reset in OnSetup.
    if (!specialBehaviour) specialBehaviour = EnemyTypeUtility::CreateSpecialBehaviour(enemyType);
    specialBehaviour->OnSetup(*this);

    if (coins) coins->SetActive(false);
    RefreshWorldCanvasState();
    if (particleDeath) particleDeath->SetActive(false);
    HideHPBar();

    if (anim) {
        anim->SetBool(AnimationHash::IsHeadshot, false);
        anim->SetBool(AnimationHash::Shocked, false);
        anim->SetBool(AnimationHash::Destroyed, false);
        anim->SetBool(AnimationHash::AtTarget, false);
        anim->keepStateOnDisable = false;
        anim->Rebind();
    }

    randomSize = EnemyTypeUtility::GetRandomSize(enemyType);
    object().SetLocalScale({randomSize, randomSize});
    ApplyRandomLook();

    SetMovementEnabled(true, false);
    // Health equals its maximum here, so this refills the bar without showing it again.
    UpdateHealth();
    isPrepared = true;
    FindNewTarget(true);
}

// Dresses the zombie from its template's lists; an empty list leaves that part as it is. The body
// and both arms share one colour draw and the legs another, so the limbs match.
void Enemy::ApplyRandomLook() {
    GameRandom& random = GameRandom::Instance();
    auto pick = [&random](const std::vector<std::string>& list) {
        return random.Range(0, static_cast<int>(list.size()));
    };
    if (headRenderer && !headSprites.empty())
        headRenderer->SetSprite(headSprites[pick(headSprites)]);
    if (bodyRenderer && !bodies.empty()) {
        const int index = pick(bodies);
        bodyRenderer->SetSprite(bodies[index]);
        // The crusher's arms belong to its body: the same index dresses all three.
        const bool matchedArms = enemyType == enemyTypes::big && arm1Renderer && arm2Renderer &&
                                 index < static_cast<int>(arm1.size()) &&
                                 index < static_cast<int>(arm2.size());
        if (matchedArms) {
            arm1Renderer->SetSprite(arm1[index]);
            arm2Renderer->SetSprite(arm2[index]);
        }
    }
    if (!colorBodyArm.empty()) {
        const engine::Color colour =
            colorBodyArm[random.Range(0, static_cast<int>(colorBodyArm.size()))];
        ColorPart("Body", colour);
        ColorPart("Body/Arm_1", colour);
        ColorPart("Body/Arm_2", colour);
    }
    if (!colorLegs.empty()) {
        const engine::Color colour = colorLegs[random.Range(0, static_cast<int>(colorLegs.size()))];
        ColorPart("Body/Leg_1", colour);
        ColorPart("Body/Leg_2", colour);
    }
}

// Both head paths lead to the same cached renderer, since the kinds differ in where the head
// sprite sits. An unknown name or a missing part is ignored.
void Enemy::ColorPart(std::string_view part, engine::Color color) {
    engine::SpriteRenderer* renderer = nullptr;
    if (part == "Body")
        renderer = bodyRenderer;
    else if (part == "Body/Head" || part == "Body/Head/Head_A")
        renderer = headRenderer;
    else if (part == "Body/Arm_1")
        renderer = arm1Renderer;
    else if (part == "Body/Arm_2")
        renderer = arm2Renderer;
    else if (part == "Body/Leg_1")
        renderer = leg1Renderer;
    else if (part == "Body/Leg_2")
        renderer = leg2Renderer;
    if (renderer) renderer->color = color;
}

// A zombie that is being removed counts as inactive even while its object is still shown.
bool Enemy::IsActive() const {
    return object().activeInHierarchy() && !isDeleting;
}

// --- the frame
// ---------------------------------------------------------------------------------

void Enemy::LateUpdate() {
    if (!isPrepared || isDeleting) return;
    const float dt = engine::Time::deltaTime();
    destinationRefreshTimer -= dt;
    behaviourRefreshTimer -= dt;
    UpdateAttackPause(dt);
    if (specialBehaviour) specialBehaviour->Tick(*this, dt);
    if (behaviourRefreshTimer <= 0) {
        // The timer restarts from the full interval rather than carrying the overshoot, so a long
        // frame causes one refresh and not several.
        behaviourRefreshTimer = behaviourRefreshInterval;
        RefreshBehaviour();
    }
    UpdateFacing();
}

// Movement is switched on again in several branches below, so the early return is what keeps a
// shocked or spawning zombie standing still.
void Enemy::RefreshBehaviour() {
    if (isShocked || spawnAnimationActive) return;
    switch (currentTargetMode) {
        case TargetMode::Dynamic:
            if (!HasValidDynamicTarget()) {
                FindNewTarget(false);
            } else if (HasReachedDynamicTarget()) {
                // Reaching a route point is only a stage on the way: another point is drawn, or
                // the target itself is approached once the wall has fallen.
                if (dynamicRoutePointActive) {
                    MoveToNextDynamicRoutePoint();
                } else {
                    FindNewTarget(false);
                    // Standing at the crafter where no tower reaches, a walker would wait there
                    // for good and its wave would never end: it goes round to another side.
                    if (currentTargetMode == TargetMode::Dynamic && !dynamicRoutePointActive &&
                        !InReachOfATower())
                        WalkAroundDynamicTarget();
                }
            } else {
                SetMovementEnabled(true, false);
                RefreshDestination(false);
            }
            break;
        case TargetMode::Wall:
            if (HasReachedWallTarget()) {
                SetMovementEnabled(false, true);
            } else {
                SetMovementEnabled(true, false);
                RefreshDestination(false);
            }
            break;
        case TargetMode::None:
            // No goal was found earlier, for example because there was no crafter, so the search
            // is repeated at each refresh.
            FindNewTarget(true);
            break;
    }
}

// --- targets
// -----------------------------------------------------------------------------------

void Enemy::FindNewTarget(bool wall) {
    // A berserk zombie keeps the wall goal that EnableInsectBerserkMode gave it.
    if (berserkMode) return;
    if (EnemyTypeUtility::ShouldUseWallTarget(enemyType, wall, berserkMode)) {
        SetWallTarget();
        return;
    }
    GameManager* game = GameManager::Instance.get();
    SetTarget(game ? game->FindCrafter() : nullptr);
}

void Enemy::ClearDynamicTarget() {
    target = desiredTarget = nullptr;
    desiredTargetNode = nullptr;
    desiredTargetTower = nullptr;
    desiredTargetCollider = nullptr;
}

// A null target changes nothing, so the zombie keeps its former mode and goal. Otherwise the
// target's parts are cached, a position is locked and the agent gets it at once, regardless of the
// refresh timer.
void Enemy::SetTarget(engine::Object* newTarget) {
    if (!newTarget) return;
    target = desiredTarget = newTarget;
    desiredTargetNode = newTarget->GetComponent<Node>();
    desiredTargetTower = newTarget->GetComponent<Tower>();
    // GetTargetCollider reads desiredTarget and desiredTargetTower, so both must be set before
    // this call.
    desiredTargetCollider = GetTargetCollider(newTarget);
    currentTargetMode = TargetMode::Dynamic;
    // While the wall stands the first goal is a point on the route, not the target itself. The
    // flag also selects which distance HasReachedDynamicTarget measures.
    dynamicRoutePointActive = WallStands();
    walkingAroundTarget = false;
    lockedTargetPosition = GetDynamicTargetPosition(newTarget, dynamicRoutePointActive);
    hasLockedTargetPosition = true;
    SetMovementEnabled(true, false);
    RefreshDestination(true);
}

void Enemy::SetWallTarget() {
    ClearDynamicTarget();
    dynamicRoutePointActive = walkingAroundTarget = false;
    currentTargetMode = TargetMode::Wall;
    lockedTargetPosition = GetWallTargetPosition();
    hasLockedTargetPosition = true;
    SetMovementEnabled(true, false);
    RefreshDestination(true);
}

void Enemy::MaybeFindNewTarget() {
    // Roughly half of the calls keep the present goal.
    if (GameRandom::Instance().Range(0.0f, 1.0f) <= 0.5f) return;
    FindNewTarget(false);
    SetMovementEnabled(true, false);
}

glm::vec3 Enemy::GetWallTargetPosition() {
    WallManager* wall = Wall();
    // Without a wall the zombie's own position stands in, so it gets a goal where it already is.
    const glm::vec3 onWall = wall ? wall->FindClosestWallNoOffset(object()) : object().position();
    return GetNearestWalkablePosition(onWall, true);
}

// Prefers a tower's floor collider, then a collider on the object itself, then the first one found
// under an active child. The cached tower saves a lookup for the current target.
engine::Collider2D* Enemy::GetTargetCollider(engine::Object* transform) const {
    if (!transform) return nullptr;
    Tower* tower =
        transform == desiredTarget ? desiredTargetTower : transform->GetComponent<Tower>();
    if (tower && tower->floorCollider) return tower->floorCollider;
    if (auto* own = transform->GetComponent<engine::Collider2D>()) return own;
    for (engine::Object* child : transform->children())
        if (child->activeInHierarchy())
            if (auto* found = child->GetComponentInChildren<engine::Collider2D>()) return found;
    return nullptr;
}

// Requires a wall, since the pointer is used unchecked; the callers test WallStands first.
glm::vec3 Enemy::DrawRoutePoint() {
    WallManager* wall = Wall();
    const float preferred =
        EnemyTypeUtility::GetPreferredRouteWallDistance(enemyType) + DynamicRouteWallDistanceOffset;
    glm::vec3 point =
        wall->FindEnemyRoutePoint(object().position(), lockedTargetPosition,
                                  hasLockedTargetPosition, preferred, RoutePointMinWallDistance);
    point = wall->EnsurePointOutsideActiveWall(point, RoutePointMinWallDistance);
    point = GetNearestWalkablePosition(point, true);
    // Snapping to the grid can pull the point back towards the wall, so the minimum distance is
    // enforced a second time.
    return wall->EnsurePointOutsideActiveWall(point, RoutePointMinWallDistance);
}

glm::vec3 Enemy::GetDynamicTargetPosition(engine::Object* from, bool useRoutePoint) {
    if (useRoutePoint && WallStands()) return DrawRoutePoint();
    engine::Collider2D* collider =
        from == desiredTarget ? desiredTargetCollider : GetTargetCollider(from);
    if (!collider) return GetNearestWalkablePosition(from->position(), true);
    const glm::vec3 own = object().position();
    // Aims at the side of the collider nearest to the zombie, as the middle of a building may not
    // be walkable.
    const glm::vec2 closest = collider->ClosestPoint({own.x, own.y});
    const glm::vec3 snapped = GetNearestWalkablePosition({closest.x, closest.y, 0}, true);
    return {snapped.x, snapped.y, 0};
}

// Fails when the nearest node is missing or blocked, or when its area is 0, which stands for no
// area here.
bool Enemy::TryGetCurrentArea(std::uint32_t& area) const {
    const engine::GridGraph& graph = engine::Navigation::World().Graph();
    const glm::vec3 own = object().position();
    const engine::NearestNode nearest = graph.Nearest({own.x, own.y});
    if (!nearest.Found() || !graph.IsWalkable(nearest.node)) return false;
    area = graph.Area(nearest.node);
    return area != 0;
}

// Tries the zombie's own area first, so that the result can be reached on foot, then any area, and
// finally returns the point unchanged. The height of the point is kept in each case.
glm::vec3 Enemy::GetNearestWalkablePosition(glm::vec3 point, bool constrainToCurrentArea) const {
    const engine::GridGraph& graph = engine::Navigation::World().Graph();
    if (!graph.IsConfigured()) return point;
    engine::NearestNodeConstraint constraint{.walkableOnly = true};
    std::uint32_t area = 0;
    if (constrainToCurrentArea && TryGetCurrentArea(area)) constraint.area = area;
    engine::NearestNode nearest = graph.Nearest({point.x, point.y}, constraint);
    if (!nearest.Found() && constraint.area != 0) {
        constraint.area = 0;
        nearest = graph.Nearest({point.x, point.y}, constraint);
    }
    if (!nearest.Found()) return point;
    return {nearest.point.x, nearest.point.y, point.z};
}

// Works the position out again for the present mode. RefreshDestination calls it only when nothing
// is locked; clearing hasLockedTargetPosition is therefore the way to request a new point.
bool Enemy::LockCurrentTargetPosition() {
    if (currentTargetMode == TargetMode::Wall) {
        lockedTargetPosition = GetWallTargetPosition();
    } else if (currentTargetMode == TargetMode::Dynamic && HasValidDynamicTarget()) {
        lockedTargetPosition = GetDynamicTargetPosition(desiredTarget, dynamicRoutePointActive);
    } else {
        return false;
    }
    hasLockedTargetPosition = true;
    return true;
}

// Without force it waits for the timer. A locked point is sent again as it is, so the zombie does
// not drift to a new goal at every refresh.
void Enemy::RefreshDestination(bool force) {
    if (!force && destinationRefreshTimer > 0) return;
    if (!hasLockedTargetPosition && !LockCurrentTargetPosition()) return;
    targetPosition = lockedTargetPosition;
    if (ai) ai->SetDestination(targetPosition);
    destinationRefreshTimer = destinationRefreshInterval;
}

bool Enemy::HasValidDynamicTarget() const {
    if (!desiredTarget || !desiredTarget->activeInHierarchy()) return false;
    if (!desiredTargetNode || desiredTargetNode->isDeleting) return false;
    // A tower must also be active itself; of the other node types only the crafter is accepted.
    if (desiredTargetNode->nodeType == GameManager::kTowerType)
        return desiredTargetTower && desiredTargetTower->IsActive();
    return desiredTargetNode->nodeType == GameManager::kCrafterType;
}

// Accepts being within 0.35 of the goal, or within 0.7 once the agent has finished its path. At a
// distance of 0.6 the square is 0.36: above 0.1225, so a moving zombie goes on, but below 0.49, so
// one whose path has ended has arrived.
bool Enemy::HasReachedDynamicTarget() const {
    if (!HasValidDynamicTarget()) return false;
    const glm::vec3 own = object().position();
    float distanceSquared = 0;
    // For a route point or a walk round the target, the point last sent to the agent counts.
    // Measuring to the collider would report arrival at once for a zombie already standing beside
    // it.
    if ((dynamicRoutePointActive && WallStands()) || walkingAroundTarget) {
        distanceSquared = SquaredLength(targetPosition - own);
    } else {
        if (!desiredTargetCollider) return false;
        const glm::vec2 closest = desiredTargetCollider->ClosestPoint({own.x, own.y});
        distanceSquared = SquaredLength(closest - glm::vec2(own.x, own.y)) + own.z * own.z;
    }
    constexpr float reached = DynamicTargetArrivalDistance * DynamicTargetArrivalDistance;
    constexpr float pathDone = DynamicPathArrivalDistance * DynamicPathArrivalDistance;
    if (distanceSquared <= reached) return true;
    if (!ai) return false;
    const engine::NavAgent& agent = ai->agent();
    const bool finished =
        !agent.pathPending && (agent.reachedDestination || agent.reachedEndOfPath);
    return finished && distanceSquared <= pathDone;
}

// With no wall the distance is zero, so the zombie counts as arrived.
bool Enemy::HasReachedWallTarget() const {
    WallManager* wall = Wall();
    const glm::vec3 own = object().position();
    const glm::vec3 onWall = wall ? wall->FindClosestWallNoOffset(object()) : own;
    const float distanceSquared = SquaredLength(onWall - own);
    // This kind stops at its firing range and skips the path tests below. Without game data the
    // range is 0.
    if (enemyType == enemyTypes::shooter) {
        const DataManager* data = DataManager::Instance.get();
        const GameData* gm = data ? data->gm() : nullptr;
        const float range = gm ? gm->wavesData.z6Range : 0;
        return distanceSquared <= range * range;
    }
    float threshold = WallArrivalDistance * WallArrivalDistance;
    // These two constants are squares already: 0.16 means 0.4 units and 0.04 means 0.2, against
    // 0.3 for the other kinds.
    if (enemyType == enemyTypes::big)
        threshold = BigWallAttackDistance;
    else if (enemyType == enemyTypes::insect && berserkMode)
        threshold = InsectWallAttackDistance;
    if (distanceSquared <= threshold) return true;
    if (!ai) return false;
    const engine::NavAgent& agent = ai->agent();
    if (agent.pathPending || !(agent.reachedDestination || agent.reachedEndOfPath)) return false;
    constexpr float pathDone = WallPathArrivalDistance * WallPathArrivalDistance;
    // The goal was snapped to walkable ground and may lie a little off the wall, so when the path
    // has ended, closeness to either one is enough.
    return distanceSquared <= pathDone || SquaredLength(targetPosition - own) <= pathDone;
}

void Enemy::MoveToNextDynamicRoutePoint() {
    if (WallStands()) {
        dynamicRoutePointActive = true;
        constexpr float minChange =
            DynamicRoutePointMinChangeDistance * DynamicRoutePointMinChangeDistance;
        const glm::vec3 previous = lockedTargetPosition;
        glm::vec3 point = previous;
        // Redraws until the point lies at least one unit from the previous one. After five tries
        // the last draw is used, even if it is closer.
        for (int attempt = 0; attempt < DynamicRoutePointSelectionAttempts; ++attempt) {
            point = DrawRoutePoint();
            if (SquaredLength(point - previous) >= minChange) break;
        }
        lockedTargetPosition = point;
        hasLockedTargetPosition = true;
    } else {
        // Dropping the lock makes the forced refresh below compute a fresh position, and with the
        // route flag off that is the target itself.
        hasLockedTargetPosition = false;
        dynamicRoutePointActive = false;
    }
    SetMovementEnabled(true, false);
    RefreshDestination(true);
}

bool Enemy::InReachOfATower() const {
    const GameManager* game = GameManager::Instance.get();
    if (!game || !game->buildingContainer) return false;
    const glm::vec3 own = object().position();
    for (const engine::Object* child : game->buildingContainer->children()) {
        const Tower* tower = child->GetComponent<Tower>();
        if (!tower || !tower->IsActive()) continue;
        const float reach = tower->range;
        // The cheap squared distance test rules out far towers before the tower's own range check
        // is asked.
        if (SquaredLength(own - tower->object().position()) <= reach * reach &&
            tower->IsInRange(object()))
            return true;
    }
    return false;
}

// Picks random directions round the target and takes the collider point facing each, snapped to
// the grid. It stops at the first one at least 2 units away, and keeps the fifth if none is.
void Enemy::WalkAroundDynamicTarget() {
    if (!desiredTargetCollider) return;
    const engine::Aabb bounds = desiredTargetCollider->bounds();
    const glm::vec2 centre = bounds.Center();
    // Half the diagonal of the bounds plus one puts each probe outside the box: extents of 3 and 4
    // give a radius of 6.
    const float around = glm::length(bounds.Extents()) + 1;
    const glm::vec3 own = object().position();
    GameRandom& random = GameRandom::Instance();
    glm::vec3 point = own;
    for (int attempt = 0; attempt < DynamicRoutePointSelectionAttempts; ++attempt) {
        const float angle = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
        const glm::vec2 probe = centre + around * glm::vec2(std::cos(angle), std::sin(angle));
        const glm::vec2 closest = desiredTargetCollider->ClosestPoint(probe);
        const glm::vec3 snapped = GetNearestWalkablePosition({closest, 0}, true);
        point = {snapped.x, snapped.y, 0};
        if (SquaredLength(point - own) >= AroundTargetMinMove * AroundTargetMinMove) break;
    }
    lockedTargetPosition = point;
    // The flag makes arrival depend on this new point; SetTarget and SetWallTarget clear it again.
    hasLockedTargetPosition = walkingAroundTarget = true;
    SetMovementEnabled(true, false);
    RefreshDestination(true);
}

// --- movement and facing
// -----------------------------------------------------------------------

void Enemy::SetMovementEnabled(bool active, bool atTarget) {
    // Returning when neither flag changes also leaves alone a canMove value set directly through
    // SetSimulateMovement.
    if (active == movementEnabled && atTarget == atTargetState) return;
    movementEnabled = active;
    atTargetState = atTarget;
    SetSimulateMovement(active);
    if (anim) anim->SetBool(AnimationHash::AtTarget, atTarget);
}

void Enemy::SetSimulateMovement(bool simulate) {
    if (ai) ai->agent().canMove = simulate;
}

// Takes the first usable hint: the next corner of the path, the actual velocity, the agent's
// destination, then the last goal sent. Hints that are too short are skipped, as their direction
// would flicker.
glm::vec3 Enemy::GetFacingIntent() const {
    const glm::vec3 own = object().position();
    const glm::vec2 here{own.x, own.y};
    constexpr float intentSquared = MinFacingIntentDistance * MinFacingIntentDistance;
    if (ai) {
        const engine::NavAgent& agent = ai->agent();
        const glm::vec2 steering = agent.steeringTarget - here;
        if (agent.hasPath && SquaredLength(steering) > intentSquared) return {steering, 0};
        if (SquaredLength(agent.velocity) > MinFacingHorizontal * MinFacingHorizontal)
            return {agent.velocity, 0};
        if (agent.HasDestination()) {
            const glm::vec2 toDestination = agent.destination - here;
            if (SquaredLength(toDestination) > intentSquared) return {toDestination, 0};
        }
    }
    return {targetPosition.x - own.x, targetPosition.y - own.y, 0};
}

void Enemy::UpdateFacing() {
    // Tests the agent's own switch rather than movementEnabled, so a zombie halted by an attack
    // clip does not turn either.
    if (!ai || !ai->agent().canMove) return;
    const glm::vec3 intent = GetFacingIntent();
    const float x = std::fabs(intent.x);
    // Mostly vertical movement keeps the old facing. With an intent of (0.3, 1) the sideways part
    // is below 0.35 and nothing turns; with (0.4, 1) it does.
    if (x < MinFacingHorizontal || x < FacingVerticalBias * std::fabs(intent.y)) return;
    Direction direction = intent.x < 0 ? Direction::left : Direction::right;
    if (EnemyTypeUtility::UsesReversedFacing(enemyType))
        direction = direction == Direction::left ? Direction::right : Direction::left;
    if (direction == aiDirection) return;
    if (direction == Direction::left) {
        object().SetLocalScale({-randomSize, randomSize});
        if (healthFill) healthFill->fillOrigin = engine::FillOrigin::End;
    } else {
        object().SetLocalScale({randomSize, randomSize});
        if (healthFill) healthFill->fillOrigin = engine::FillOrigin::Start;
    }
    aiDirection = direction;
}

// --- health bar
// ---------------------------------------------------------------------------------

void Enemy::UpdateHealth() {
    // The bar appears only after health has been lost, and this method never hides it; HideHPBar
    // does that.
    if (healthContainer && !healthContainer->activeSelf() && health < maxHealth && !isDeleting)
        healthContainer->SetActive(true);
    if (healthFill) healthFill->fillAmount = maxHealth > 0 ? health / maxHealth : 0;
    RefreshWorldCanvasState();
}

void Enemy::HideHPBar() {
    if (healthContainer) healthContainer->SetActive(false);
    RefreshWorldCanvasState();
}

// Canvases are enabled only while the health bar or the reward popup is showing. Call this after
// switching either one, or the change may not be seen.
void Enemy::RefreshWorldCanvasState() {
    const bool shown =
        (healthContainer && healthContainer->activeSelf()) || (coins && coins->activeSelf());
    for (engine::Canvas* canvas : worldCanvases)
        if (canvas && canvas->enabled() != shown) canvas->SetEnabled(shown);
}

// --- shock, spawning, berserk
// ------------------------------------------------------------------

void Enemy::Shock(bool active, bool manual) {
    if (enemyType == enemyTypes::boss) return;
    if (!active) {
        isShocked = false;
        // A zombie already being removed must not start walking again when its shock ends.
        if (!isDeleting) SetMovementEnabled(true, false);
        if (anim) anim->SetBool(AnimationHash::Shocked, false);
        return;
    }
    isShocked = true;
    SetMovementEnabled(false, false);
    if (anim) anim->SetBool(AnimationHash::Shocked, true);
    // A shock from another source takes over from the timed one, whose timer would otherwise end
    // it early.
    if (!manual && shockManualTimer) StopRoutine(shockManualTimer);
}

void Enemy::ShockManualy() {
    Shock(true, true);
    shockManualTimer = StartRoutine(ShockManualTimer());
}

engine::Routine Enemy::ShockManualTimer() {
    float duration = 0;
    const DataManager* data = DataManager::Instance.get();
    if (const GameData* gm = data ? data->gm() : nullptr)
        if (gm->powerupData.Contains(std::string("zombie_emp")))
            duration = UpgradeHelper::GetPowerupDuration(*gm, data->data.upgradeData, "zombie_emp");
    // A duration of 0.5 becomes 15 seconds, while 3 stays 3.
    if (duration < 1) duration = kBlessedShockFallback;
    co_await engine::Seconds{duration};
    Shock(false, false);
}

void Enemy::TriggerSpawnAnimation() {
    // Blocks RefreshBehaviour until FinishedSpawning is called, so the behaviour refresh cannot
    // start the walk during the animation.
    spawnAnimationActive = true;
    if (anim) anim->SetTrigger(AnimationHash::Spawn);
    SetMovementEnabled(false, false);
}

void Enemy::FinishedSpawning() {
    spawnAnimationActive = false;
    SetMovementEnabled(true, false);
}

void Enemy::EnableInsectBerserkMode(float speedMultiplier) {
    berserkMode = true;
    // Called directly because FindNewTarget ignores a berserk zombie.
    SetWallTarget();
    // The multiplier applies to the stored base speed, which stays unchanged, so repeated calls do
    // not add up.
    if (ai) ai->agent().speed = speed * speedMultiplier;
}

}  // namespace game
