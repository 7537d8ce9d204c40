#pragma once

#include <string_view>

namespace game {

/// The configuration document that ships inside the game: what it plays with when the backend
/// cannot be reached and no good copy is kept. The build joins it from the readable pieces of the
/// configuration and the translations.
std::string_view BuiltInConfigText();

}  // namespace game
