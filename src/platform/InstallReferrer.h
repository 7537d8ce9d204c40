#pragma once

#include "platform/Call.h"

#include <functional>
#include <string>

namespace platform {

/// Where the game was installed from, as the store tells it.
class InstallReferrer {
public:
    using Answered = std::function<void(bool success, const std::string& referrer)>;

    virtual ~InstallReferrer() = default;

    virtual Call Query(Answered done) = 0;
};

}  // namespace platform
