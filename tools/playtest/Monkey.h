#pragma once

#include <nlohmann/json.hpp>

namespace playtest {

class Driver;

/// Does `actions` random things a restless player would: mostly taps on what the interface
/// offers, and taps anywhere, drags, wheel turns, waits, pauses and resumes. Its randomness is
/// its own, seeded from the game's seed, so a run can be repeated. After every action it checks
/// that the game's numbers stay sane and that something is left for the player to do.
nlohmann::ordered_json Monkey(Driver& driver, int actions);

}  // namespace playtest
