#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// A colour with straight alpha, one byte a channel, in the order the vertex lists carry it.
struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    static constexpr Color White() { return {255, 255, 255, 255}; }
    static constexpr Color Rgb(std::uint32_t rgb, std::uint8_t alpha = 255) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), alpha};
    }
    /// "#rgb", "#rrggbb" or "#rrggbbaa" (the '#' optional); nothing for anything else.
    static std::optional<Color> Parse(std::string_view text);

    /// This colour with its alpha multiplied by a factor in [0, 1].
    Color Faded(float alpha) const;
    /// Channel-wise product, as a tint applies to a picture.
    Color operator*(Color other) const;
    bool operator==(const Color&) const = default;
};

/// The colour a share `t` in [0, 1] of the way from a to b.
Color Mix(Color a, Color b, float t);

}  // namespace engine
