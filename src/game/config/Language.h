#pragma once

#include <string>

namespace game {

/// One language offered in the settings menu.
struct Language {
    std::string name;  // as shown in the list
    std::string key;   // the language code, a key of the translations
};

}  // namespace game
