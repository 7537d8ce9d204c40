#pragma once

#include "game/save/SaveValues.h"

namespace game {

/// Ticks of one second in the save's dates.
constexpr std::int64_t kTicksPerSecond = 10'000'000;

/// The present moment as the save keeps dates: the device's local time, or UTC.
Date LocalNow();
Date UtcNow();

/// Whether the moment has come: now is at or after it, read on the same clock as the moment.
bool HasCome(const Date& moment);

}  // namespace game
