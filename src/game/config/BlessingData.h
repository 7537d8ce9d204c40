#pragma once

#include <string>
#include <vector>

namespace game {

/// A one-wave bonus the player may buy at the start of a wave. The id selects the effect.
struct BlessingData {
    std::string id;
    std::string title;         // translation key
    float amount = 0;          // strength, such as the number of workers added
    float cooldown = 0;        // seconds between repeated effects
    float chance = 0;          // weight in the draw of the offer
    std::vector<float> price;  // not read: the price goes by wave
    float modifierSpeed = 0;
    float modifierCarry = 0;
};

}  // namespace game
