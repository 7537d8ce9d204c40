#pragma once

#include <string>

namespace platform {

/// The ad-quality service, which watches the ads shown for the player's sake. It needs only to be
/// started, once the player's id is known.
class AdQuality {
public:
    virtual ~AdQuality() = default;

    virtual void Initialise(const std::string& applicationKey, const std::string& userId) = 0;
};

}  // namespace platform
