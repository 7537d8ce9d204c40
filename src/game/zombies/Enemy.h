#pragma once

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "game/zombies/EnemyTypes.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Canvas;
class Collider2D;
class Image;
class Object;
class PathAgent;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class IEnemySpecialBehaviour;
class Node;
class Tower;

/// A zombie. Every kind is this one component on its own template; the kind decides the numbers
/// and the little differences (see EnemyTypeUtility). A zombie is taken from the pool, prepared
/// for a new life, walks by the grid either to the crafter (around the wall while the wall
/// stands) or to the wall to attack it, takes hits, dies, pays its reward and goes back to the
/// pool by being deactivated. Towers and drones book the damage of their shots in flight on it,
/// so that nobody fires at a zombie that is already doomed.
class Enemy : public engine::Component {
public:
    enum class TargetMode { None = 0, Dynamic = 1, Wall = 2 };
    enum class Direction { none = 0, left = 1, right = 2 };

    // Facing and arrival; the arrival tests compare squared distances.
    static constexpr float MinFacingHorizontal = 0.03f;
    static constexpr float MinFacingIntentDistance = 0.12f;
    static constexpr float FacingVerticalBias = 0.35f;
    static constexpr float DynamicTargetArrivalDistance = 0.35f;
    static constexpr float DynamicPathArrivalDistance = 0.7f;
    static constexpr float WallArrivalDistance = 0.3f;
    static constexpr float WallPathArrivalDistance = 0.75f;
    static constexpr float BigWallAttackDistance = 0.16f;     // already squared
    static constexpr float InsectWallAttackDistance = 0.04f;  // already squared
    static constexpr float RoutePointMinWallDistance = 1.7f;
    static constexpr float DynamicRouteWallDistanceOffset = 0.4f;
    static constexpr float DynamicRoutePointMinChangeDistance = 1.0f;
    static constexpr int DynamicRoutePointSelectionAttempts = 5;
    // A walker that stands at the crafter where no tower reaches walks on at least this far.
    static constexpr float AroundTargetMinMove = 2.0f;

    Enemy();
    ~Enemy() override;

    // Statistics
    float speed = 0;
    enemyTypes enemyType = enemyTypes::walk;
    float health = 0;
    float maxHealth = 0;
    float damageOnWay = 0;  // damage of the shots in flight at it
    bool isDeleting = false;
    bool nukeTarget = false;

    // Targeting
    TargetMode currentTargetMode = TargetMode::None;
    engine::Object* target = nullptr;
    engine::Object* desiredTarget = nullptr;
    Node* desiredTargetNode = nullptr;
    Tower* desiredTargetTower = nullptr;
    engine::Collider2D* desiredTargetCollider = nullptr;
    glm::vec3 lockedTargetPosition{0, 0, 0};
    bool hasLockedTargetPosition = false;
    bool dynamicRoutePointActive = false;
    bool walkingAroundTarget = false;  // the locked point is another side of the dynamic target
    glm::vec3 targetPosition{0, 0, 0};

    // Timing, in seconds
    float destinationRefreshTimer = 0;
    float destinationRefreshInterval = 0;
    float behaviourRefreshTimer = 0;
    float behaviourRefreshInterval = 0;

    // Movement: the agent both plans the way and walks it.
    engine::PathAgent* ai = nullptr;
    bool movementEnabled = false;
    bool atTargetState = false;

    Direction aiDirection = Direction::none;
    float randomSize = 0;

    // States
    bool isShocked = false;
    bool spawnAnimationActive = false;
    bool berserkMode = false;
    bool isPrepared = false;
    engine::RoutineHandle shockManualTimer;
    float spawnAnimationTime = 2.5f;
    std::unique_ptr<IEnemySpecialBehaviour> specialBehaviour;
    int attackCount = 0;
    int maxAttacks = 10;
    bool attackResetPending = false;
    float attackResetTimer = 0;

