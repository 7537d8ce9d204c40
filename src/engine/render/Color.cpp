/*
 * Reads colours from hex text and does the byte arithmetic for fading, tinting and mixing them,
 * with results rounded rather than cut off.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numbers.h"

namespace engine {

namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// Adding 127 before dividing rounds to the nearest step, so 255 leaves the other factor unchanged
// and 128 times 128 gives 64.
std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // The '#' is already gone here, so empty text and a lone '#' both have length 0 and are
    // refused.
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;
    int digits[8] = {};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto digit = HexDigit(text[i]);
        if (!digit) return std::nullopt;
        digits[i] = *digit;
    }
    const auto channel = [&](std::size_t index) {
        // Times 17 doubles a digit, as the short form means: f gives 255 and 8 gives 136, the same
        // as 88.
        if (text.size() == 3) return static_cast<std::uint8_t>(digits[index] * 17);
        return static_cast<std::uint8_t>(digits[2 * index] * 16 + digits[2 * index + 1]);
    };
    Color color{channel(0), channel(1), channel(2), 255};
    if (text.size() == 8) color.a = channel(3);
    return color;
}

Color Color::Faded(float alpha) const {
    if (alpha >= 1) return *this;  // nearly every picture of a frame; the same result, sooner
    const float clamped = std::clamp(alpha, 0.0f, 1.0f);
    return {r, g, b, SaturatingCast<std::uint8_t>(a * clamped + 0.5f)};
}

Color Color::operator*(Color other) const {
    return {Multiply(r, other.r), Multiply(g, other.g), Multiply(b, other.b), Multiply(a, other.a)};
}

Color Mix(Color a, Color b, float t) {
    // Clamp would let a NaN through, and converting that to a byte is undefined, so NaN counts as
    // 0 and gives the first colour.
    const float k = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
    const auto channel = [k](std::uint8_t from, std::uint8_t to) {
        // Halfway from 10 to 21 is 15.5, which ends as 16.
        const float mixed =
            static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * k;
        // The mix is never negative, so adding a half rounds it.
        return static_cast<std::uint8_t>(mixed + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

}  // namespace engine
