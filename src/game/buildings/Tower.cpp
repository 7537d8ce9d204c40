/*
 * Drives a tower from its build countdown to its shots. LateUpdate counts the build down and ends
 * in MakeItActive; the Shooting routine keeps cycling meanwhile, but Shoot returns at once until
 * isActive is set. A burst drops finished targets, fills the free places with the nearest enemies
 * in the zone and sends a pooled bullet to each one that still needs it. Towers coordinate only
 * through the enemy's damageOnWay, which a shot raises and the next search reads. UpgradeStats has
 * to run before UpdateBullets when the level or the game's stats change, because UpdateBullets
 * cuts the ammunition to the maxBullets computed there.
 */
#include "game/buildings/Tower.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/drawing/Renderers.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "game/buildings/Bullet.h"
#include "game/buildings/Node.h"
#include "game/common/AnimationHash.h"
#include "game/common/EventManager.h"
#include "game/common/GameRandom.h"
#include "game/common/ObjectPool.h"
#include "game/data/DataManager.h"
#include "game/hud/EnemyUIManager.h"
#include "game/powerups/GamePowerupManager.h"
#include "game/progression/GameProgressionManager.h"
#include "game/services/SoundManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/waves/EnemyManager.h"
#include "game/world/GameManager.h"
#include "game/zombies/Enemy.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace game {

namespace {

// The zone reaches the full range sideways and 0.6 of it up and down, on a 1.2 wider oval.
constexpr float kZoneWidth = 1.2f;
// This is 1.2 times 0.6, so at range 10 the limit straight up is 7.2.
constexpr float kZoneHeight = 0.72f;
constexpr int kCircleSegments = 128;
constexpr float kTrailChance = 0.3f;
// Crawlers are hard to hit in the head, easier in the body.
constexpr float kCrawlHeadshotFactor = 0.5f;
constexpr float kCrawlAccuracyFactor = 1.5f;
constexpr float kBattleDrumsDamage = 3;
constexpr float kBuildSeconds = 0.01f;
constexpr float kTutorialBuildSeconds = 5;  // the first towers build slowly enough to watch

// An unknown id, or data that is not loaded, counts as an inactive power-up.
bool PowerupActive(const char* id) {
    const DataManager* data = DataManager::Instance.get();
    if (!data || !data->gm()) return false;
    const Powerup* powerup = data->gm()->powerupData.Find(std::string(id));
    return powerup && powerup->isActive;
}

// Bullets in flight count as hits already: with 50 health and 50 on the way, no further shot is
// due.
bool IsDoomed(const Enemy& enemy) {
    return enemy.damageOnWay >= enemy.health;
}

SoundManager* Sound() {
    return SoundManager::Instance.get();
}

const GamePowerupManager* Blessings() {
    return GamePowerupManager::Instance.get();
}

void CountProgress(std::string_view quest) {
    if (GameProgressionManager* progression = GameProgressionManager::Instance.get())
        progression->IncreaseQuestProgress(quest, 1);
}

float Uniform(float low, float high) {
    return GameRandom::Instance().Range(low, high);
}

}  // namespace

// Without a node the tower counts as level 1, which still gives it one target and one level of
// ammunition.
int Tower::Level() const {
    return node ? node->nodeLevel : 1;
}

void Tower::OnCreate() {
    node = object().GetComponent<Node>();
    if (shootRange) shootRangeRenderer = shootRange->GetComponent<engine::LineRenderer>();
    rof = baseRof;
    speed = baseSpeed;
    // Has no effect if the GameManager does not exist yet, so Start computes the stats again.
    UpgradeStats();
}

void Tower::Start() {
    startInitialized = true;
    if (shootRange) shootRange->SetActive(false);
    UpgradeStats();
    UpdateBullets();
    // The random delay of up to one rof keeps towers created together from firing in step.
    StartRoutine(StartShootingLater());
}

void Tower::OnEnable() {
    // Before Start has run, the delayed routine is left to begin the loop. Later enables begin it
    // here, unless the handle shows that one is running.
    if (startInitialized && !shootingCoroutine) shootingCoroutine = StartRoutine(Shooting());
}

