/*
 * Gives the save records a compile-time table that generic code can walk without naming a single
 * member. The primary template is empty; a specialization supplies the stored class name and a
 * static `Fields` that hands the caller's visitor one name and one member reference at a time.
 * Code that meets a member which is itself a record, or a list of records, looks up that type's
 * specialization and goes on from there. The table keeps no state, and nothing ties it to the
 * structs but the lines below, so a struct and its specialization must be changed together.
 */
#pragma once

#include <string_view>

#include "game/save/SaveData.h"

namespace game {

/// The save records as stored: each record's class name and its members, by name and in file
/// order. `Fields` calls `v(name, member)` for every member, on a const or a mutable record, so
/// this one table serves reading, writing and the JSON form alike.
template <class R>
struct Record {};

// True just for types with a specialization, because the empty primary template has no `name`:
// `SaveRecord<LevelData>` holds and `SaveRecord<float>` does not. The readers and writers use it
// to choose between their record overload and those for numbers, texts and lists. A specialization
// must be visible before the concept is first asked about its type.
template <class T>
concept SaveRecord = requires {
    Record<T>::name;
};

// `Self` is deduced from the argument, so a const record hands out const members for writing and a
// mutable one hands out members that a reader can fill.
template <>
struct Record<UpgradeData> {
    // The binary reader compares this text exactly with the stored class name, so changing it
    // makes existing files fail to decode.
    static constexpr std::string_view name = "UpgradeData";
    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& v) {
        // Lookup goes by the quoted key. The C++ member can be renamed freely, but under a changed
        // key the stored value is not found and the member keeps its initial value.
        v("upgradeType", r.upgradeType);
        v("level", r.level);
    }
};

// Has the same shape as the record above but its own class name, so the binary reader refuses one
// where the other belongs.
template <>
struct Record<BuildData> {
    static constexpr std::string_view name = "BuildData";
    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& v) {
        v("buildType", r.buildType);
        v("level", r.level);
    }
};

// The members differ in type (text, integer, boolean), so a visitor has to be generic or
// overloaded for all of them.
template <>
struct Record<QuestSaveData> {
    static constexpr std::string_view name = "QuestSaveData";
    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& v) {
        v("questId", r.questId);
        v("step", r.step);
        v("claimed", r.claimed);
    }
};

// The position is stored as three separate members, which spares the file a further record class.
template <>
struct Record<LevelBuilding> {
    static constexpr std::string_view name = "LevelBuilding";
    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& v) {
        v("nodeType", r.nodeType);
        v("level", r.level);
        v("bullets", r.bullets);
        v("position_x", r.position_x);
        v("position_y", r.position_y);
        v("position_z", r.position_z);
        v("buildSlot", r.buildSlot);
    }
};

template <>
struct Record<ActivePowerup> {
    static constexpr std::string_view name = "ActivePowerup";
    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& v) {
        v("powerupType", r.powerupType);
        v("duration", r.duration);
    }
};

template <>
struct Record<EnemyData> {
    static constexpr std::string_view name = "EnemyData";
    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& v) {
        v("enemyType", r.enemyType);
        v("health", r.health);
        v("speed", r.speed);
        v("position_x", r.position_x);
        v("position_y", r.position_y);
        v("position_z", r.position_z);
    }
};

template <>
struct Record<LeaderboardPlayerData> {
    static constexpr std::string_view name = "LeaderboardPlayerData";
    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& v) {
        // `r.name` is the record's own member; a bare `name` here would mean the class name above.
        v("name", r.name);
        v("score", r.score);
        v("player", r.player);
    }
};

template <>
struct Record<LeaderboardData> {
    static constexpr std::string_view name = "LeaderboardData";
    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& v) {
        v("league", r.league);
        v("step", r.step);
        v("players", r.players);
    }
};

// Several keys here, such as `money`, `buildData` and `wallExtends`, also occur in `SaveData`.
// They do not clash, because a key is looked up only within its own stored object.
template <>
struct Record<LevelData> {
    static constexpr std::string_view name = "LevelData";
    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& v) {
        v("level", r.level);
        v("zombiesKilled", r.zombiesKilled);
        v("initialized", r.initialized);
        v("productionUpgrade", r.productionUpgrade);
        v("storageUpgrade", r.storageUpgrade);
        v("collectUpgrade", r.collectUpgrade);
        v("money", r.money);
        // The spelling is part of the stored form; a corrected key would no longer find values in
        // existing files.
        v("lastCalced", r.lastCalced);
        v("wave", r.wave);
        v("spawnTime", r.spawnTime);
        v("timeInterval", r.timeInterval);
        v("hasCameraState", r.hasCameraState);
        v("cameraPositionX", r.cameraPositionX);
        v("cameraPositionY", r.cameraPositionY);
        v("cameraOrthographicSize", r.cameraOrthographicSize);
        v("buildings", r.buildings);
        v("buildData", r.buildData);
        v("upgradeData", r.upgradeData);
        v("powerupUnlocked", r.powerupUnlocked);
        v("powerups", r.powerups);
        v("enemies", r.enemies);
        v("wallExtends", r.wallExtends);
        v("wallBarricades", r.wallBarricades);
        v("wallAdditions", r.wallAdditions);
    }
};

