#pragma once

#include <span>
#include <string_view>

#include "Dsp.h"

namespace sfxgen {

/// Sounds that the player hears side by side share a loudness, so none of them jumps out.
struct Group {
    std::string_view name;
    float loudness;  // dBFS over the loudest 50 ms
};

/// One clip field of the sound manager: its recipe, and how many variants it draws from.
struct Effect {
    std::string_view field;
    const Group& group;
    int variants;
    Samples (*render)(Rng& rng, int variant);
};

/// Every effect of the game, one row per clip field.
std::span<const Effect> Effects();

/// The highest peak any effect may reach, dBFS: enough headroom for a busy wave to stack up.
constexpr float kEffectCeiling = -6;

}  // namespace sfxgen
