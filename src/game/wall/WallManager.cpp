/*
 * Keeps the wall's health and answers where the wall stands. A level is bound first; its roots
 * then fill the collider lists, and FindActiveWallColliders takes the snapshot of active ones that
 * the distance, crossing and route queries read, so it has to run again after wall pieces appear
 * or vanish. Health moves through DamageWall, while UpdateWallLevel rescales it when the upgrade
 * level or modifier changes; both finish in UpdateWallStats, which clamps the value and redraws
 * the bar. When health reaches zero, DamageWall sets the game-over flags and announces the fall.
 */
#include "game/wall/WallManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/buildings/BuildingSlot.h"
#include "game/common/AnimationHash.h"
#include "game/common/EventManager.h"
#include "game/common/MonoBehaviorExtensions.h"
#include "game/config/Upgrade.h"
#include "game/data/DataManager.h"
#include "game/powerups/GamePowerupManager.h"
#include "game/upgrades/UpgradeHelper.h"
#include "game/wall/WallExtend.h"
#include "game/waves/EnemyManager.h"
#include "game/workers/Worker.h"
#include "game/workers/WorkerManager.h"
#include "game/world/FieldLayers.h"
#include "game/world/GameManager.h"
#include "game/world/MapLevelRuntimeData.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace game {

namespace {

constexpr const char* kWallUpgrade = "wall_hp";
// How many of the best-scored places FindEnemyRoutePoint keeps for its random pick.
constexpr int kRoutePlaces = 5;
// Tied to the pi/8 step in FindEnemyRoutePoint: 16 steps of pi/8 make exactly one full turn.
// Change one without the other and the ring gets a gap or repeated places.
constexpr int kRouteCandidates = 16;

// The snapshot in activeWallColliders can outlive a change in the scene, so most queries ask again
// here and pass over a piece switched off since.
bool ActiveInScene(const engine::Collider2D* collider) {
    return collider && collider->object().activeInHierarchy();
}

// Every collider below the root but those the player presses: the slots of a bought section
// stand inside its wall and are no part of it.
void CollectWallColliders(engine::Object* root, std::vector<engine::Collider2D*>& colliders) {
    // Cleared before the root is tested, so a missing root gives an empty list and not the
    // colliders of an earlier one.
    colliders.clear();
    if (root) root->GetComponentsInChildren(colliders, true);
    std::erase_if(colliders, [](const engine::Collider2D* collider) {
        return collider->object().layer == kMouseEventsLayer;
    });
}

// Wall geometry is worked out in the x/y plane; z is dropped here and set back to 0 in the points
// that the closest-wall queries build.
glm::vec2 Flat(glm::vec3 point) {
    return {point.x, point.y};
}

}  // namespace

void WallManager::OnCreate() {
    if (!MonoBehaviorExtensions::SetupSingleton(*this, Instance, false)) return;
    ResolveWallExtend();
}

// The health text carries a translated label, so a language change has to redraw it. The
// registration lasts only while the component is enabled and pairs with the one removed in
// OnDisable.
void WallManager::OnEnable() {
    EventManager::RegisterEvent(EventManagerEnum::LANGUAGE_CHANGED, this,
                                &WallManager::UpdateWallStats);
}

void WallManager::OnDisable() {
    EventManager::UnregisterEvent(EventManagerEnum::LANGUAGE_CHANGED, this,
                                  &WallManager::UpdateWallStats);
}

void WallManager::OnDestroy() {
    // The handle is cleared only by the instance it points to, so destroying another WallManager
    // leaves the registered one reachable.
    if (Instance.get() == this) Instance = {};
}

// --- binding and colliders ---

void WallManager::BindLevel(const MapLevelRuntimeData* levelData) {
    // Without level data the previous binding stays whole.
    if (!levelData) return;
    if (engine::Object* base = levelData->wallBase) {
        wallBaseObject = base;
        // The level's own wall: what shows and hides, what shakes when hit, where workers mend.
        wall = base->parent() ? base->parent() : base;
        if (auto* shaking = base->GetComponentInChildren<engine::Animator>(true))
            wallAnimator = shaking;
    }
    // A level without an extension of its own leaves wallExtend as it was. The binding comes
    // before the two refreshes because both choose their root from it. activeWallColliders is not
    // filled here; that waits for FindActiveWallColliders.
    if (levelData->wallExtend) wallExtend = levelData->wallExtend;
    RefreshAllWallColliders();
    RefreshMainWallColliders();
}

