#pragma once

#include <nlohmann/json.hpp>

namespace playtest {

class Driver;

/// Plays as a sensible player would, by taps and drags only and without ads: between waves it
/// buys towers on free slots and merges pairs, then starts the wave and waits for its end,
/// claiming rewards and retrying lost waves. Ends when `wins` more waves are won or one is lost
/// ten times running. Checks the game's health after every step; a breach is a logged error.
nlohmann::ordered_json Autoplay(Driver& driver, int wins);

}  // namespace playtest
