#pragma once

#include <vector>

namespace game {

/// When the wall's extensions are offered and what the tower expansions cost.
struct Expansions {
    int baseExpansionMinWave = 0;
    std::vector<int> baseCosts;
    std::vector<int> barricadeCosts;  // not read: the barricade price is set in the scene
};

}  // namespace game