// Looks the extension up on demand, yet can still return null when no wall base is bound or its
// level root has no WallExtend.
WallExtend* WallManager::CurrentWallExtend() {
    ResolveWallExtend();
    return wallExtend;
}

void WallManager::ResolveWallExtend() {
    // Climbs two parents, from the wall base over the wall to the level root. An extension already
    // bound is kept, so repeated calls cost next to nothing.
    if (wallExtend || !wallBaseObject) return;
    engine::Object* parent = wallBaseObject->parent();
    engine::Object* grandparent = parent ? parent->parent() : nullptr;
    if (grandparent) wallExtend = grandparent->GetComponent<WallExtend>();
}

// Prefers the extension's wallRoot and falls back to the bare wall base. The answer can change
// once an extension is bound, so lists gathered earlier must be refreshed.
engine::Object* WallManager::AllCollidersRoot() const {
    if (wallExtend && wallExtend->wallRoot) return wallExtend->wallRoot;
    return wallBaseObject;
}

engine::Object* WallManager::MainCollidersRoot() const {
    if (wallExtend && wallExtend->baseRoot) return wallExtend->baseRoot;
    return wallBaseObject;
}

glm::vec3 WallManager::WallBasePosition() const {
    if (wallBaseObject) return wallBaseObject->position();
    if (wallExtend && wallExtend->baseRoot) return wallExtend->baseRoot->position();
    return {0, 0, 0};
}

void WallManager::RefreshAllWallColliders() {
    CollectWallColliders(AllCollidersRoot(), allWallColliders);
}

void WallManager::RefreshMainWallColliders() {
    CollectWallColliders(MainCollidersRoot(), mainWallColliders);
}

// Rebuilds the lists from the scene, then hands the new outline to pathfinding. The active list
// must be filled before the bounds are asked for, since they are merged from it; with no active
// collider pathfinding is not updated.
void WallManager::FindActiveWallColliders() {
    RefreshAllWallColliders();
    activeWallColliders.clear();
    for (engine::Collider2D* collider : allWallColliders)
        if (ActiveInScene(collider)) activeWallColliders.push_back(collider);
    RefreshMainWallColliders();
    engine::Aabb bounds;
    if (GameManager* game = GameManager::Instance.get(); game && TryGetActiveWallBounds(bounds))
        game->UpdatePathfinding(bounds, 1.0f);
}

void WallManager::ShowWall() {
    const DataManager* data = DataManager::Instance.get();
    // Works in both directions: progress 3 hides the wall, 4 shows it.
    if (wall && data) wall->SetActive(data->GetTotalWaveProgress() > 3);
    ResolveWallExtend();
    // Comes after the extension is resolved, because that decides which root is searched.
    RefreshAllWallColliders();
    if (wallExtend) wallExtend->Setup();
}

// --- health ---

void WallManager::UpdateWallLevel(bool recalculateHP) {
    ResolveWallExtend();
    // The share of health to carry over, taken before maxWallHealth changes. At 150 of 200 it is
    // 0.75, so a new maximum of 300 gives 225. Without recalculation, or with no maximum yet, it
    // is 1 and the wall comes out full.
    const float ratio = recalculateHP && maxWallHealth != 0 ? wallHealth / maxWallHealth : 1.0f;
    DataManager* data = DataManager::Instance.get();
    const GameData* gameData = data ? data->gm() : nullptr;
    const Upgrade* upgrade = nullptr;
    UpgradeData* bought = nullptr;
    if (!gameData ||
        !UpgradeHelper::TryGetUpgrade(*gameData, data->data.upgradeData, kWallUpgrade, upgrade,
                                      bought) ||
        !upgrade)
        return;
    // An upgrade not bought yet counts as level 0, which still gives the wall its starting health
    // and shown level 1.
    const int level = bought ? bought->level : 0;
    // At least 1, so the division below cannot be by zero. With 5 steps, 12 purchases give 12 / 5
    // = 2, shown to the player as level 3.
    const int steps = std::max(stepsPerLevel, 1);
    const int shownLevel = level / steps;
    if (wallCurLevel) wallCurLevel->SetText(fmt::format("{}", shownLevel + 1));
    maxWallHealth = upgrade->CalculateUpgrade(level) * wallModifier;
    wallHealth = maxWallHealth * ratio;
    UpdateWallStats();
    // Gives a save that holds no wall additions the ones its level stands for: one for each full
    // set of steps, so level 12 with 5 steps adds two. Below the first full set the loop adds none
    // and only the setup runs.
    if (data->data.wallAdditions.empty() && level >= 2 && wallExtend) {
        for (int i = 0; i < shownLevel; ++i) wallExtend->AddRandomWallAddition();
        wallExtend->SetupWallAdditions();
    }
}

