/*
 * Binds the text keys of the configuration document to C++ members at compile time. `F` turns a
 * key and a member pointer into a `Field`, each `Fields` specialisation gathers its entries into a
 * constexpr tuple named `list`, and `IsRecord` tells whether a type has such a list. A key need
 * not resemble its member: "map_v2" belongs to `levelsData`. A member left out of its list still
 * compiles, but is neither read nor written.
 */
#pragma once

#include <tuple>

#include "game/config/GameMaster.h"

// Every record of the configuration document with its keys, each field listed once, in the order
// of the record. Reading and writing both walk these lists.

namespace game::config_fields {

// For a record `r` and an entry `f`, `r.*f.member` is the field itself, so one generic walk can
// reach members of any type, with `Type` known at compile time.
template <typename Record, typename Type>
struct Field {
    // A pointer, not a copy: it must point to text that outlives the list, as the string literals
    // below do.
    const char* key;
    Type Record::*member;
};

// Deduces both types from the member pointer, so that an entry needs only key and member:
// `F("version", &GameMaster::version)` gives a `Field<GameMaster, int>`.
template <typename Record, typename Type>
constexpr Field<Record, Type> F(const char* key, Type Record::*member) {
    return {key, member};
}

/// Specialised below for every record that the document holds as an object.
template <typename Record>
struct Fields;

// True for a type with a `Fields` specialisation. For others `Fields<Record>` is incomplete, which
// makes the expression invalid and the concept false instead of stopping the build. `const
// GameData` has no specialisation either, so strip const and references before asking. A
// specialisation must come before the first question about its type, because the answer may not
// change later in the program.
template <typename Record>
concept IsRecord = requires {
    Fields<Record>::list;
};

// `info` is listed though the game does not read it: without an entry its key would be ignored on
// reading and missing from the written document.
template <>
struct Fields<GameMaster> {
    // Each entry has a type of its own, so the list is a tuple, to be walked with std::apply or an
    // index sequence and not with a plain loop. As a static constexpr member it is implicitly
    // inline, so several sources may include this header.
    static constexpr auto list = std::tuple{
        F("game_data", &GameMaster::gameData),
        F("version", &GameMaster::version),
        F("info", &GameMaster::info),
    };
};

// The "_v2" ending of some keys is part of the key, though the members lack it: "map_v2" fills
// `levelsData`, while a plain "map" would be ignored as unknown.
template <>
struct Fields<GameData> {
    using R = GameData;
    // Keys within one list must differ by more than letter case, because matching ignores case.
    // Across lists they may repeat: "waves_plan" is `wavePlan` here and `wavesPlan` in `Level`.
    static constexpr auto list = std::tuple{
        F("settings", &R::settings),
        F("map_v2", &R::levelsData),
        F("upgrades_v2", &R::upgradesData),
        F("powerups_v2", &R::powerupData),
        F("upgrade_prices", &R::upgradeCost),
        F("upgrade_gems_prices", &R::upgradeGems),
        F("blessing_price", &R::blessingCost),
        F("waves_plan", &R::wavePlan),
        F("daily_rewards_v2", &R::dailyRewards),
        F("quests", &R::quests),
        F("tower_level_upgrades", &R::towerLevelUpgrades),
        F("waves", &R::wavesData),
        F("expansions", &R::expansions),
        F("notifications_v2", &R::notifications),
        F("victory", &R::victory),
        F("translations", &R::translations),
        F("waves_modifiers", &R::wavesModifiers),
        F("undefeated_modifiers", &R::undefeatedModifiers),
        F("leaderboard", &R::leaderboard),
        F("achievements", &R::achievements),
        F("blessings", &R::blessings),
    };
};

// Keys and members drift far apart here: "starting_gold" fills `start_money` and "new_reward"
// fills `newWaveEnd`. "reward_timer" and "reward_time_between_rewards" are two separate fields,
// `reward_timer` and `rewardTime`. Search by key as well as by member before adding an entry.
template <>
struct Fields<Settings> {
    using R = Settings;
    static constexpr auto list = std::tuple{
        F("starting_gold", &R::start_money),
        F("starting_gems", &R::start_gems),
        F("unlock_map", &R::unlockMap),
        F("tower_build_time", &R::tower_build_time),
        F("reward_timer", &R::reward_timer),
        F("reward_gold_show_v2", &R::reward_gold_show),
        F("reward_gems_show_v2", &R::reward_gems_show),
        F("reward_refill_show", &R::reward_refill_show),
        F("ingame_refill_show", &R::ingame_refill_show),
        F("reward_wheel_gems_show", &R::reward_wheel_gems_show),
        F("reward_wheel_gold_show", &R::reward_wheel_gold_show),
        F("boost_duration", &R::boostDuration),
        F("boost_price", &R::boostPrice),
        F("boost_bonus", &R::boostBonus),
        F("menu_boost_show_after_wave", &R::boostWave),
        F("interstitials_enabled", &R::interstitialsEnabled),
        F("interstitials_wave_start", &R::interstitialsWaveStart),
        F("interstitials_wave_step", &R::interstitialsWaveStep),
        F("interstitials_rewarded_skip", &R::interstitialsRewardedSkip),
        F("automerge_cost_gem", &R::autoMergeCostGem),
        F("automerge_reward", &R::rewardAutoMerges),
        F("menu_automerge_show_after_wave", &R::autoMergeWave),
        F("automerge_reward_start", &R::autoMergeStart),
        F("menu_daily_show_after_wave", &R::dailyShowAfterWave),
        F("menu_quests_show_after_wave", &R::questsShowAfterWave),
        F("menu_level_up_show_after_wave", &R::levelUpShowAfterWave),
        F("rate_me_popup_after_wave", &R::rateShowAfterWave),
        F("no_more_waves_increase_percent", &R::waveIncreasePercent),
        F("show_teaser_text", &R::textAdTeaser),
        F("show_ads_at_wave", &R::showAdsAtWave),
        F("show_powerups_tut_after_wave", &R::showPowerupsAfterWave),
        F("prolonger_start_after_wave", &R::prolongerStartAfterWave),
        F("prolonger_wait_time_between", &R::prolongerWaitTimeBetween),
        F("prolonger", &R::prolonger),
        F("agreement", &R::agreement),
        F("languages", &R::languages),
        F("new_reward", &R::newWaveEnd),
        F("zoom_out_animation_on_wave_1", &R::zoomOut),
        F("show_notification_request_after_wave", &R::showNotificationRequestAfterWave),
        F("time_modifiers", &R::timeModifiers),
        F("time_modifiers_show_after_wave", &R::showTimeModifiersAfterWave),
        F("undefeated", &R::undefeated),
        F("undefeated_starts_at_wave", &R::undefeatedStartsAtWave),
        F("undefeated_max_health", &R::undefeatedMaxHealth),
        F("undefeated_max_attack", &R::undefeatedMaxAttack),
        F("undefeated_max_speed", &R::undefeatedMaxSpeed),
        F("death_mode", &R::deathMode),
        F("death_mode_winning_strike", &R::deathModeWinningStrike),
        F("idle_zombie_starts_after_wave", &R::idleZombieStartsAtWave),
        F("idle_zombie_spawn_time", &R::idleZombieSpawnTimer),
        F("idle_zombie_spawn_number_by_level_modifier", &R::idleZombieSpawnNumberByLevelModifier),
        F("idle_zombie_spawn_limit", &R::idleZombieSpawnLimit),
        F("backgrounds", &R::backgrounds),
        F("show_zombie_smoke", &R::showZombieSmoke),
        F("show_zombie_death_object", &R::showZombieDeathObject),
        F("reward_gems_range", &R::rewardGemsRange),
        F("reward_wheel_gems_range", &R::rewardWheelGemsRange),
        F("shop_ads_after_wave", &R::shopAdsAfterWave),
        F("shop_ads_rewards", &R::shopAdsRewards),
        F("shop_ads_timer", &R::shopAdstimer),
        F("tower_cost", &R::towerCost),
        F("rare_zombie_after_wave", &R::rareZombieAfterWave),
        F("rare_zombie_chance", &R::rareZombieChance),
        F("rare_zombie_hp_modifier", &R::rareZombieHpModifier),
        F("rare_zombie_speed_modifier", &R::rareZombieSpeedModifier),
        F("rare_zombie_attack_modifier", &R::rareZombieAttackModifier),
        F("blessing_after_wave", &R::blessingAfterWave),
        F("blessing_timer", &R::blessingTimer),
        F("reward_time_between_rewards", &R::rewardTime),
        F("ammo_refill_cost", &R::ammoRefillCost),
    };
};

template <>
struct Fields<Prolonger> {
    static constexpr auto list = std::tuple{
        F("countdown", &Prolonger::countdown),
        F("gems", &Prolonger::gems),
    };
};

template <>
struct Fields<Language> {
    static constexpr auto list = std::tuple{
        F("name", &Language::name),
        F("key", &Language::key),
    };
};

// Shares keys with other records without sharing fields: "starting_gold" fills `startingGold` here
// but `start_money` in `Settings`.
template <>
struct Fields<Level> {
    using R = Level;
    static constexpr auto list = std::tuple{
        F("level", &R::level),
        F("name", &R::levelName),
        F("sector", &R::sector),
        F("endless", &R::endless),
        F("unlock_next", &R::unlockNext),
        F("starting_gold", &R::startingGold),
        F("starting_upgrades", &R::startingUpgrades),
        F("zombie_spawn_min_offset", &R::enemySpawnMinOffset),
        F("zombie_spawn_max_offset", &R::enemySpawnMaxOffset),
        F("background", &R::background),
        F("battle_gems_change", &R::battle_gems_change),
        F("waves_plan", &R::wavesPlan),
    };
};

// The key under which an upgrade sits in "upgrades_v2" is not listed here; it is the dictionary
// key in `GameData::upgradesData`.
template <>
struct Fields<Upgrade> {
    using R = Upgrade;
    static constexpr auto list = std::tuple{
        F("category", &R::upgradeCategory),
        F("upgrade_name", &R::upgradeName),
        F("description", &R::upgradeDesc),
        F("start", &R::start),
        F("step", &R::step),
        F("max", &R::max),
        F("currency", &R::currency),
        F("price_start_index", &R::price_start_index),
        F("price_step_index", &R::price_step_index),
        F("gems", &R::gems),
    };
};

// "isActive" and "isCooldown" are written in mixed case, unlike the lower-case keys of the other
// lists; reading accepts them in any case.
template <>
struct Fields<Powerup> {
    using R = Powerup;
    static constexpr auto list = std::tuple{
        F("name", &R::powerupName),  F("description", &R::powerupDesc), F("cost", &R::cost),
        F("isActive", &R::isActive), F("isCooldown", &R::isCooldown),
    };
};

// Blessings are kept in a vector, so each one carries its "id" itself, and two entries with the
// same id would both stay. "price" is a field of the single blessing, apart from the
// "blessing_price" table in `GameData`.
template <>
struct Fields<BlessingData> {
    using R = BlessingData;
    static constexpr auto list = std::tuple{
        F("id", &R::id),
        F("title", &R::title),
        F("amount", &R::amount),
        F("cooldown", &R::cooldown),
        F("chance", &R::chance),
        F("price", &R::price),
        F("modifier_speed", &R::modifierSpeed),
        F("modifier_carry", &R::modifierCarry),
    };
};

// No key names the day: only the place of an entry in the `dailyRewards` vector can tell it.
template <>
struct Fields<DailyReward> {
    static constexpr auto list = std::tuple{
        F("gems", &DailyReward::gems),
        F("gold", &DailyReward::gold),
        F("icon", &DailyReward::icon),
        F("icon2", &DailyReward::icon2),
    };
};

template <>
struct Fields<QuestData> {
    static constexpr auto list = std::tuple{
        F("description", &QuestData::desc),
        F("steps", &QuestData::steps),
    };
};

template <>
struct Fields<QuestStep> {
    static constexpr auto list = std::tuple{
        F("goal", &QuestStep::goal),
        F("gems", &QuestStep::gems),
        F("gold", &QuestStep::gold),
    };
};

template <>
struct Fields<Victory> {
    // A single entry still sits in a tuple, so that the same walk handles this record too.
    static constexpr auto list = std::tuple{F("rewards", &Victory::rewards)};
};

// `default` is a C++ keyword, so the member has to be called something else; the key is only a
// string and is free of that limit.
template <>
struct Fields<VictoryRewards> {
    using R = VictoryRewards;
    static constexpr auto list = std::tuple{
        F("id", &R::id),
        F("amount", &R::amount),
        F("title", &R::title),
        F("badge", &R::badge),
        F("chance", &R::chance),
        F("default", &R::defaultAdded),
        F("duplicate", &R::duplicate),
    };
};

template <>
struct Fields<Notifications> {
    using R = Notifications;
    static constexpr auto list = std::tuple{
        F("enabled", &R::enabled),
        F("titles", &R::titles),
        F("texts", &R::texts),
        F("trigger_times", &R::triggerTimes),
        F("level_titles", &R::levelTitles),
        F("level_texts", &R::levelTexts),
    };
};

// `barricadeCosts` keeps its entry although the game does not use it, so that the values still
// pass from a document that is read to one that is written.
template <>
struct Fields<Expansions> {
    static constexpr auto list = std::tuple{
        F("base_expansion_after_wave", &Expansions::baseExpansionMinWave),
        F("base_expansion", &Expansions::baseCosts),
        F("barricade_expansion", &Expansions::barricadeCosts),
    };
};

// `and` is another spelling of && in C++ and cannot name a member, hence the underscore in `and_`;
// the key goes without it.
template <>
struct Fields<Leaderboard> {
    static constexpr auto list = std::tuple{
        F("id", &Leaderboard::id),
        F("and", &Leaderboard::and_),
        F("ios", &Leaderboard::ios),
    };
};

template <>
struct Fields<Achievements> {
    static constexpr auto list = std::tuple{
        F("id", &Achievements::id),
        F("goals", &Achievements::goals),
    };
};

template <>
struct Fields<AchievementsGoals> {
    static constexpr auto list = std::tuple{
        F("goal", &AchievementsGoals::goal),
        F("and", &AchievementsGoals::and_),
        F("ios", &AchievementsGoals::ios),
    };
};

// Nine prefixes, z1 to z8 and b1, each have base, rate, min_speed and max_speed; keys such as
// "z4_area_range" or "z7_spawn_min_time" exist only for some of them. The unprefixed "min_speed"
// and "max_speed" are fields of their own.
template <>
struct Fields<Waves> {
    using R = Waves;
    // Take care with near-identical lines: where two members share a type, exchanging their keys
    // still compiles, and the values simply land in the wrong fields.
    static constexpr auto list = std::tuple{
        F("z1_base", &R::z1Base),
        F("z1_rate", &R::z1Rate),
        F("z1_min_speed", &R::z1MinSpeed),
        F("z1_max_speed", &R::z1MaxSpeed),
        F("z2_base", &R::z2Base),
        F("z2_rate", &R::z2Rate),
        F("z2_min_speed", &R::z2MinSpeed),
        F("z2_max_speed", &R::z2MaxSpeed),
        F("z3_base", &R::z3Base),
        F("z3_rate", &R::z3Rate),
        F("z3_min_speed", &R::z3MinSpeed),
        F("z3_max_speed", &R::z3MaxSpeed),
        F("b1_base", &R::b1Base),
        F("b1_rate", &R::b1Rate),
        F("b1_min_speed", &R::b1MinSpeed),
        F("b1_max_speed", &R::b1MaxSpeed),
        F("z4_base", &R::z4Base),
        F("z4_rate", &R::z4Rate),
        F("z4_min_speed", &R::z4MinSpeed),
        F("z4_max_speed", &R::z4MaxSpeed),
        F("z4_area_damage", &R::z4AreaDamage),
        F("z4_area_range", &R::z4AreaRange),
        F("z5_base", &R::z5Base),
        F("z5_rate", &R::z5Rate),
        F("z5_min_speed", &R::z5MinSpeed),
        F("z5_max_speed", &R::z5MaxSpeed),
        F("z5_area_damage", &R::z5AreaDamage),
        F("z5_area_range", &R::z5AreaRange),
        F("z5_wall_damage", &R::z5WallDamage),
        F("z6_base", &R::z6Base),
        F("z6_rate", &R::z6Rate),
        F("z6_min_speed", &R::z6MinSpeed),
        F("z6_max_speed", &R::z6MaxSpeed),
        F("z6_range", &R::z6Range),
        F("z6_wall_damage", &R::z6WallDamage),
        F("z7_base", &R::z7Base),
        F("z7_rate", &R::z7Rate),
        F("z7_min_speed", &R::z7MinSpeed),
        F("z7_max_speed", &R::z7MaxSpeed),
        F("z7_spawn_min_time", &R::z7SpawnMinTime),
        F("z7_spawn_max_time", &R::z7SpawnMaxTime),
        F("z7_spawn_min_count", &R::z7SpawnMinCount),
        F("z7_spawn_max_count", &R::z7SpawnMaxCount),
        F("z8_base", &R::z8Base),
        F("z8_rate", &R::z8Rate),
        F("z8_min_speed", &R::z8MinSpeed),
        F("z8_max_speed", &R::z8MaxSpeed),
        F("z8_berserk_min_time", &R::z8BerserkMinTime),
        F("z8_berserk_max_time", &R::z8BerserkMaxTime),
        F("z8_wall_damage", &R::z8WallDamage),
        F("z8_berserk_speed_boost", &R::z8BerserkSpeedBoost),
        F("min_speed", &R::min_speed),
        F("max_speed", &R::max_speed),
        F("waves_gold", &R::gold),
    };
};

// Repeats the nine "_base" keys of `Waves` beside a "wave" key, without rates or speeds. A prefix
// added to `Waves` does not appear here by itself; it needs its own member and entry.
template <>
struct Fields<WavesEnemyModifiers> {
    using R = WavesEnemyModifiers;
    static constexpr auto list = std::tuple{
        F("wave", &R::wave),      F("z1_base", &R::z1Base), F("z2_base", &R::z2Base),
        F("z3_base", &R::z3Base), F("b1_base", &R::b1Base), F("z4_base", &R::z4Base),
        F("z5_base", &R::z5Base), F("z6_base", &R::z6Base), F("z7_base", &R::z7Base),
        F("z8_base", &R::z8Base),
    };
};

template <>
struct Fields<UndefeatedModifiers> {
    static constexpr auto list = std::tuple{
        F("waves_won", &UndefeatedModifiers::wavesWon),
        F("health", &UndefeatedModifiers::health),
        F("speed", &UndefeatedModifiers::speed),
        F("attack", &UndefeatedModifiers::attack),
    };
};

}  // namespace game::config_fields
