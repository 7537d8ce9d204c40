#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/config/GameData.h"

namespace game {

/// The language of a first start, from the system's locale (such as "de_DE.UTF-8" or "pt-BR")
/// and the device's two-letter region: one of the languages the game is translated into, else
/// Filipino in the Philippines, else English.
std::string ChooseFirstLanguage(std::string_view systemLocale, std::string_view region);

/// The saved language checked against the configuration: none becomes English, and so does a
/// code that the translations lack; an empty code stays empty (the lookup reads it as English).
std::string CheckedLanguage(const TranslationTable& translations,
                            const std::optional<std::string>& currentLanguage);

}  // namespace game
