#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace game {

/// Parses JSON into a tree that keeps the order of every object's keys, as the configuration
/// needs. Unlike the library's own ordered parse it takes time in proportion to the text, however
/// many keys an object has, and it refuses nesting deeper than any configuration goes, so a
/// hostile reply can neither stall the start nor use up the stack. A key given twice keeps its
/// first place and its last value. Throws `ConfigError` when the text is not JSON.
nlohmann::ordered_json ParseJsonTree(std::string_view text);

}  // namespace game
