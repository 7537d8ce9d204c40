#pragma once

#include <string>

namespace game {

/// The animator parameters that the game's animated objects drive (towers, zombies, workers,
/// drones, the crafter, popups, rewards), named once so that a misspelt trigger cannot silently
/// miss. The engine's animators take their parameters by these names.
struct AnimationHash {
    AnimationHash() = delete;

    static inline const std::string Active{"Active"};
    static inline const std::string Close{"Close"};
    static inline const std::string IsHeadshot{"IsHeadshot"};
    static inline const std::string Shocked{"Shocked"};
    static inline const std::string Destroyed{"Destroyed"};
    static inline const std::string AtTarget{"AtTarget"};
    static inline const std::string Spawn{"Spawn"};
    static inline const std::string run{"run"};
    static inline const std::string pick{"pick"};
    static inline const std::string drop{"drop"};
    static inline const std::string Refill{"Refill"};
    static inline const std::string Shooting{"Shooting"};
    static inline const std::string Damage{"Damage"};
    static inline const std::string Claim{"Claim"};
    static inline const std::string Collected{"Collected"};
    static inline const std::string Shoot{"Shoot"};
};

}  // namespace game