void WallManager::UpdateWallStats() {
    if (wallProgress)
        wallProgress->fillAmount = maxWallHealth != 0 ? wallHealth / maxWallHealth : 0;
    // Cuts overkill and excess repair, which DamageWall leaves to this line. The upper bound is
    // kept at 0 or more because std::clamp needs its limits in order.
    wallHealth = std::clamp(wallHealth, 0.0f, std::max(maxWallHealth, 0.0f));
    if (!wallText) return;
    const DataManager* data = DataManager::Instance.get();
    const std::string label = data ? data->translations.t("main.wall_hp") : "main.wall_hp";
    // Rounded half to even, as every whole number the player reads.
    wallText->SetText(fmt::format("{}/{} {}", static_cast<long long>(std::nearbyint(wallHealth)),
                                  static_cast<long long>(std::nearbyint(maxWallHealth)), label));
}

void WallManager::DamageWall(float amount) {
    GameManager* game = GameManager::Instance.get();
    // Blocks repairs as well as hits, unlike the won-wave test below, which lets negative amounts
    // through.
    if (game && game->preventAttack) return;
    // Once a wave is won, a shot still on its way lands on nothing.
    if (amount > 0) {
        const EnemyManager* enemies = EnemyManager::Instance.get();
        if (enemies && enemies->waveWon) return;
    }
    DataManager* data = DataManager::Instance.get();
    // The undefeated streak strengthens hits: a bonusAttack of 0.5 turns 10 into 15.
    if (data && data->gm() && data->gm()->settings.undefeated) amount *= data->data.bonusAttack + 1;
    wallHealth -= amount;
    if (amount > 0 && wallAnimator) wallAnimator->SetTrigger(AnimationHash::Damage);
    // Must run before the test for a fall, since it brings the health back into range and shows
    // the final value on the bar.
    UpdateWallStats();
    // gameOver lets the fall happen once; further hits on a wall at zero stop here.
    if (wallHealth > 0 || !game || game->gameOver) return;
    // Both flags are set before the event, so a DamageWall call made by a listener returns at
    // once. EnemyFlowManager::WaveFailed clears them again.
    game->gameOver = true;
    game->preventAttack = true;
    if (const GamePowerupManager* powerups = GamePowerupManager::Instance.get())
        if (FireRain* rain = powerups->fireRainEffect; rain && rain->object().activeInHierarchy())
            rain->Close();
    EventManager::ExecuteEvent(EventManagerEnum::BASE_DESTROYED);
    if (data) data->SendStats("&type=failed&done=1");
}

void WallManager::UpdateSpotPrices() {
    GameManager* game = GameManager::Instance.get();
    if (!game) return;
    for (BuildingSlot* slot : game->buildingSlots)
        if (slot) slot->ShowPrice();
}

float WallManager::HealthOnWay() const {
    const WorkerManager* manager = WorkerManager::Instance.get();
    if (!manager) return 0;
    float total = 0;
    for (const Worker* worker : manager->workers) {
        // Only loads bound for the wall count, and only in the Run and Pick states; a worker in
        // another state adds nothing even while loaded.
        if (!worker || !worker->loaded || worker->curTarget != Worker::kWallTask) continue;
        if (worker->workerState == WorkerState::Run || worker->workerState == WorkerState::Pick)
            total += worker->load;
    }
    return total;
}

// --- where the wall stands ---

bool WallManager::HasActiveWallColliders() const {
    return !activeWallColliders.empty();
}

