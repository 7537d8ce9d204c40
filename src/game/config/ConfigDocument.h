#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

#include "game/config/ConfigError.h"
#include "game/config/GameMaster.h"

namespace game {

/// The lowest version of a downloaded or cached document that the game still accepts.
constexpr int kRequiredConfigVersion = 41;

/// Reads a configuration document. Keys match in any letter case, unknown keys are ignored and a
/// missing table reads as empty. Throws `ConfigError` when the text is not a JSON object or a
/// value does not fit the shape of its field.
GameMaster ReadGameMaster(std::string_view text);

/// Reads the reply of the settings request, which must also hold "game_data" and its "settings".
GameMaster ReadDownloadedGameMaster(std::string_view text);

/// The document as JSON, every field written; wave plan entries in their array form.
nlohmann::ordered_json WriteGameMaster(const GameMaster& gameMaster);

/// Whether a downloaded document may replace the cached copy: recent enough and holding the
/// tables the game cannot start without.
bool IsAcceptedDownload(const GameMaster& gameMaster);

/// Whether the cached copy may stand in when the download fails.
bool IsUsableCachedCopy(const GameMaster& gameMaster);

}  // namespace game
