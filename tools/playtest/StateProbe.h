#pragma once

#include <nlohmann/json.hpp>

namespace playtest {

/// Adds what the game knows to a `state` answer: the save, the configuration's info and, in the
/// battle, the wave, the zombies, the wall and the towers.
void AddGameState(nlohmann::ordered_json& state);
/// Adds what a finger could reach now to a `ui` answer: buttons and other widgets, free slots,
/// towers; and every text on screen.
void AddReachable(nlohmann::ordered_json& ui);

}  // namespace playtest