void Tower::OnDisable() {
    StopRoutine(shootingCoroutine);
    // An empty handle is what lets the next OnEnable start a new loop.
    shootingCoroutine.Reset();
}

engine::Routine Tower::StartShootingLater() {
    co_await engine::Seconds{Uniform(0, rof)};
    // OnEnable may have started the loop during the wait; a second one would double the rate of
    // fire.
    if (!shootingCoroutine) shootingCoroutine = StartRoutine(Shooting());
}

// --- stats and looks -------------------------------------------------------------------------

void Tower::UpgradeStats() {
    // Recomputes each number from its base, so repeated calls never stack a power-up on itself.
    // The bullets held are left alone until UpdateBullets cuts them to the new maximum.
    const GameManager* game = GameManager::Instance.get();
    if (!game) return;
    // A towerRange of 40 leaves baseRange as it is; 60 turns 6 into 9.
    range = baseRange / 40 * game->towerRange;
    damage = game->towerDamage;
    if (PowerupActive("battle_drums")) damage *= kBattleDrumsDamage;
    accuracy = game->towerAccuracy / 100;
    headshot = PowerupActive("tower_frenzy") ? 1 : game->towerHeadshot / 100;
    maxTargets = Level();
    // With a modifier of 1 and 10 base bullets, a level 3 tower holds 30.
    maxBullets = game->ammoModifier * baseBullets * static_cast<float>(Level());
}

// Changes the look and resets the firing and bullet speed; damage, targets and ammunition follow
// the node's level through UpgradeStats instead.
void Tower::UpgradeLevel(int level) {
    rof = baseRof;
    speed = baseSpeed;
    if (level < 1) {
        for (engine::Object* look : levels)
            if (look) look->SetActive(false);
        return;
    }
    // Levels past the last look share it: level 35 is cut to 30 and shows index 29.
    const std::size_t shown = static_cast<std::size_t>(std::min(level, kMaxLevels) - 1);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (!levels[i]) continue;
        levels[i]->SetActive(i == shown);
        // The shooting trigger goes to this animator, so it has to follow the visible look.
        if (i == shown) anim = levels[i]->GetComponent<engine::Animator>();
    }
}

// --- building --------------------------------------------------------------------------------

void Tower::SetBuilding() {
    // Clearing this flag is what makes LateUpdate count and Shoot hold fire.
    isActive = false;
    if (building) building->SetActive(true);
    const TutorialManager* tutorial = TutorialManager::Instance.get();
    const bool firstBuild = tutorial && tutorial->tutorialMode && tutorial->curStep == 1;
    // Both values start equal so that the progress bar begins at 0.
    buildingCountdown = buildingDuration = firstBuild ? kTutorialBuildSeconds : kBuildSeconds;
    if (progressBar) {
        progressBar->fillAmount = 0;
        if (fillColors.size() > 1) progressBar->color = fillColors[1];
    }
    if (SoundManager* sound = Sound()) sound->PlayTowerBuildStartSound();
    if (GameManager* game = GameManager::Instance.get()) game->NotifyTowerDemandChanged();
}

void Tower::LateUpdate() {
    if (isActive) return;
    buildingCountdown -= engine::Time::deltaTime();
    // With 2 of 5 seconds left the bar stands at 0.6. The clamp covers the last frame, when the
    // countdown drops below zero.
    if (progressBar)
        progressBar->fillAmount = std::clamp(1 - buildingCountdown / buildingDuration, 0.0f, 1.0f);
    if (buildingCountdown > 0) return;
    buildingCountdown = 0;
    if (buildingOver) buildingOver->SetActive(true);
    // Sets isActive, so the steps above run once per build.
    MakeItActive();
    if (SoundManager* sound = Sound()) sound->PlayTowerBuildFinishedSound();
}

void Tower::MakeItActive() {
    // Must come before UpdateBullets, which draws the ammunition on the bar only for an active
    // tower.
    isActive = true;
    if (building) building->SetActive(false);
    if (progressBar && !fillColors.empty()) progressBar->color = fillColors[0];
    UpdateBullets();
    if (GameManager* game = GameManager::Instance.get()) game->NotifyTowerDemandChanged();
    if (EnemyUIManager* hud = EnemyUIManager::Instance.get()) hud->RefreshSpawnButton();
}