bool WallManager::TryGetActiveWallBounds(engine::Aabb& bounds) const {
    const glm::vec2 base = Flat(WallBasePosition());
    // A failed search still leaves the caller a box of zero size at the wall base.
    bounds = {base, base};
    bool found = false;
    for (const engine::Collider2D* collider : activeWallColliders) {
        if (!ActiveInScene(collider)) continue;
        // The first collider replaces the starting point instead of merging with it. Otherwise a
        // base at x 0 would stretch a wall from 2 to 4 into a box from 0 to 4.
        bounds = found ? bounds.Merged(collider->bounds()) : collider->bounds();
        found = true;
    }
    return found;
}

// Reads the snapshot as it stands, without asking whether a collider is still active. On equal
// distances the earlier one wins, and an empty list gives null, which callers must handle.
engine::Collider2D* WallManager::ClosestActiveCollider(glm::vec2 position) const {
    engine::Collider2D* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (engine::Collider2D* collider : activeWallColliders) {
        if (!collider) continue;
        const float distance = glm::distance(collider->ClosestPoint(position), position);
        if (distance < best) {
            best = distance;
            closest = collider;
        }
    }
    return closest;
}

engine::Collider2D* WallManager::ClosestMainCollider(glm::vec2 position) const {
    engine::Collider2D* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (engine::Collider2D* collider : mainWallColliders) {
        // mainWallColliders holds inactive pieces too, so activity is tested here. If no main
        // piece is active, the search widens to the active snapshot.
        if (!ActiveInScene(collider)) continue;
        const float distance = glm::distance(collider->ClosestPoint(position), position);
        if (distance < best) {
            best = distance;
            closest = collider;
        }
    }
    return closest ? closest : ClosestActiveCollider(position);
}

glm::vec3 WallManager::FindClosestWallNoOffset(const engine::Object& target) const {
    const glm::vec2 from = Flat(target.position());
    const engine::Collider2D* collider = ClosestMainCollider(from);
    if (!collider) return WallBasePosition();
    const glm::vec2 point = collider->ClosestPoint(from);
    return {point, 0};
}

glm::vec3 WallManager::FindClosestWallRepairPoint(glm::vec3 position) const {
    const glm::vec2 from = Flat(position);
    const engine::Collider2D* collider = ClosestActiveCollider(from);
    if (!collider) return WallBasePosition();
    return {collider->ClosestPoint(from), 0};
}

float WallManager::GetDistanceToClosestActiveWall(glm::vec3 position) const {
    const glm::vec2 from = Flat(position);
    const engine::Collider2D* collider = ClosestActiveCollider(from);
    // No wall reads as infinitely far, so a test for being near the wall fails without a special
    // case.
    if (!collider) return std::numeric_limits<float>::infinity();
    return glm::distance(collider->ClosestPoint(from), from);
}

bool WallManager::IsInsideActiveWall(glm::vec3 position) const {
    for (const engine::Collider2D* collider : activeWallColliders)
        if (ActiveInScene(collider) && collider->OverlapPoint(Flat(position))) return true;
    return false;
}

bool WallManager::DoesSegmentCrossActiveWall(glm::vec3 start, glm::vec3 end) const {
    const glm::vec2 from = Flat(start);
    const glm::vec2 delta = Flat(end) - from;
    const float length = glm::length(delta);
    // Guards the division below; a segment of 0.01 or less counts as not crossing, wherever it
    // lies.
    if (length <= 0.01f) return false;
    const glm::vec2 direction = delta / length;
    for (const engine::Collider2D* collider : activeWallColliders)
        if (ActiveInScene(collider) && collider->Raycast(from, direction, length).hit) return true;
    return false;
}

glm::vec3 WallManager::EnsurePointOutsideActiveWall(glm::vec3 point, float minDistance) const {
    const engine::Collider2D* collider = ClosestActiveCollider(Flat(point));
    if (!collider) return point;
    const glm::vec2 closest = collider->ClosestPoint(Flat(point));
    // A point already far enough away comes back unchanged. Otherwise it is moved along the line
    // from the nearest wall point: with that at (2, 0), a point at (2.3, 0) and a minimum of 1,
    // the result is (3, 0).
    if (glm::distance(closest, Flat(point)) >= minDistance) return point;
    const glm::vec3 onWall{closest, 0};
    glm::vec3 direction = point - onWall;
    // Within 0.01 of the wall the direction is too short to rely on, so the way out is taken from
    // the collider's centre, and straight up if the point lies there too.
    if (glm::dot(direction, direction) < 1e-4f) {
        direction = point - glm::vec3(collider->bounds().Center(), 0);
        if (glm::dot(direction, direction) < 1e-4f) direction = {0, 1, 0};
    }
    if (glm::length(direction) > 1e-5f) return onWall + glm::normalize(direction) * minDistance;
    return onWall;
}

