/*
 * Answers what depends on a zombie's kind, largely from one table with a row per kind. The enum
 * value is the row's index, so the table and enemyTypes must keep the same order. A row holds
 * fixed numbers directly, but for health and speed it only names the fields to read, and
 * GetSpawnStats fetches their values from the wave data and the zombie manager. Size, facing, wall
 * preference and area damage are decided by tests on the kind instead.
 */
#include "game/zombies/EnemyTypeUtility.h"

#include "game/common/GameRandom.h"
#include "game/config/Waves.h"
#include "game/data/DataManager.h"
#include "game/waves/EnemyManager.h"
#include "game/zombies/EnemySpecialBehaviour.h"

#include <array>
#include <cmath>

namespace game {

namespace {

// One row per kind, in the order of enemyTypes.
struct KindRow {
    std::string_view id;
    float destinationRefresh;
    float behaviourRefresh;
    float routeWallDistance;
    // These are pointers to members: they say which field to read, and the object is supplied at
    // the call, as in waves->*row.rate. The table can therefore be constexpr while the values come
    // from loaded data.
    float Waves::*rate;
    float Waves::*minSpeed;
    float Waves::*maxSpeed;
    float EnemyManager::*base;
};

// The boss sits fourth, between z3 and z4, so the number in an id is not its index throughout: z3
// is row 2, b1 is row 3 and z4 is row 4.
constexpr std::array<KindRow, 9> kKinds{{
    {"z1", 0.18f, 0.1f, 1.6f, &Waves::z1Rate, &Waves::z1MinSpeed, &Waves::z1MaxSpeed,
     &EnemyManager::z1Base},
    {"z2", 0.18f, 0.1f, 1.45f, &Waves::z2Rate, &Waves::z2MinSpeed, &Waves::z2MaxSpeed,
     &EnemyManager::z2Base},
    {"z3", 0.12f, 0.06f, 1.85f, &Waves::z3Rate, &Waves::z3MinSpeed, &Waves::z3MaxSpeed,
     &EnemyManager::z3Base},
    {"b1", 0.12f, 0.08f, 1.85f, &Waves::b1Rate, &Waves::b1MinSpeed, &Waves::b1MaxSpeed,
     &EnemyManager::b1Base},
    {"z4", 0.18f, 0.06f, 1.85f, &Waves::z4Rate, &Waves::z4MinSpeed, &Waves::z4MaxSpeed,
     &EnemyManager::z4Base},
    {"z5", 0.12f, 0.06f, 1.85f, &Waves::z5Rate, &Waves::z5MinSpeed, &Waves::z5MaxSpeed,
     &EnemyManager::z5Base},
    {"z6", 0.08f, 0.06f, 2.0f, &Waves::z6Rate, &Waves::z6MinSpeed, &Waves::z6MaxSpeed,
     &EnemyManager::z6Base},
    {"z7", 0.08f, 0.08f, 1.6f, &Waves::z7Rate, &Waves::z7MinSpeed, &Waves::z7MaxSpeed,
     &EnemyManager::z7Base},
    {"z8", 0.08f, 0.08f, 1.45f, &Waves::z8Rate, &Waves::z8MinSpeed, &Waves::z8MaxSpeed,
     &EnemyManager::z8Base},
}};

// A value outside the nine kinds takes the walker's row.
const KindRow& RowOf(enemyTypes kind) {
    const int index = static_cast<int>(kind);
    return index >= 0 && index < static_cast<int>(kKinds.size()) ? kKinds[index] : kKinds[0];
}

const Waves* CurrentWaves() {
    const DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    return gm ? &gm->wavesData : nullptr;
}

const Settings* CurrentSettings() {
    const DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    return gm ? &gm->settings : nullptr;
}

}  // namespace

// The position of the matching row becomes the kind, so "b1", found at index 3, gives the boss.
enemyTypes EnemyTypeUtility::FromWaveEnemyId(std::string_view id) {
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        if (kKinds[i].id == id) return static_cast<enemyTypes>(i);
    return enemyTypes::walk;
}

// Only the walker looks at rare; a rare crawler still gets 1. Unlike RowOf, an unknown kind does
// not fall back to the walker, so check for -1 before indexing.
int EnemyTypeUtility::GetTemplateIndex(enemyTypes kind, bool rare) {
    const int index = static_cast<int>(kind);
    if (kind == enemyTypes::walk) return rare ? 9 : 0;
    return index >= 1 && index <= 8 ? index : -1;
}

// Health grows linearly with the wave and is rounded up: base 20, rate 3.5 and wave 3 give 30.5,
// so 31. Without wave data the rate and both speeds are 0, which leaves the rounded base as health
// and no speed range.
EnemySpawnStats EnemyTypeUtility::GetSpawnStats(const EnemyManager& enemyManager, enemyTypes kind,
                                                int wave, bool rare) {
    const KindRow& row = RowOf(kind);
    const Waves* waves = CurrentWaves();
    const float base = enemyManager.*row.base;
    const float rate = waves ? waves->*row.rate : 0;
    const float minSpeed = waves ? waves->*row.minSpeed : 0;
    const float maxSpeed = waves ? waves->*row.maxSpeed : 0;
    EnemySpawnStats stats;
    stats.health = std::ceil(base + rate * static_cast<float>(wave));
    stats.speed = GameRandom::Instance().Range(minSpeed, maxSpeed);
    if (kind == enemyTypes::walk && rare) {
        const Settings* settings = CurrentSettings();
        if (settings) {
            // Applied after the rounding, so a rare walker can have fractional health: 31 times
            // 1.5 is 46.5.
            stats.health *= settings->rareZombieHpModifier;
            stats.speed *= settings->rareZombieSpeedModifier;
        }
    }
    return stats;
}

float EnemyTypeUtility::GetRandomSize(enemyTypes kind) {
    switch (kind) {
        case enemyTypes::bloober:
        case enemyTypes::bomber:
            return GameRandom::Instance().Range(0.14f, 0.2f);
        case enemyTypes::boss:
            return 0.5f;
        default:
            return GameRandom::Instance().Range(0.21f, 0.3f);
    }
}

float EnemyTypeUtility::GetDestinationRefreshInterval(enemyTypes kind) {
    return RowOf(kind).destinationRefresh;
}

float EnemyTypeUtility::GetBehaviourRefreshInterval(enemyTypes kind) {
    return RowOf(kind).behaviourRefresh;
}

float EnemyTypeUtility::GetPreferredRouteWallDistance(enemyTypes kind) {
    return RowOf(kind).routeWallDistance;
}

bool EnemyTypeUtility::UsesReversedFacing(enemyTypes kind) {
    return kind == enemyTypes::boss || kind == enemyTypes::bloober || kind == enemyTypes::bomber ||
           kind == enemyTypes::shooter;
}

// Each flag matters to some kinds only: isBerserk to the insect, allowWallPreference to the boss
// and the shooter. The crusher and the bomber go for the wall whatever the flags say.
bool EnemyTypeUtility::ShouldUseWallTarget(enemyTypes kind, bool allowWallPreference,
                                           bool isBerserk) {
    switch (kind) {
        case enemyTypes::big:
        case enemyTypes::bomber:
            return true;
        case enemyTypes::insect:
            return isBerserk;
        case enemyTypes::boss:
        case enemyTypes::shooter:
            return allowWallPreference;
        default:
            return false;
    }
}

// All three outputs are written even when the answer is false, with -1 for range and damage, so
// test the result before using them.
bool EnemyTypeUtility::TryGetAreaDamage(enemyTypes kind, const Waves& waves, float& range,
                                        float& damage, float& wallDamage) {
    if (kind == enemyTypes::bomber) {
        range = waves.z5AreaRange;
        damage = waves.z5AreaDamage;
        wallDamage = waves.z5WallDamage;
        return true;
    }
    if (kind == enemyTypes::bloober) {
        range = waves.z4AreaRange;
        damage = waves.z4AreaDamage;
        // Zero tells Enemy::AreaDamage to leave the wall alone.
        wallDamage = 0;
        return true;
    }
    range = -1;
    damage = -1;
    wallDamage = 0;
    return false;
}

// Never returns null: a kind without extras gets an object that does nothing, so the result can be
// used without a check.
std::unique_ptr<IEnemySpecialBehaviour> EnemyTypeUtility::CreateSpecialBehaviour(enemyTypes kind) {
    if (kind == enemyTypes::queen) return std::make_unique<QueenEnemySpecialBehaviour>();
    if (kind == enemyTypes::insect) return std::make_unique<InsectEnemySpecialBehaviour>();
    return std::make_unique<DefaultEnemySpecialBehaviour>();
}

}  // namespace game
