#include "game/common/Misc.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "engine/core/Numbers.h"

namespace game {

std::string Misc::decimalSeparator = ".";

namespace {

constexpr std::array<std::string_view, 12> kMoneySuffixes{"",   "K",  "M",  "B",  "T",  "Qa",
                                                          "Qi", "Sx", "Sp", "Oc", "No", "Dc"};
constexpr int kMaxMoneyDivisions = static_cast<int>(kMoneySuffixes.size()) - 1;

// A float shows at most this many significant digits, and the rounding to the shown decimals
// works on those digits: 1.005 shows as 1.01 although the float is a hair below it.
constexpr int kFloatDigits = 7;

void Increment(std::string& digits) {
    for (auto at = digits.rbegin(); at != digits.rend(); ++at) {
        if (*at != '9') {
            ++*at;
            return;
        }
        *at = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The digits of a non-negative finite value times 10^decimals, rounded half away from zero on
// the value's significant digits.
std::string ScaledDigits(float value, int decimals) {
    const std::string scientific =
        fmt::format("{:.{}e}", static_cast<double>(value), kFloatDigits - 1);
    const auto e = scientific.find('e');
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, e - 2);
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    // value = digits x 10^(exponent - 6), so the scaled value is digits x 10^shift.
    const int shift = exponent - (kFloatDigits - 1) + decimals;
    if (shift >= 0) return digits + std::string(static_cast<std::size_t>(shift), '0');
    if (-shift > kFloatDigits) return "0";
    const int kept = kFloatDigits + shift;
    const auto keep = static_cast<std::size_t>(kept);
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (digits.empty()) digits = "0";
    if (up) Increment(digits);
    const auto first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

struct Shown {
    std::string whole;
    std::string fraction;
};

Shown Show(float value, int decimals, std::size_t minWholeDigits) {
    std::string digits = ScaledDigits(value, decimals);
    const auto fractionLength = static_cast<std::size_t>(decimals);
    if (digits.size() < fractionLength + minWholeDigits) {
        digits.insert(0, fractionLength + minWholeDigits - digits.size(), '0');
    }
    return {digits.substr(0, digits.size() - fractionLength),
            digits.substr(digits.size() - fractionLength)};
}

// The pattern "0.##": up to two decimals, without trailing zeros or a lone separator.
std::string TwoDecimals(float value, const std::string& separator) {
    Shown shown = Show(value, 2, 1);
    while (!shown.fraction.empty() && shown.fraction.back() == '0') shown.fraction.pop_back();
    return shown.fraction.empty() ? shown.whole : shown.whole + separator + shown.fraction;
}

}  // namespace

std::string Misc::toMoney(float value) {
    // Also the answer for NaN, which saturates to 0.
    if (!(value >= 1000)) return std::to_string(engine::SaturatingCast<int>(std::floor(value)));
    if (std::isinf(value)) value = std::numeric_limits<float>::max();
    int divisions = 0;
    while (value >= 1000 && divisions < kMaxMoneyDivisions) {
        value /= 1000;
        ++divisions;
    }
    return TwoDecimals(value, decimalSeparator) +
           std::string(kMoneySuffixes[static_cast<std::size_t>(divisions)]);
}

std::string Misc::toTime(float seconds, bool minutesOnly) {
    const int minutes = std::max(0, engine::SaturatingCast<int>(std::floor(seconds / 60)));
    if (minutesOnly) return std::to_string(minutes);
    float remainder = std::fmod(seconds, 60.0f);
    if (!(remainder > 0)) remainder = 0;
    return std::to_string(minutes) + ":" + Show(remainder, 0, 2).whole;
}

std::string Misc::toCountdown(double seconds) {
    // Like the hours, minutes and seconds of a time span: whole units, without a sign.
    const auto span = engine::SaturatingCast<std::int64_t>(std::fabs(std::trunc(seconds)));
    return fmt::format("{:02}:{:02}:{:02}", span / 3600 % 24, span / 60 % 60, span % 60);
}

void Misc::SetDecimalSeparator(std::string separator) {
    decimalSeparator = std::move(separator);
}

}  // namespace game
