#pragma once

#include <string>
#include <vector>

namespace game {

/// One reward that the victory menu may offer after a won wave.
struct VictoryRewards {
    std::string id;     // as the reward chain knows it: "gems", "coins", "refill" or an upgrade key
    float amount = 0;   // an amount, or a percentage for coins and refills
    std::string title;  // translation key
    std::string badge = "+{0}";  // pattern, {0} = the amount
    float chance = 0;            // weight in the draw
    bool defaultAdded = false;   // always offered and preselected
    bool duplicate = false;      // may appear more than once in one menu
};

/// The victory reward table. The menu builds a default table here when the document has none.
struct Victory {
    std::vector<VictoryRewards> rewards;
};

}  // namespace game
