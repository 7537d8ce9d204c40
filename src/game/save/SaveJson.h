#pragma once

#include <nlohmann/json.hpp>

#include "game/save/SaveData.h"

namespace game {

/// The save as JSON: every member by its name in file order, records as objects, lists as arrays,
/// null texts and lists as null, dates as their tick counts. Floats print as their shortest form.
nlohmann::ordered_json SaveToJson(const SaveData& data);

/// The reverse; keys that are missing keep their initial values, and dates other than the
/// earliest read as local times. Throws nlohmann::json::exception for a value of the wrong type.
SaveData SaveFromJson(const nlohmann::ordered_json& json);

}  // namespace game
