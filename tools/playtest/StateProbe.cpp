#include "StateProbe.h"

namespace playtest {

void AddGameState(nlohmann::ordered_json&) {}

void AddReachable(nlohmann::ordered_json&) {}

}  // namespace playtest