// Readies a tower for another term on the field. An activeState of true skips the build time;
// otherwise the countdown starts afresh.
void Tower::PrepareForReuse(bool activeState, float currentBullets) {
    targets.clear();
    // Set before MakeItActive, whose UpdateBullets limits the amount and shows it.
    bullets = currentBullets;
    if (buildingOver) buildingOver->SetActive(false);
    if (activeState) {
        MakeItActive();
    } else {
        SetBuilding();
    }
    if (GameManager* game = GameManager::Instance.get()) game->MarkTowerAssignmentsDirty();
}

// --- ammunition ------------------------------------------------------------------------------

void Tower::UpdateBullets() {
    if (bullets >= maxBullets) bullets = maxBullets;
    if (isActive && progressBar)
        progressBar->fillAmount = maxBullets > 0 ? bullets / maxBullets : 0;
    GameManager* game = GameManager::Instance.get();
    TutorialManager* tutorial = TutorialManager::Instance.get();
    // Ends the tutorial's first step once a fifth slot is built. Since towerChecked is set before
    // the step finishes, a nested or later call cannot finish it twice.
    if (game && tutorial && tutorial->tutorialMode && !tutorial->towerChecked &&
        tutorial->curStep == 1 && game->CountBuiltSlots() > 4) {
        tutorial->towerChecked = true;
        tutorial->FinishStep();
        tutorial->CheckForNextTutorialStep(false, 2.0f);
    }
    // Listeners run inside this call, so during a shot they hear of the spent bullet before that
    // bullet is launched.
    EventManager::ExecuteEvent(EventManagerEnum::BULLETS_CHANGED);
    if (game) game->NotifyTowerDemandChanged();
}

void Tower::RefillTrigger() {
    if (refillAnimator) refillAnimator->SetTrigger(AnimationHash::Refill);
}

// Anything above the maximum is lost: 25 bullets plus 10 with room for 30 leaves 30.
void Tower::AddBullets(float amount) {
    bullets += amount;
    RefillTrigger();
    UpdateBullets();
}

// Stricter than the field of the same name: a finished tower whose object, or a parent of it, is
// switched off does not count.
bool Tower::IsActive() const {
    return isActive && object().activeInHierarchy();
}

// --- aiming ----------------------------------------------------------------------------------

float Tower::EffectiveRange() const {
    // The blessing is applied on reading and never stored in range, so its start or end takes
    // effect without UpgradeStats.
    const GamePowerupManager* powerups = Blessings();
    return range * (powerups ? powerups->blessingRangeBonus : 1);
}

// Compares the distance with a limit that depends on direction. At range 10 the limit is 12
// straight sideways, about 9.9 at 45 degrees and 7.2 straight up; FindTarget separately cuts it to
// 10.
bool Tower::IsInRange(const engine::Object& target) const {
    const float r = EffectiveRange();
    const glm::vec3 here = object().position();
    const glm::vec3 d = target.position() - here;
    const glm::vec2 right = object().right();
    // The angle is measured from the tower's own right axis, so the zone turns with the tower.
    const float angle = std::atan2(right.x * d.y - right.y * d.x, right.x * d.x + right.y * d.y);
    const float side = kZoneWidth * r * std::cos(angle);
    const float upDown = kZoneHeight * r * std::sin(angle);
    // The squared distance includes the difference in z. For a target at z 0 that part equals
    // here.z squared, and adding it on this side cancels it.
    return glm::dot(d, d) <= side * side + upDown * upDown + here.z * here.z;
}

