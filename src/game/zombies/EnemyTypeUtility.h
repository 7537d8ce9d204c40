#pragma once

#include "game/zombies/EnemyTypes.h"

#include <memory>
#include <string_view>

namespace game {

class EnemyManager;
class IEnemySpecialBehaviour;
struct Waves;

/// Everything that differs between the zombie kinds, in one table: which id of the wave plans
/// means which kind, which template it comes from, how tough and fast it is born, how often it
/// thinks, which way its picture faces, whether it goes for the wall, what its death or explosion
/// does around it, and the extra behaviour of the queen and the insect.
class EnemyTypeUtility {
public:
    EnemyTypeUtility() = delete;

    /// "z1" walker ... "z8" insect, "b1" boss; anything else is a walker.
    static enemyTypes FromWaveEnemyId(std::string_view id);
    /// Index into the zombie manager's templates; the rare walker has its own, an unknown kind -1.
    static int GetTemplateIndex(enemyTypes kind, bool rare);
    static EnemySpawnStats GetSpawnStats(const EnemyManager& enemyManager, enemyTypes kind,
                                         int wave, bool rare);
    static float GetRandomSize(enemyTypes kind);
    static float GetDestinationRefreshInterval(enemyTypes kind);
    static float GetBehaviourRefreshInterval(enemyTypes kind);
    static float GetPreferredRouteWallDistance(enemyTypes kind);
    /// The boss, bloober, bomber and shooter are drawn facing the other way.
    static bool UsesReversedFacing(enemyTypes kind);
    static bool ShouldUseWallTarget(enemyTypes kind, bool allowWallPreference, bool isBerserk);
    /// The bomber's explosion and the bloober's burst; false for every other kind.
    static bool TryGetAreaDamage(enemyTypes kind, const Waves& waves, float& range, float& damage,
                                 float& wallDamage);
    static std::unique_ptr<IEnemySpecialBehaviour> CreateSpecialBehaviour(enemyTypes kind);
};

}  // namespace game
