#pragma once

#include <nlohmann/json.hpp>

#include <functional>

namespace playtest {

class Driver;

/// How a sensible player plays: how long, and whether they spend coins once the lessons are over.
struct AutoplayPlan {
    int wins = 1;                   // waves to win
    bool buysAfterTutorial = true;  // false: after the lessons nothing more is bought
    bool stopAtFirstLoss = false;
    // Called as each break ends, with the attempt's entry, to add what the caller looks at.
    std::function<void(nlohmann::ordered_json& attempt)> onBreak;
};

/// Plays as a sensible player would, by taps and drags only and without ads: between waves it
/// merges pairs of towers, then spends its coins on the cheapest of towers on free slots, upgrades
/// and power-ups, and its gems on the tower level; in a wave it fires the power-ups when the wall
/// is hurt; it claims rewards, retries lost waves and, when a level is done (or an endless level
/// has opened the next one), picks the next level on the map. Ends when `wins` more waves are won
/// or one is lost ten times running. Checks the game's health after every step; a breach is a
/// logged error.
///
/// Each attempt at a wave is listed under "waves" with its level, wave, whether it was won, its
/// length in seconds, the seconds spent between waves before it ("idle") and, as the break began,
/// whether some purchase and whether every purchase was affordable, the coins then ("purse") and
/// the price of the dearest purchase in sight ("dearest").
nlohmann::ordered_json Autoplay(Driver& driver, const AutoplayPlan& plan);
nlohmann::ordered_json Autoplay(Driver& driver, int wins);

}  // namespace playtest