// Returns the nearest enemy that is active, not doomed and not yet a target, or null. On equal
// distances the earlier one in the manager's list wins.
Enemy* Tower::FindTarget() const {
    const EnemyManager* manager = EnemyManager::Instance.get();
    if (!manager) return nullptr;
    const float r = EffectiveRange();
    const glm::vec3 here = object().position();
    Enemy* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (Enemy* enemy : manager->enemies) {
        if (!enemy || !enemy->IsActive() || IsDoomed(*enemy)) continue;
        // Also what ends the loop in FindTargets, as each enemy can be found only once.
        if (std::find(targets.begin(), targets.end(), enemy) != targets.end()) continue;
        const glm::vec3 d = enemy->object().position() - here;
        const float distance = glm::dot(d, d);
        // The plain comparisons come first, so the trigonometry in IsInRange runs only for an
        // enemy that would become the new best.
        if (distance > r * r || distance >= bestDistance) continue;
        if (!IsInRange(enemy->object())) continue;
        best = enemy;
        bestDistance = distance;
    }
    return best;
}

void Tower::CleanupTargets() {
    // Walks backwards so that an erase shifts only entries already checked. Distance is not
    // tested: an enemy once picked stays a target after leaving the zone.
    for (std::size_t i = targets.size(); i-- > 0;) {
        const Enemy* enemy = targets[i];
        if (!enemy || IsDoomed(*enemy) || enemy->isDeleting || !enemy->IsActive())
            targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void Tower::FindTargets() {
    while (static_cast<int>(targets.size()) < maxTargets) {
        Enemy* found = FindTarget();
        if (!found) return;
        targets.push_back(found);
    }
}

// --- firing ----------------------------------------------------------------------------------

engine::Routine Tower::Shooting() {
    while (true) {
        // Read anew each cycle, so a changed rof or blessing counts from the next burst.
        const GamePowerupManager* powerups = Blessings();
        const float period = rof * (powerups ? powerups->blessingRofBonus : 1);
        const double cycleStart = engine::Time::time();
        const GameManager* game = GameManager::Instance.get();
        if (game && game->preventAttack) {
            // Without this wait the loop would spin without ever giving control back.
            co_await engine::Seconds{period};
            continue;
        }
        co_await Shoot();
        // The burst's own time counts towards the period: with a period of 1 second and a burst
        // lasting 0.1, the wait is 0.9.
        const double rest = period - (engine::Time::time() - cycleStart);
        if (rest > 0) co_await engine::Seconds{static_cast<float>(rest)};
    }
}

engine::Routine Tower::Shoot() {
    if (!isActive) co_return;
    CleanupTargets();
    if (static_cast<int>(targets.size()) < maxTargets) FindTargets();
    if (targets.empty()) co_return;
    // The burst works on a copy because the routine pauses between shots, and PrepareForReuse may
    // clear targets meanwhile.
    burstTargets.clear();
    for (Enemy* enemy : targets)
        if (enemy) burstTargets.push_back(enemy);
    const std::size_t n = burstTargets.size();
    float delay = 0;
    // Two targets are 0.05 seconds apart; five are 0.12 / 4 = 0.03 apart, so a large burst still
    // fits in 0.12 seconds.
    if (n > 1)
        delay = std::min(MaxBurstSpreadDuration / static_cast<float>(n - 1), MaxBurstShotDelay);
    for (std::size_t i = 0; i < n; ++i) {
        // The shot has to stand first in the condition: with a single target delay is 0, and a
        // test placed before it would stop the shot. A target that was skipped costs no pause.
        if (TryShootTarget(burstTargets[i]) && delay > 0 && i + 1 < n)
            co_await engine::Seconds{delay};
    }
}

std::string Tower::GetBullet(int level) {
    if (level <= 2) return "Bullet_1";
    if (level <= 5) return "Bullet_2";
    if (level <= 9) return "Bullet_3";
    if (level <= 14) return "Bullet_4";
    return "Bullet_5";
}

// Fires one bullet and reports whether it did. The checks on the enemy are repeated here because
// it may have died or been doomed during the pauses of the burst.
bool Tower::TryShootTarget(Enemy* enemy) {
    if (!enemy || bullets <= 0 || !enemy->IsActive() || IsDoomed(*enemy)) return false;
    ObjectPoolManager* pool = ObjectPoolManager::Instance.get();
    if (!pool) return false;
    const std::string name = GetBullet(Level());
    Bullet* bullet = pool->GetPooledObject<Bullet>(name);
    // Nothing has been spent so far, so an empty pool costs no ammunition.
    if (!bullet) return false;
    bullets -= 1;
    UpdateBullets();
    bullet->object().SetPosition(shootStart ? shootStart->position() : object().position());
    bullet->object().SetRotation(0);

    bool isHeadshot = false;
    float bodyAccuracy = accuracy;
    const enemyTypes kind = enemy->enemyType;
    GamePowerupManager* powerups = GamePowerupManager::Instance.get();
    // A blessing charge makes the headshot certain, without a roll, and is used up by it.
    const bool sureHead = powerups && powerups->activeBlessing && powerups->blessingHeadShots > 0;
    if (kind == enemyTypes::boss || kind == enemyTypes::bloober || kind == enemyTypes::insect) {
        // Never in the head; blessing charges wait for another kind.
    } else if (sureHead) {
        isHeadshot = true;
        powerups->RemoveBlessingHeadShot();
    } else {
        const float roll = Uniform(0, 1);
        // With headshot 0.2 and accuracy 0.6, a crawler is hit in the head at 0.1 and otherwise in
        // the body with accuracy 0.9.
        if (kind == enemyTypes::crawl) {
            isHeadshot = roll <= headshot * kCrawlHeadshotFactor;
            if (!isHeadshot) bodyAccuracy = accuracy * kCrawlAccuracyFactor;
        } else {
            isHeadshot = roll <= headshot;
        }
    }
    float shot = 0;
    engine::Object* aim = nullptr;
    if (isHeadshot) {
        aim = enemy->aimHead;
        // Takes the full current health, so the enemy is doomed as soon as the shot is booked.
        shot = enemy->health;
        CountProgress("headshots");
    } else {
        aim = enemy->aimBody;
        // Accuracy sets the weakest hit: damage 10 at 0.75 gives 7.5 to 10. The cap at 1 keeps the
        // bounds in order when the crawler factor lifts accuracy above 1.
        shot = damage * Uniform(std::min(bodyAccuracy, 1.0f), 1);
    }
    bullet->Init(enemy, aim, shot, speed, isHeadshot, name, effects);
    // Booked at launch rather than on impact, so the next shot of any tower already sees it.
    enemy->damageOnWay += shot;

    if (anim) anim->SetTrigger(AnimationHash::Shooting);
    SoundManager* sound = Sound();
    if (sound) sound->PlayCannonShotSound();
    // The roll comes before the sound check, so the random sequence advances equally with or
    // without sound.
    if (Uniform(0, 1) < kTrailChance && sound) sound->PlayCannonTrailSound();
    CountProgress("ammo_used");
    return true;
}

// --- range circle ----------------------------------------------------------------------------

void Tower::DoCircleRenderer() {
    const float r = EffectiveRange();
    if (!shootRange) return;
    // A relative tolerance of one millionth, with a tiny floor so that two radii of zero still
    // count as equal.
    const float tolerance = std::max(1e-6f * std::max(std::abs(r), std::abs(renderedRange)),
                                     8 * std::numeric_limits<float>::denorm_min());
    // Skips rebuilding the points while the visible circle already has this radius.
    if (shootRange->activeSelf() && std::abs(r - renderedRange) < tolerance) return;
    if (shootRangeRenderer) {
        shootRangeRenderer->points.clear();
        float theta = 0;
        const float step = 2 * std::numbers::pi_v<float> / kCircleSegments;
        // One point more than there are segments, 129 in all, so that the last meets the first and
        // closes the ring.
        for (int i = 0; i <= kCircleSegments; ++i, theta += step)
            shootRangeRenderer->points.push_back({r * std::cos(theta), r * std::sin(theta)});
    }
    renderedRange = r;
    shootRange->SetActive(true);
}

void Tower::HideCircleRenderer() {
    if (shootRange) shootRange->SetActive(false);
    if (shootRangeRenderer) shootRangeRenderer->points.clear();
    // No real range is negative, so this marks that no circle is drawn.
    renderedRange = -1;
}

}  // namespace game