    // Scene parts
    engine::Object* zombie = nullptr;  // the animated child
    engine::Animator* anim = nullptr;
    engine::Object* self = nullptr;
    engine::Object* shootPosition = nullptr;
    engine::Object* aimBody = nullptr;
    engine::Object* aimHead = nullptr;
    engine::Object* head = nullptr;
    std::vector<std::string> headSprites;
    std::vector<std::string> bodies;
    std::vector<std::string> arm1;
    std::vector<std::string> arm2;
    std::vector<engine::Color> colorBodyArm;
    std::vector<engine::Color> colorLegs;
    engine::Object* healthContainer = nullptr;
    engine::Image* healthFill = nullptr;
    engine::Object* particleDeath = nullptr;
    engine::Object* coins = nullptr;  // the reward popup
    engine::Text* textCoins = nullptr;
    engine::Image* coinsImage = nullptr;
    std::string coinsIcon;  // the template's own coin icon
    std::vector<engine::Canvas*> worldCanvases;

    // --- preparation, movement and targeting ---
    void Setup(float newHealth, float newSpeed);
    bool IsActive() const;
    void FindNewTarget(bool wall);
    void SetTarget(engine::Object* newTarget);
    void SetWallTarget();
    void MaybeFindNewTarget();
    void Shock(bool active, bool manual);
    void ShockManualy();
    void FinishedSpawning();
    void TriggerSpawnAnimation();
    void EnableInsectBerserkMode(float speedMultiplier);
    bool IsShocked() const { return isShocked; }
    bool SpawnAnimationActive() const { return spawnAnimationActive; }
    bool IsBerserk() const { return berserkMode; }
    float SpawnAnimationDuration() const { return spawnAnimationTime; }
    void ColorPart(std::string_view part, engine::Color color);
    void SetMovementEnabled(bool active, bool atTarget);
    void UpdateHealth();
    void HideHPBar();
    void RefreshWorldCanvasState();

    // --- hits, attacks and death ---
    void Hit(float damage, bool isHeadshot, bool effects);
    void NukeEnemy(float damagePercent);
    void KillEnemy();
    void DestroyEnemy();
    void PlaceSkull();
    void AreaDamage();
    void ShootDamage();
    void InsectExplode();
    void SpawnInsects();
    void CheckBehaviour();

    /// The mover's own switch, set directly by the attack clips without touching the stored
    /// movement flags.
    void SetSimulateMovement(bool simulate);

    /// Where zombies are parked while they wait in the pool.
    static constexpr glm::vec3 kParkingPosition{50, 50, 0};

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void CacheReferences();
    void ApplyRandomLook();
    void RefreshBehaviour();
    void RefreshDestination(bool force);
    bool LockCurrentTargetPosition();
    bool HasValidDynamicTarget() const;
    bool HasReachedDynamicTarget() const;
    bool HasReachedWallTarget() const;
    void MoveToNextDynamicRoutePoint();
    bool InReachOfATower() const;
    void WalkAroundDynamicTarget();
    void ClearDynamicTarget();
    glm::vec3 GetDynamicTargetPosition(engine::Object* from, bool useRoutePoint);
    glm::vec3 GetWallTargetPosition();
    glm::vec3 DrawRoutePoint();
    engine::Collider2D* GetTargetCollider(engine::Object* transform) const;
    glm::vec3 GetNearestWalkablePosition(glm::vec3 point, bool constrainToCurrentArea) const;
    bool TryGetCurrentArea(std::uint32_t& area) const;
    glm::vec3 GetFacingIntent() const;
    void UpdateFacing();
    void UpdateAttackPause(float deltaTime);
    void LeavePlay();
    void PayReward();
    engine::Routine ShockManualTimer();

    bool referencesCached = false;
    engine::SpriteRenderer* headRenderer = nullptr;
    engine::SpriteRenderer* bodyRenderer = nullptr;
    engine::SpriteRenderer* arm1Renderer = nullptr;
    engine::SpriteRenderer* arm2Renderer = nullptr;
    engine::SpriteRenderer* leg1Renderer = nullptr;
    engine::SpriteRenderer* leg2Renderer = nullptr;
};

}  // namespace game
