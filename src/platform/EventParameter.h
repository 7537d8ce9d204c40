#pragma once

#include <string>

namespace platform {

/// A named number that travels with an analytics or attribution event.
struct EventParameter {
    std::string name;
    double value = 0;
};

}  // namespace platform