// The root record, listing the members of `SaveData` in the order of their declaration. A member
// added to the struct but not here still compiles and takes part in `==`, yet is neither written
// nor read, so it comes back with its initial value.
template <>
struct Record<SaveData> {
    static constexpr std::string_view name = "SaveData";
    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& v) {
        v("user_id", r.user_id);
        v("money", r.money);
        // A file without this key leaves the 20 gems of a fresh `SaveData`, not 0.
        v("gems", r.gems);
        v("currentMapLevel", r.currentMapLevel);
        v("unlockedMapLevel", r.unlockedMapLevel);
        v("defaultCameraOrthographicSize", r.defaultCameraOrthographicSize);
        v("introSkipped", r.introSkipped);
        v("appStarts", r.appStarts);
        v("towerUnlocked", r.towerUnlocked);
        v("timeTotal", r.timeTotal);
        v("rateClicked", r.rateClicked);
        v("rateShowedAtWave", r.rateShowedAtWave);
        v("rateLikeGame", r.rateLikeGame);
        v("agreed", r.agreed);
        v("disableTracking", r.disableTracking);
        v("performance", r.performance);
        v("allowMusic", r.allowMusic);
        v("allowSound", r.allowSound);
        v("currentLanguage", r.currentLanguage);
        v("boostTimer", r.boostTimer);
        v("boostBonusCount", r.boostBonusCount);
        v("waveRewardedAdWatched", r.waveRewardedAdWatched);
        v("autoMerges", r.autoMerges);
        v("undefeatedCount", r.undefeatedCount);
        v("deathModeUndefeatedCount", r.deathModeUndefeatedCount);
        v("deathModeModifier", r.deathModeModifier);
        v("currentDeathModifier", r.currentDeathModifier);
        v("bonusHealth", r.bonusHealth);
        v("bonusAttack", r.bonusAttack);
        v("bonusSpeed", r.bonusSpeed);
        v("autoMergesFreeClaimed", r.autoMergesFreeClaimed);
        v("boostFreeClaimed", r.boostFreeClaimed);
        v("levelData", r.levelData);
        v("buildData", r.buildData);
        v("upgradeData", r.upgradeData);
        v("powerupUnlocked", r.powerupUnlocked);
        v("doneTutorials", r.doneTutorials);
        v("dailyClaimed", r.dailyClaimed);
        v("wallExtends", r.wallExtends);
        v("wallBarricades", r.wallBarricades);
        v("enemyNotifications", r.enemyNotifications);
        v("wallAdditions", r.wallAdditions);
        // `Date` is a struct but has no `Record`, so it is stored as one date value and not as a
        // nested object.
        v("dailyDate", r.dailyDate);
        v("questData", r.questData);
        v("prolongerData", r.prolongerData);
        v("prolongerTimer", r.prolongerTimer);
        v("killedZombies", r.killedZombies);
        v("usedPowerups", r.usedPowerups);
        v("spentAmmo", r.spentAmmo);
        v("killedBosses", r.killedBosses);
        v("killedBigZombies", r.killedBigZombies);
        v("headshots", r.headshots);
        v("spentCoins", r.spentCoins);
        v("spentGems", r.spentGems);
        v("upgradedTowers", r.upgradedTowers);
        v("upgradedWorkers", r.upgradedWorkers);
        v("adsWatched", r.adsWatched);
        v("totalTowers", r.totalTowers);
        v("totalWaves", r.totalWaves);
        v("requestedNotification", r.requestedNotification);
        v("requestedNotificationWave", r.requestedNotificationWave);
        v("timeIndex", r.timeIndex);
        // The one list of this record that may be null; here null and empty stay different through
        // both forms, while the other lists read null as empty.
        v("achievements", r.achievements);
        v("upgradeTowerRange", r.upgradeTowerRange);
        v("upgradeTowerDamage", r.upgradeTowerDamage);
        v("upgradeTowerAccuracy", r.upgradeTowerAccuracy);
        v("upgradeTowerHeadShot", r.upgradeTowerHeadShot);
        v("upgradeWorkers", r.upgradeWorkers);
        v("upgradeSpeed", r.upgradeSpeed);
        v("upgradeCarry", r.upgradeCarry);
        v("upgradeWall", r.upgradeWall);
        v("upgradeTowerStartLevel", r.upgradeTowerStartLevel);
        v("upgradeDrones", r.upgradeDrones);
        v("upgradeDronesAmmo", r.upgradeDronesAmmo);
        v("upgradeDronesRange", r.upgradeDronesRange);
        v("upgradeDronesDamage", r.upgradeDronesDamage);
        v("merges", r.merges);
        // A file without this key reads as true, the initial value.
        v("leaderboardV2", r.leaderboardV2);
        v("playerName", r.playerName);
        v("leaderboardScore", r.leaderboardScore);
        // The one record held directly and not in a list; a stored null leaves it with its initial
        // values in the binary form.
        v("leaderboardData", r.leaderboardData);
        v("socialNotificationShowed", r.socialNotificationShowed);
        v("shopAdIndex", r.shopAdIndex);
        v("shopAdReset", r.shopAdReset);
    }
};

}  // namespace game
