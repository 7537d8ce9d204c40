/*
 * Turns the system clock into save ticks, with or without the local offset, and compares a moment
 * with a reading of its own kind.
 */
#include "game/data/LocalTime.h"

#include <chrono>
#include <ctime>

namespace game {
namespace {

// Ticks from the save's first day, 0001-01-01, to 1970-01-01.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

std::int64_t UnixTicks(std::int64_t offsetSeconds) {
    using namespace std::chrono;
    const auto now = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // A microsecond is 10 ticks, so an offset of 3600 seconds adds 36,000,000,000.
    return kUnixEpochTicks + (now + offsetSeconds * 1'000'000) * 10;
}

}  // namespace

Date LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {UnixTicks(local.tm_gmtoff), DateKind::Local};
}

Date UtcNow() {
    return {UnixTicks(0), DateKind::Utc};
}

bool HasCome(const Date& moment) {
    // Local ticks include the zone's offset, so comparing them with UTC ticks would be off by that
    // much.
    const Date now = moment.kind == DateKind::Utc ? UtcNow() : LocalNow();
    return now.ticks >= moment.ticks;
}

}  // namespace game
