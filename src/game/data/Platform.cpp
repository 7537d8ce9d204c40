/*
 * Hands out the registered services, or throws std::logic_error while none are set.
 */
#include "game/data/Platform.h"

#include <stdexcept>

namespace game {

platform::Services& Platform::Get() {
    if (!current) throw std::logic_error("the platform services are not set up");
    return *current;
}

}  // namespace game
