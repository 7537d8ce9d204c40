#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/common/GameRandom.h"

namespace game {

/// How amounts and timers read on screen, and the shuffling of small lists.
class Misc {
public:
    Misc() = delete;

    /// A coin or gem amount: whole below 1000 (rounded down), else at most two decimals and a
    /// suffix for each factor of 1000: 1530 reads 1.53K.
    static std::string toMoney(float value);

    /// A minute-scale timer: "2:05", or only the whole minutes, "2".
    static std::string toTime(float seconds, bool minutesOnly = false);

    /// An hour-scale countdown, "hh:mm:ss"; whole days of the span are not shown.
    static std::string toCountdown(double seconds);

    /// Shuffles a list in place, every order equally likely.
    template <typename List>
    static void Shuffle(List& list, RandomSource& random = GameRandom::Instance()) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) Swap(list, i, random.Range(i, count));
    }

    /// Exchanges two elements of a list; an index outside it is a fault of the caller.
    template <typename List>
    static void Swap(List& list, int i, int j) {
        const auto size = list.size();
        if (i < 0 || j < 0 || static_cast<std::size_t>(i) >= size ||
            static_cast<std::size_t>(j) >= size) {
            throw std::out_of_range("swap outside the list");
        }
        using std::swap;
        swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }

    /// The decimal separator that the amounts use: "." unless it is set.
    static void SetDecimalSeparator(std::string separator);

private:
    static std::string decimalSeparator;
};

}  // namespace game
