#pragma once

#include <string>
#include <vector>

namespace game {

/// The texts and times of the local notifications; the texts are translation keys.
struct Notifications {
    bool enabled = false;
    std::vector<std::string> titles;
    std::vector<std::string> texts;
    std::vector<int> triggerTimes;         // seconds after scheduling
    std::vector<std::string> levelTitles;  // used with a tower picture
    std::vector<std::string> levelTexts;
};

}  // namespace game
