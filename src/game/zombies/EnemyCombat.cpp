// What hits do to a zombie, what it does to the wall, and how it leaves play.
#include "game/zombies/Enemy.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/PathAgent.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/common/AnimationHash.h"
#include "game/common/GameRandom.h"
#include "game/common/Misc.h"
#include "game/common/ObjectPool.h"
#include "game/data/DataManager.h"
#include "game/hud/EnemyUIManager.h"
#include "game/powerups/GamePowerupManager.h"
#include "game/progression/GameProgressionManager.h"
#include "game/services/SoundManager.h"
#include "game/wall/WallManager.h"
#include "game/waves/EnemyManager.h"
#include "game/world/GameManager.h"
#include "game/zombies/EnemyBullet.h"
#include "game/zombies/EnemyKinds.h"
#include "game/zombies/EnemyTypeUtility.h"

#include <cmath>

namespace game {

namespace {

constexpr float kShooterBulletSpeed = 5;
constexpr float kBossPauseMin = 8;  // seconds the boss walks off between rounds at the wall
constexpr float kBossPauseMax = 15;

// Null while there is no data manager or no game data, so callers test it and fall back, mostly to
// zero damage or to doing nothing.
const GameData* Data() {
    const DataManager* data = DataManager::Instance.get();
    return data ? data->gm() : nullptr;
}

void DamageWall(float amount) {
    if (WallManager* wall = WallManager::Instance.get()) wall->DamageWall(amount);
}

// The draw is doubled, so a budget is even: a draw of 4 allows 8 blows.
int NewAttackBudget() {
    return 2 * GameRandom::Instance().Range(3, 7);
}

}  // namespace

// Takes the damage off both health and damageOnWay. NukeEnemy adds the same amount to damageOnWay
// beforehand, so that the two changes cancel out.
void Enemy::Hit(float damage, bool isHeadshot, bool effects) {
    damageOnWay -= damage;
    health -= damage;
    UpdateHealth();

    GamePowerupManager* powerups = GamePowerupManager::Instance.get();
    // A blessing shot is spent only where it has an effect: a boss or an already shocked zombie
    // leaves the counter alone. This comes before the death check, so a killing hit can use one up
    // too.
    if (powerups && powerups->activeBlessing && powerups->blessingEmpShots >= 1 &&
        enemyType != enemyTypes::boss && !isShocked) {
        ShockManualy();
        powerups->RemoveBlessingEmpShot();
    }
    SoundManager* sound = SoundManager::Instance.get();
    if (sound) sound->PlayCannonHitSound();

    // A dying zombie can still be hit, but it stops here, so its removal, quest progress and
    // reward are not repeated.
    if (health > 0 || isDeleting) return;

    if (!isHeadshot) {
        if (sound) sound->PlayZombieExplosion();
        EnemyUIManager* hud = EnemyUIManager::Instance.get();
        // Nukes and area damage pass effects as false, which drops the particles but keeps the
        // explosion sound. The HUD also has a say, and each burst shown is reported to it.
        if (effects && particleDeath && hud && hud->CanShowEffect()) {
            particleDeath->SetActive(true);
            hud->AddActiveEffect();
        }
    }
    HideHPBar();
    SetMovementEnabled(false, false);
    if (GameProgressionManager* progression = GameProgressionManager::Instance.get()) {
        if (enemyType == enemyTypes::big) progression->IncreaseQuestProgress("crushers_killed", 1);
        if (enemyType == enemyTypes::boss) progression->IncreaseQuestProgress("bosses_killed", 1);
    }

    isDeleting = true;
    if (EnemyManager* manager = EnemyManager::Instance.get()) {
        manager->RemoveEnemy(this);
        manager->UpdateEnemy(-1);
    }
    if (anim) {
        // IsHeadshot is set before Destroyed so that the kind of death is known by the time the
        // death is signalled. The object stays active until the death clip's event calls
        // DestroyEnemy.
        anim->SetBool(AnimationHash::IsHeadshot, isHeadshot);
        anim->SetBool(AnimationHash::Destroyed, true);
    }
    // An insect dies like the others but brings neither coins nor gems.
    if (enemyType == enemyTypes::insect) return;
    PayReward();
}

// Pays either gems or coins, never both, and the popup shows the amount paid. With maxHealth 40
// and a coin bonus of 1.5 that is 60 coins, or 40 gems, since the bonus does not apply to gems.
// Without a coinsImage the reward is always coins.
void Enemy::PayReward() {
    const GamePowerupManager* powerups = GamePowerupManager::Instance.get();
    const float coinReward = maxHealth * (powerups ? powerups->blessingCoinsBonus : 1.0f);
    GameManager* game = GameManager::Instance.get();
    EnemyManager* manager = EnemyManager::Instance.get();
    float paid = coinReward;
    if (manager && manager->GetGemChance() && coinsImage) {
        if (game) {
            coinsImage->SetSprite(game->iconGems);
            game->RefundGems(maxHealth);
        }
        paid = maxHealth;
    } else {
        if (game) game->RefundCoin(coinReward);
        if (manager) manager->waveGoldCollected += coinReward;
        if (coinsImage) coinsImage->SetSprite(coinsIcon);
    }
    if (coins) {
        // The popup sits under the zombie's own mirror; undo it so that the reward
        // reads right.
        const float x = object().localScale().x < 0 ? -0.5f : 0.5f;
        coins->SetLocalScale({x, 0.5f});
        coins->SetActive(true);
        RefreshWorldCanvasState();
    }
    if (textCoins) textCoins->SetText(Misc::toMoney(paid));
}

// The damage is a share of the health left, not of maxHealth: at 0.5 a zombie with 80 health loses
// 40, and a second nuke takes 20. A share of 1 kills, by way of Hit and with the usual reward.
void Enemy::NukeEnemy(float damagePercent) {
    if (enemyType == enemyTypes::boss) return;
    const float damage = health * damagePercent;
    damageOnWay += damage;
    Hit(damage, false, false);
}

// Removes a zombie at once, with no death animation and no reward. The check on isDeleting comes
// first because a dying zombie has already been taken off the manager's count.
void Enemy::KillEnemy() {
    if (isDeleting) return;
    SetMovementEnabled(false, false);
    if (EnemyManager* manager = EnemyManager::Instance.get()) {
        manager->RemoveEnemy(this);
        manager->UpdateEnemy(-1);
    }
    DestroyEnemy();
}

// Last step of a life, reached from KillEnemy or from the death clip. It does not tell the manager
// anything, so the zombie must have been removed there before.
void Enemy::DestroyEnemy() {
    isDeleting = true;
    if (ai)
        ai->Teleport(kParkingPosition, true);
    else
        object().SetPosition(kParkingPosition);
    RefreshWorldCanvasState();
    object().SetActive(false);
}

void Enemy::PlaceSkull() {
    const GameData* gm = Data();
    if (!head || !gm || !gm->settings.showZombieDeathObject) return;
    if (EnemyUIManager* hud = EnemyUIManager::Instance.get())
        hud->PlaceDeathObject(head->position(), head->rotation(),
                              object().localScale().x > 0 ? 1.0f : -1.0f);
}

// Takes the zombie off the manager's count but leaves its object active and pays nothing. It has
// no check of its own, so call it only while isDeleting is false, or the count drops twice.
void Enemy::LeavePlay() {
    if (EnemyManager* manager = EnemyManager::Instance.get()) {
        manager->RemoveEnemy(this);
        manager->UpdateEnemy(-1);
    }
    isDeleting = true;
    SetMovementEnabled(false, false);
}

void Enemy::AreaDamage() {
    const GameData* gm = Data();
    float range = 0, damage = 0, wallDamage = 0;
    if (gm &&
        EnemyTypeUtility::TryGetAreaDamage(enemyType, gm->wavesData, range, damage, wallDamage)) {
        if (wallDamage > 0) DamageWall(wallDamage);
        // Each zombie in range goes through Hit, so it can die of the blast and pay its reward.
        if (EnemyManager* manager = EnemyManager::Instance.get())
            manager->ForEachEnemyInRange(object().position(), range, this,
                                         [damage](Enemy& hit) { hit.Hit(damage, false, false); });
    }
    // A bomber that was shot dead has already been counted off by Hit; only one that blows up
    // alive leaves play here, without a reward.
    if (enemyType == enemyTypes::bomber && !isDeleting) {
        HideHPBar();
        LeavePlay();
    }
}

void Enemy::ShootDamage() {
    if (enemyType != enemyTypes::shooter) return;
    ObjectPoolManager* pool = ObjectPoolManager::Instance.get();
    EnemyBullet* bullet =
        pool ? pool->GetPooledObject<EnemyBullet>(EnemyBullet::kPoolName) : nullptr;
    if (!bullet) return;
    WallManager* wall = WallManager::Instance.get();
    const glm::vec3 aim = wall ? wall->FindClosestWallNoOffset(object()) : object().position();
    const GameData* gm = Data();
    // The bullet is moved before Init switches it on, so that a reused one does not start from
    // where its last flight ended. The wall is hurt when it lands, not now.
    bullet->object().SetPosition(shootPosition ? shootPosition->position() : object().position());
    bullet->Init(aim, gm ? gm->wavesData.z6WallDamage : 0, kShooterBulletSpeed);
}

void Enemy::InsectExplode() {
    HideHPBar();
    const GameData* gm = Data();
    DamageWall(gm ? gm->wavesData.z8WallDamage : 0);
    // The check covers only the removal and the count, which must happen once per life.
    if (!isDeleting) {
        if (EnemyManager* manager = EnemyManager::Instance.get()) {
            manager->RemoveEnemy(this);
            manager->UpdateEnemy(-1);
        }
    }
    isDeleting = true;
    SetMovementEnabled(false, false);
}

void Enemy::SpawnInsects() {
    const GameData* gm = Data();
    EnemyManager* manager = EnemyManager::Instance.get();
    if (!gm || !manager) return;
    const float drawn =
        GameRandom::Instance().Range(gm->wavesData.z7SpawnMinCount, gm->wavesData.z7SpawnMaxCount);
    // Rounding gives the outer counts a smaller share of the range: between 2 and 4, a 2 needs a
    // draw up to 2.5, while a 3 takes everything from there to 3.5.
    const int count = static_cast<int>(std::nearbyint(drawn));  // halves to even
    for (int i = 0; i < count; ++i)
        manager->SpawnEnemyObject({.enemyType = enemyTypes::insect}, this);
}

// The pause starts when the blows exceed the budget, not when they reach it: with a budget of 8
// the ninth blow sends the boss away. The pending flag keeps a running pause from being drawn
// again.
void Enemy::CheckBehaviour() {
    if (attackCount <= maxAttacks || attackResetPending) return;
    SetMovementEnabled(true, false);
    FindNewTarget(false);
    attackResetPending = true;
    attackResetTimer = GameRandom::Instance().Range(kBossPauseMin, kBossPauseMax);
}

void Enemy::UpdateAttackPause(float deltaTime) {
    if (!attackResetPending) return;
    attackResetTimer -= deltaTime;
    if (attackResetTimer > 0) return;
    attackResetPending = false;
    // Without this reset the next finished blow would still be over the budget and could start
    // another pause at once.
    attackCount = 0;
    maxAttacks = NewAttackBudget();
    FindNewTarget(true);
}

// --- the wall smashers
// -------------------------------------------------------------------------

void EnemyBig::Attack() {
    DamageWall(attackStrength);
}

void EnemyBig::AttackFinished() {
    SetSimulateMovement(true);
}

void EnemyBoss::Start() {
    maxAttacks = NewAttackBudget();
}

void EnemyBoss::Attack() {
    DamageWall(attackStrength);
    ++attackCount;
}

void EnemyBoss::AttackFinished() {
    SetSimulateMovement(true);
    // The budget is checked at the end of the swing rather than in Attack, so the boss completes
    // its blow before it turns away.
    CheckBehaviour();
}

}  // namespace game
