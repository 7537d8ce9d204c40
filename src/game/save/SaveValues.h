#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

/// A text of the save. Texts may be null, as a fresh save's player id is.
using Text = std::optional<std::string>;

enum class DateKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2, LocalAmbiguous = 3 };

/// A calendar time as the save keeps it: 100-nanosecond ticks since 0001-01-01 00:00, and whether
/// that reads as local time (as the game's dates do), as UTC or as neither. The earliest date is
/// ticks 0, unspecified.
struct Date {
    std::int64_t ticks = 0;
    DateKind kind = DateKind::Unspecified;

    bool operator==(const Date&) const = default;
};

}  // namespace game
