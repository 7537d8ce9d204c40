#pragma once

#include "platform/Services.h"

#include <chrono>
#include <thread>

namespace platformtest {

/// Runs frames of the services, a few milliseconds apart, until the condition holds or the
/// time is up; says whether it held.
template <typename Condition>
bool PumpUntil(platform::Services& services, Condition condition,
               std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        services.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace platformtest