// Tries 16 places on an ellipse around the wall, scores them by nearness to the enemy and by
// distance from the wall, and picks at random among the best five, so enemies with the same start
// can take different places.
glm::vec3 WallManager::FindEnemyRoutePoint(glm::vec3 fromPosition, glm::vec3 excludedPoint,
                                           bool excludeCurrentPoint,
                                           float preferredDistanceFromWall,
                                           float minDistanceFromWall) const {
    engine::Aabb bounds;
    if (!TryGetActiveWallBounds(bounds)) return WallBasePosition();
    const glm::vec3 centre{bounds.Center(), 0};
    const glm::vec2 extents = bounds.Extents();
    const float preferred = preferredDistanceFromWall;
    const float minDist = minDistanceFromWall;
    // The gap grows with the wall's shorter side but stays within 0.75 of the preferred distance.
    // Extents of (5, 3) with 2 preferred and 1 as minimum give 0.54 + 2 = 2.54, so the ellipse has
    // half-axes 7.54 and 5.54.
    const float c0 = std::min(extents.x, extents.y) * 0.18f + preferred;
    const float clearance = c0 < minDist ? minDist : std::min(c0, preferred + 0.75f);
    // The cap above can fall below the minimum, for example at 0.75 when the preferred distance is
    // 0 and the minimum 1; this maximum restores it.
    const float ax = std::max(extents.x + clearance, extents.x + minDist);
    const float ay = std::max(extents.y + clearance, extents.y + minDist);

    std::array<glm::vec3, kRoutePlaces> places{};
    std::array<float, kRoutePlaces> scores;
    scores.fill(std::numeric_limits<float>::infinity());
    int count = 0;
    for (int i = 0; i < kRouteCandidates; ++i) {
        const float theta = static_cast<float>(i) * std::numbers::pi_v<float> / 8;
        const glm::vec3 p{centre.x + ax * std::cos(theta), centre.y + ay * std::sin(theta),
                          centre.z};
        const float dz = centre.z - excludedPoint.z;
        if (excludeCurrentPoint) {
            const float dx = p.x - excludedPoint.x;
            const float dy = p.y - excludedPoint.y;
            // Drops places less than 1 unit from the excluded point, so an enemy asking again is
            // sent elsewhere.
            if (dx * dx + dy * dy + dz * dz < 1) continue;
        }
        const float w = GetDistanceToClosestActiveWall(p);
        // The ellipse passes closer to a box's corners than to its sides. With the half-axes 7.54
        // and 5.54, the 45-degree place is about 0.98 from the corner (5, 3), too near for a
        // minimum of 1.
        if (w < minDist) continue;
        const float fx = p.x - fromPosition.x;
        const float fy = p.y - fromPosition.y;
        const float fz = centre.z - fromPosition.z;
        // Distance to the enemy is squared, distance from the wall is not: an enemy 3 units away
        // and a place 0.5 off the preferred distance score 9 + 3 = 12. Lower is better.
        const float score = fx * fx + fy * fy + fz * fz + 6 * std::abs(w - preferred);
        for (int j = 0; j < kRoutePlaces; ++j) {
            // Keeps the list sorted by insertion. A 12 arriving at 5, 10, 20 takes the third place
            // and pushes 20 to the fourth; once five are held, the worst drops out.
            if (!(score < scores[j])) continue;
            for (int k = kRoutePlaces - 1; k > j; --k) {
                scores[k] = scores[k - 1];
                places[k] = places[k - 1];
            }
            scores[j] = score;
            places[j] = p;
            count = std::min(count + 1, kRoutePlaces);
            break;
        }
    }
    // Bounded by count and not by kRoutePlaces, because unfilled places still hold the origin.
    if (count > 0) return places[engine::Random::Range(0, count)];
    // With every candidate rejected, the top of the ellipse is used, pushed out to the minimum
    // distance if a wall piece is nearer.
    return EnsurePointOutsideActiveWall({centre.x, centre.y + ay, centre.z}, minDist);
}

}  // namespace game
